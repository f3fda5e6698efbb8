#pragma once

#include "import/release_layouts.h"
#include "store/fixed_width.h"

#include <functional>
#include <map>

namespace vobrant {

/// A folder, seen as the release of one breed. It has only the files that the breed's import reads, whatever the
/// letter case of their names.
class Release {
public:
  Release(const QString& folder, Breed breed);

  Breed breed() const { return m_breed; }
  bool has(ReleaseFile file) const { return m_paths.contains(file); }

  /// A file that the release lacks reads as empty; one that cannot be opened is a Failure.
  void forEachLine(ReleaseFile file, const std::function<void(const FixedWidthLine&)>& visit) const;
  /// The same, with each line as a row of the table.
  void forEachRow(ReleaseFile file, const Layout& table, const std::function<void(const Record&)>& visit) const;
  std::vector<Record> rows(ReleaseFile file, const Layout& table) const;

  LineParser parser(ReleaseFile file, const Layout& row) const { return {releaseLayout(m_breed, file), row}; }

private:
  Breed m_breed;
  std::map<ReleaseFile, QString> m_paths;
};

}  // namespace vobrant
