#pragma once

#include <QList>
#include <QRect>

#include <vector>

namespace vobrant::cards {

/// One pop-up of the tree: the sizes that it can take, the one it prefers first; the box that opens it; and where it
/// stands, in which of its sizes.
struct PopupSpot {
  std::vector<QSize> sizes;
  QRect anchor;
  /// Its ancestor's half of the tree, with the rows of its own box, where a box stands over the border. Empty:
  /// anywhere.
  QRect home{};
  /// It may stand out of its home, where it finds no room there that keeps every other rule.
  bool mayLeaveHome = false;
  QRect place{};
  size_t shape = 0;
};

/// What the pop-ups of one page stand among.
struct PopupPage {
  QRect area;
  /// The boxes of the tree, each pop-up's own among them. A pop-up covers none, and the box nearest to it, by its edges
  /// and by its middle, is its own.
  QList<QRect> boxes;
  /// What else no pop-up covers: the bull's figures, the signs, the picture.
  QList<QRect> kept;
  /// The least room between a pop-up and whatever it does not cover.
  int gap = 0;
  /// The lines of the tree, which a pop-up keeps clear of where the page leaves room, so that it plainly hangs on no
  /// other branch; the other rules come first.
  QList<QRect> lines{};
};

/// How much nearer a pop-up at `place` stands to `own` than to the nearest other of `boxes`: by its edges, and by its
/// middle. Both are above zero where its own box is the one nearest to it.
struct Nearness {
  double byEdges;
  double byMiddle;
};
Nearness nearnessOf(const QRect& place, const QRect& own, const QList<QRect>& boxes);

/// The room between two rectangles at their nearest; 0 where they touch or overlap.
double roomBetween(const QRect& one, const QRect& other);

/// How far the rules had to give for an arrangement, from not at all to the most: a box other than its own nearer to a
/// pop-up, a pop-up out of its home, pop-ups over each other or over what they keep clear of.
enum class Leeway { none, nearness, home, overlap };

/// Places every one of `popups` at once, so that where each stands does not depend on which of them are open: none
/// covers another, a box or what is kept; each stands in its home, by its own box, which is the one nearest to it; and
/// of such arrangements, the one that keeps them nearest their boxes, in the shapes they prefer. Where no arrangement
/// keeps every rule, the one that breaks them least. How far the rules gave.
Leeway placeTogether(std::vector<PopupSpot>& popups, const PopupPage& page);

}  // namespace vobrant::cards
