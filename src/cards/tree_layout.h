#pragma once

#include "cards/pedigree.h"

#include <QRect>

#include <functional>

namespace vobrant::cards {

/// How tall the parts of the tree are, in pixels of the screen.
struct TreeHeights {
  /// What an ancestor's box needs at a width: its place may take more than one line where the column is narrow. The
  /// boxes of one column are as tall as the tallest of them.
  std::function<int(Relative, int width)> ancestor;
  int bull;
  int facts;
  /// The mark of the paternal granddam, whom the record does not name; it is as wide as it is tall.
  int mark;
};

/// Where the parts of the tree stand in `room`: the bull on the left, then a column for each generation.
struct TreeLayout {
  std::map<Relative, QRect> ancestors;
  QRect bull;
  /// Over the bull, and the picture under him.
  QRect facts;
  QRect picture;
  QRect sireDam;
  /// The room between two columns.
  int gap;
};

TreeLayout treeLayout(const QRect& room, const TreeHeights& heights);

}  // namespace vobrant::cards
