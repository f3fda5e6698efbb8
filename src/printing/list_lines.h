#pragma once

#include "printing/print_column.h"
#include "store/record.h"

namespace vobrant {

/// The picture of the number columns that have these decimals and this width.
struct NumberPicture {
  static constexpr int any = -1;

  int dec;
  int dim;
  const char* picture;
};

/// As many plain digits as the column is wide, with its decimals.
inline constexpr const char* ownPicture = nullptr;

struct LineStyle {
  /// The first that matches serves. A column that matches none takes its own picture.
  std::vector<NumberPicture> pictures;
  /// A longer bull line is cut.
  int longestLine = 250;
};

/// The fixed-pitch lines of a list print.
class ListLines {
public:
  ListLines(const Layout& table, PrintColumns columns, const LineStyle& style, Formats formats);

  QString header() const;
  QString bull(int runningNumber, const Record& bull) const;

private:
  struct Cell {
    Field field;
    Mask mask;
  };
  QString text(const Cell& cell, const Record& bull) const;

  PrintColumns m_columns;
  std::vector<Cell> m_cells;
  int m_longestLine;
  Formats m_formats;
};

}  // namespace vobrant
