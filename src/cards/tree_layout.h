#pragma once

#include "cards/pedigree.h"

#include <QList>
#include <QRect>

#include <array>
#include <functional>
#include <vector>

namespace vobrant::cards {

/// How tall the parts of the tree are, in pixels of the screen.
struct TreeHeights {
  /// What an ancestor's box needs at a width: its place may take more than one line where the column is narrow. The
  /// boxes of one column are as tall as the tallest of them.
  std::function<int(Relative, int width)> ancestor;
  int bull;
  int facts;
  /// The mark of the paternal granddam, whom the record does not name; it is as wide as it is tall. The sign between
  /// the parents is as large.
  int mark;
  /// What the boxes of each column, the bull's first, need to show every name whole. A column that needs more than
  /// its share of the width takes it from the others.
  std::array<int, 4> leastWidths{};
};

/// What the pop-ups need room for: the heights of the sire's and the paternal grandsire's, over and under their boxes,
/// and the taller of the cows', under theirs, in their first shapes; the size of the maternal grandsire's, which stands
/// beside his box, and the taller of the outer grandsires', in their narrowest shapes.
struct PopupRoom {
  int sire = 0;
  int sireSire = 0;
  int cow = 0;
  QSize damSire{};
  int outer = 0;
};

/// Where the parts of the tree stand in `room`: the bull on the left, then a column for each generation.
struct TreeLayout {
  std::map<Relative, QRect> ancestors;
  QRect bull;
  /// Over the bull, and the picture under him.
  QRect facts;
  QRect picture;
  QRect sireDam;
  /// Where the sign between the parents stands: on the fork of their branches, level with the bull.
  QRect parents;
  /// The room between two columns.
  int gap;
  /// Whether every pop-up has the place by its box that the levels leave it.
  bool leavesRoom = true;
};

/// A line of the tree, from the right edge of a child to the left edge of a parent, turning at `fork`, half a gap
/// before the parent.
struct Branch {
  QPointF from;
  QPointF to;
  double fork;
};
/// The bull's to each parent, each parent's to his or her parents, and the paternal granddam's to her sire.
std::vector<Branch> branchesOf(const TreeLayout& tree);
/// The three straight runs of a branch, as rectangles `width` thick.
QList<QRect> runsOf(const Branch& branch, int width);

/// The column in which an ancestor's box stands, the bull's being 0: 1 for the parents, 2 for the grandparents, 3 for
/// the outer grandsires.
int generationOf(Relative relative);

/// The levels leave each pop-up a place by its own box, which is the box nearest to it: the sire's over his box, each
/// grandsire's and each cow's under hers, the maternal grandsire's beside his, clear of the boxes over and under it.
/// What is left over is spread between the parts. `gap` is the least room kept around a pop-up.
TreeLayout treeLayout(const QRect& room, const TreeHeights& heights, const PopupRoom& popups, int gap);

}  // namespace vobrant::cards
