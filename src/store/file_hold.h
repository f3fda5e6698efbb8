#pragma once

#include <QLockFile>

#include <memory>

namespace vobrant {

/// A file of the working folder that one copy of the program holds at a time, for as long as this object lives. The
/// hold of a copy that was killed blocks nobody.
class FileHold {
public:
  /// Null when another copy holds the file. Throws a Failure when the file cannot be made at all.
  static std::unique_ptr<FileHold> take(const QString& path);

private:
  explicit FileHold(const QString& path) : m_lock(path) {}

  QLockFile m_lock;
};

}  // namespace vobrant
