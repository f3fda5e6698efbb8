#pragma once

#include "cards/bar_scale.h"
#include "cards/card_window.h"

namespace vobrant::cards {

inline constexpr QColor pureRed{255, 0, 0};
inline constexpr QColor pureGreen{0, 255, 0};
inline constexpr QColor pureWhite{255, 255, 255};

struct BarFigure {
  QString name;
  BarScale scale;
  FromBull<std::optional<double>> value;
  FromBull<QColor> colour = [](const Bull&) { return pureRed; };
  /// Whether an arrow marks the end at which the bar is cut.
  bool marksCuts = true;
};

struct Button {
  QString name;
  Label caption;
  QString picture;
  Opens opens;
};

/// One place of a table: nothing, a label, a figure (`"latte"`, `{"latte", Mask{"99,999"}}`), a bar, the scale over a
/// column of bars, or a button.
struct Cell {
  Cell() = default;
  Cell(Label label) : content(std::move(label)) {}
  Cell(const char* field) : Cell(Figure(field)) {}
  Cell(const QString& field, const Mask& mask) : Cell(Figure(field, mask)) {}
  Cell(Figure figure) : content(std::move(figure)) {}
  Cell(BarFigure bar) : content(std::move(bar)) {}
  Cell(BarScale scale) : content(scale) {}
  Cell(Button button) : content(std::move(button)) {}

  std::variant<std::monostate, Label, Figure, BarFigure, BarScale, Button> content;
  FromBull<bool> isShown;
  /// Centres a label over this many columns, from its own on.
  int centredOver = 0;
};

using Cells = std::vector<Cell>;

/// Rows of cells under column headings. A row may end early; a row of one label is a heading over the next rows.
struct Table {
  Label title;
  Cells headings;
  std::vector<Cells> rows;
  /// The columns' shares of the width. By default 2 for the first, 6 under a scale and 1 for the others.
  std::vector<int> widths;
  bool isDark = false;
};

/// Labels with their figures beside them, running down one column and then the next.
struct Group {
  Label title;
  Facts facts;
  int columns = 1;
  /// Empty lines fill it up to this many, so that it lines up with the groups beside it.
  int lines = 0;
};

Table tableOf(const Group& group);

/// Figures side by side, each under its label.
struct Strip {
  Label title;
  Facts facts;
};

}  // namespace vobrant::cards
