#pragma once

#include "store/record.h"

#include <span>

namespace vobrant {

/// Which of the printed bulls take part in an average.
enum class Over {
  everyValue,  ///< All but those whose text holds no number.
  aboveZero,   ///< For the fields in which 0 means that there is no value.
  typeProofs,  ///< All but those with the mark -9.99.
};

/// Nothing when no bull takes part.
std::optional<double> average(std::span<const Record> bulls, const QString& field, Over over);

struct FooterItem {
  QString label;
  QString field;
  QString picture;
  Over over = Over::everyValue;
  int blanksAfter = 2;
};

/// A line without items is its indent of blanks.
struct FooterLine {
  std::vector<FooterItem> items;
  int indent = 1;
};

/// The averages under a list.
struct Footer {
  QString heading;  ///< %1 stands for the number of bulls.
  std::vector<FooterLine> lines;

  QStringList fields() const;
  /// The heading, then the lines. An average without values is left blank.
  QStringList text(std::span<const Record> bulls, const Formats& formats) const;
};

}  // namespace vobrant
