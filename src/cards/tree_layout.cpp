#include "cards/tree_layout.h"

#include <array>

namespace vobrant::cards {
namespace {

/// Where a box stands: its generation from the left, and the level of its middle as a share of the height.
struct Seat {
  int generation;
  double level;
};

/// In the order of Relative.
constexpr std::array<Seat, 7> seats{{{1, 0.23}, {2, 0.08}, {3, 0.3}, {2, 0.62}, {3, 0.8}, {1, 0.77}, {2, 0.92}}};
constexpr Seat sireDamSeat{2, 0.38};

constexpr int generations = 4;
/// A box takes this share of its column. What it leaves between the columns is room for the pop-ups, which are wider
/// than a box.
constexpr double boxShare = 0.6;

}  // namespace

TreeLayout treeLayout(const QRect& room, const TreeHeights& heights) {
  const double pitch = room.width() / (generations - 1 + boxShare);
  const int width = qRound(pitch * boxShare);
  const auto slot = [&](int generation, double level, int height) {
    return QRect(room.left() + qRound(generation * pitch), room.top() + qRound(level * room.height() - height / 2.0),
                 width, height);
  };
  TreeLayout layout{
      .bull = slot(0, 0.5, heights.bull),
      .facts = slot(0, 0.33, heights.facts),
      .picture = slot(0, 0.81, room.height() * 38 / 100),
      .sireDam = slot(sireDamSeat.generation, sireDamSeat.level, heights.mark),
      .gap = qRound(pitch) - width,
  };
  layout.sireDam.setWidth(heights.mark);
  for (const Kin& kin : allKin) {
    const Seat seat = seats[static_cast<size_t>(kin.relative)];
    layout.ancestors[kin.relative] = slot(seat.generation, seat.level, heights.ancestor);
  }
  return layout;
}

}  // namespace vobrant::cards
