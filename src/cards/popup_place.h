#pragma once

#include <QList>
#include <QRect>

#include <vector>

namespace vobrant::cards {

/// One pop-up of a page: the sizes that it can take, the one it prefers first; the box that opened it; and where it
/// stands, in which of its sizes.
struct PopupSpot {
  std::vector<QSize> sizes;
  QRect anchor;
  QRect place;
  size_t shape = 0;
  /// The part of the area where it belongs, such as its half of the tree, so that it is not read as another's: it
  /// stands there where it finds room, even a little further from its box, and else as little out of it as it can.
  /// The rows of its box belong to it as well, where the box stands over the border. Empty: anywhere.
  QRect home{};
};

/// Which way a pop-up gives way when it may stand anywhere along its box: centred on it, or as far to one side as it
/// can, which leaves the most room on the other; outward is to the left in the left half of the area, else to the
/// right.
enum class Lean { centre, left, right, outward };

/// Where a pop-up of `size` opens within `area`: the place nearest to `anchor` that keeps at least `gap` away from
/// every one of `kept`, within `home` where it can. Where there is none, the place that covers least of them.
QRect popupPlace(QSize size, const QRect& anchor, const QList<QRect>& kept, const QRect& area, int gap,
                 Lean lean = Lean::centre, QRect home = {});

/// Places the last of `popups` in the first of its sizes that finds a free place at home, and leaves the others where
/// they stand, unless it would cover one of them or of `kept` or stand out of its home: then all are placed again, as
/// `placeAll` does.
void placeLast(std::vector<PopupSpot>& popups, const QList<QRect>& kept, const QRect& area, int gap);

/// Places every one of `popups` anew, so that none covers another or one of `kept`. Of the arrangements that leave
/// every one free, the one that keeps them nearest to their boxes is taken, and where they stand now is kept unless
/// another brings them nearer; without a free arrangement, the one that covers least. A pop-up out of its home counts
/// as standing further from its box by twice its height, in the share of it that is out, and one whose middle is
/// nearer to another of `kept` than to its own box by as much as it is nearer.
void placeAll(std::vector<PopupSpot>& popups, const QList<QRect>& kept, const QRect& area, int gap);

}  // namespace vobrant::cards
