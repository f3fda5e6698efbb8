#include "cards/tree_layout.h"

#include <algorithm>
#include <array>

namespace vobrant::cards {
namespace {

/// Where a box stands: its generation from the left, and the level of its middle as a share of the height.
struct Seat {
  int generation;
  double level;
};

/// In the order of Relative. The maternal grandsire stands near the middle and the maternal granddam at the foot, so
/// that her figures, the largest, find room between them on the dam's half of the tree.
constexpr std::array<Seat, 7> seats{{{1, 0.21}, {2, 0.07}, {3, 0.27}, {2, 0.44}, {3, 0.8}, {1, 0.74}, {2, 0.94}}};
constexpr Seat sireDamSeat{2, 0.36};

/// The shares of the width that the boxes of each generation take, and the share of each gap between them. The dams'
/// long names stand in the middle two; the sires at either end have short ones. The gaps leave the pop-ups, which are
/// wider than a box, room to stand between the columns.
constexpr std::array<double, 4> widthShares{0.15, 0.26, 0.26, 0.15};
constexpr double gapShare = 0.06;

}  // namespace

TreeLayout treeLayout(const QRect& room, const TreeHeights& heights) {
  const auto slot = [&](int generation, double level, int height) {
    double left = generation * gapShare;
    for (int before = 0; before < generation; ++before)
      left += widthShares[static_cast<size_t>(before)];
    return QRect(room.left() + qRound(left * room.width()), room.top() + qRound(level * room.height() - height / 2.0),
                 qRound(widthShares[static_cast<size_t>(generation)] * room.width()), height);
  };
  TreeLayout layout{
      .bull = slot(0, 0.5, heights.bull),
      .facts = slot(0, 0.33, heights.facts),
      .picture = slot(0, 0.81, room.height() * 38 / 100),
      .sireDam = slot(sireDamSeat.generation, sireDamSeat.level, heights.mark),
      .gap = qRound(gapShare * room.width()),
  };
  layout.sireDam.setWidth(heights.mark);
  std::array<int, widthShares.size()> columnHeights{};
  for (const Kin& kin : allKin) {
    const Seat seat = seats[static_cast<size_t>(kin.relative)];
    int& height = columnHeights[static_cast<size_t>(seat.generation)];
    height = std::max(height, heights.ancestor(kin.relative, slot(seat.generation, 0, 0).width()));
  }
  for (const Kin& kin : allKin) {
    const Seat seat = seats[static_cast<size_t>(kin.relative)];
    layout.ancestors[kin.relative] =
        slot(seat.generation, seat.level, columnHeights[static_cast<size_t>(seat.generation)]);
  }
  return layout;
}

}  // namespace vobrant::cards
