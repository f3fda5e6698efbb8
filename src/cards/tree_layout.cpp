#include "cards/tree_layout.h"

#include <algorithm>
#include <array>

namespace vobrant::cards {
namespace {

/// The generation of each ancestor, in the order of Relative: the column in which its box stands.
constexpr std::array<int, 7> generations{1, 2, 3, 2, 3, 1, 2};

/// The shares of the width that the boxes of each generation take, and the share of each gap between them. The dams'
/// long names stand in the middle two; the sires at either end have short ones, but the outer column holds the
/// maternal grandsire's pop-up too, between the outer boxes. The gaps leave the pop-ups, which are wider than a box,
/// room to stand between the columns.
constexpr std::array<double, 4> widthShares{0.14, 0.25, 0.25, 0.18};
constexpr double gapShare = 0.06;

/// How the height left over is shared in the middle column: over the paternal grandsire, between his pop-up and the
/// maternal grandsire, between him and the maternal granddam; the rest stays under her pop-up.
constexpr double overTop = 0.1, overDamSire = 0.45, overDamDam = 0.15;

/// The widths of the columns in `width`: their shares, where that shows every name whole; otherwise a column takes
/// what its names need from what the others have to spare, in proportion to it.
std::array<double, 4> columnWidths(double width, const std::array<int, 4>& least) {
  std::array<double, 4> widths{};
  double wanted = 0, spare = 0;
  for (size_t column = 0; column < widths.size(); ++column) {
    widths[column] = widthShares[column] * width;
    wanted += std::max(0.0, least[column] - widths[column]);
    spare += std::max(0.0, widths[column] - least[column]);
  }
  if (wanted <= 0 || spare <= 0)
    return widths;
  const double taken = std::min(wanted, spare);
  for (size_t column = 0; column < widths.size(); ++column) {
    const double over = least[column] - widths[column];
    widths[column] += over > 0 ? over * taken / wanted : over * taken / spare;
  }
  return widths;
}

}  // namespace

std::vector<Branch> branchesOf(const TreeLayout& tree) {
  const auto box = [&tree](Relative relative) { return tree.ancestors.at(relative); };
  std::vector<Branch> branches;
  for (const auto& [child, parent] : {std::pair{tree.bull, box(Relative::sire)},
                                      {tree.bull, box(Relative::dam)},
                                      {box(Relative::sire), box(Relative::sireSire)},
                                      {box(Relative::sire), tree.sireDam},
                                      {tree.sireDam, box(Relative::sireDamSire)},
                                      {box(Relative::dam), box(Relative::damSire)},
                                      {box(Relative::dam), box(Relative::damDam)},
                                      {box(Relative::damDam), box(Relative::damDamSire)}}) {
    const QRectF from(child), to(parent);
    branches.push_back(
        {QPointF(from.right(), from.center().y()), QPointF(to.left(), to.center().y()), to.left() - tree.gap / 2.0});
  }
  return branches;
}

QList<QRect> runsOf(const Branch& branch, int width) {
  const auto run = [width](QPointF one, QPointF other) {
    return QRectF(one, other).normalized().adjusted(-width / 2.0, -width / 2.0, width / 2.0, width / 2.0).toRect();
  };
  const QPointF turn(branch.fork, branch.from.y()), back(branch.fork, branch.to.y());
  return {run(branch.from, turn), run(turn, back), run(back, branch.to)};
}

int generationOf(Relative relative) {
  return generations[static_cast<size_t>(relative)];
}

TreeLayout treeLayout(const QRect& room, const TreeHeights& heights, const PopupRoom& popups, int gap) {
  const std::array<double, 4> widths = columnWidths(room.width(), heights.leastWidths);
  const auto column = [&](int generation) {
    double left = generation * gapShare * room.width();
    for (int before = 0; before < generation; ++before)
      left += widths[static_cast<size_t>(before)];
    return std::pair{room.left() + qRound(left), qRound(widths[static_cast<size_t>(generation)])};
  };
  std::array<int, widthShares.size()> boxHeights{};
  for (const Kin& kin : allKin) {
    const int generation = generationOf(kin.relative);
    int& height = boxHeights[static_cast<size_t>(generation)];
    height = std::max(height, heights.ancestor(kin.relative, column(generation).second));
  }

  // Levels are tops, from the top of the room. The middle column holds the most: the paternal grandsire with his
  // pop-up under him, the maternal grandsire with the rows of his pop-up, the maternal granddam with hers under her.
  const double height = room.height();
  const double parents = boxHeights[1], grandparents = boxHeights[2], outer = boxHeights[3];
  const double beside = popups.damSire.height();
  const double damSireRows = std::max(grandparents, beside + gap);
  const double need = 2 * grandparents + damSireRows + popups.sireSire + popups.cow + 5.0 * gap;
  // Where there is room, the paternal granddam's mark stands under her husband's pop-up rather than level with it, so
  // that her line to her sire runs clear of it.
  const double markRows = heights.mark + 2.0 * gap;
  const bool isMarkUnder = height - need >= markRows;
  const double spare = std::max(0.0, height - need - (isMarkUnder ? markRows : 0));
  const double sireSireTop = spare * overTop;
  const double sireSirePopupBottom = sireSireTop + grandparents + gap + popups.sireSire;
  const double sireDamLevel = isMarkUnder ? sireSirePopupBottom + 1.5 * gap + heights.mark / 2.0
                                          : sireSireTop + grandparents + gap + popups.sireSire / 2.0;
  const double damSireTop = sireSirePopupBottom + 2.0 * gap + (isMarkUnder ? markRows : 0) + spare * overDamSire;
  const double damDamTop = damSireTop + damSireRows + gap + spare * overDamDam;
  const double middle = damSireTop + grandparents / 2;

  // The maternal grandsire's pop-up stands beside his box, over none of the maternal granddam's rows: the outer boxes
  // keep further from its middle than his own, and the outer grandsires' pop-ups, under their boxes, clear of it.
  const double besideFromBox = popups.damSire.width() / 2.0 + 2.0 * gap;
  const double besideMiddle =
      std::max(damSireTop + beside / 2, std::min(damSireTop + grandparents / 2, damDamTop - 1 - beside / 2));
  const double sireDamSireBottom = std::max(outer, std::min({sireDamLevel + outer / 2, besideMiddle - besideFromBox,
                                                             besideMiddle - beside / 2 - 2.0 * gap - popups.outer}));
  const double damDamSireLowest = besideMiddle + std::max(besideFromBox, beside / 2 + gap);
  const double damDamSireTop =
      std::max(damDamSireLowest, std::min(0.8 * height - outer / 2, height - popups.outer - gap - outer));

  // The sire under his pop-up, half way to the middle where there is room; the dam as far under the middle, over hers.
  const double sireMiddle =
      std::min(std::max(popups.sire + gap + parents / 2, middle / 2), middle - parents / 2 - 5.0 * gap);
  const double damMiddle =
      std::max(std::min((middle + height) / 2, height - popups.cow - gap - parents / 2), middle + gap + parents / 2);

  const auto place = [&](int generation, double top, double boxHeight) {
    const auto [left, width] = column(generation);
    return QRect(left, room.top() + qRound(top), width, qRound(boxHeight));
  };
  TreeLayout layout{.gap = qRound(gapShare * room.width())};
  layout.leavesRoom = height >= need && sireDamSireBottom - outer >= 0 &&
                      sireDamSireBottom <= besideMiddle - beside / 2 - 2.0 * gap - popups.outer &&
                      damDamSireTop + outer + gap + popups.outer <= height &&
                      damMiddle + parents / 2 + gap + popups.cow <= height &&
                      sireMiddle - parents / 2 - gap - popups.sire >= 0;
  layout.ancestors = {
      {Relative::sire, place(1, sireMiddle - parents / 2, parents)},
      {Relative::sireSire, place(2, sireSireTop, grandparents)},
      {Relative::sireDamSire, place(3, sireDamSireBottom - outer, outer)},
      {Relative::damSire, place(2, damSireTop, grandparents)},
      {Relative::damDamSire, place(3, damDamSireTop, outer)},
      {Relative::dam, place(1, damMiddle - parents / 2, parents)},
      {Relative::damDam, place(2, damDamTop, grandparents)},
  };
  layout.bull = place(0, middle - heights.bull / 2.0, heights.bull);
  layout.facts = place(0, layout.bull.top() - room.top() - 2.0 * gap - heights.facts, heights.facts);
  const int pictureTop = layout.bull.bottom() + 1 + 2 * gap;
  layout.picture = QRect(layout.bull.left(), pictureTop, layout.bull.width(),
                         std::max(0, std::min(room.height() * 38 / 100, room.bottom() + 1 - pictureTop)));
  layout.sireDam =
      QRect(column(2).first, room.top() + qRound(sireDamLevel - heights.mark / 2.0), heights.mark, heights.mark);
  const int fork = column(1).first - layout.gap / 4;
  layout.parents =
      QRect(fork - heights.mark / 2, layout.bull.center().y() - heights.mark / 2, heights.mark, heights.mark);
  return layout;
}

}  // namespace vobrant::cards
