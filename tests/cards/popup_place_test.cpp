#include "cards/popup_place.h"

#include "cards/tree_layout.h"
#include "ui/theme.h"

#include <gtest/gtest.h>

namespace vobrant::cards {
namespace {

using enum Relative;

TEST(PopupPlace, TellsHowMuchNearerItsOwnBoxStandsByEdgesAndByMiddle) {
  const QRect own(0, 0, 100, 40);
  const QRect other(0, 120, 100, 40);
  for (const auto& [place, byEdges, byMiddle] : {
           // Under its box, with room to spare before the other.
           std::tuple{QRect(0, 46, 100, 30), 38.0, 38.0},
           // Between the two, a little nearer its own, or a little nearer the other.
           {QRect(0, 44, 100, 70), 2.0, 2.0},
           {QRect(0, 48, 100, 70), -6.0, -6.0},
           // Touching both.
           {QRect(0, 40, 100, 80), 0.0, 0.0},
       }) {
    const Nearness nearness = nearnessOf(place, own, {own, other});
    EXPECT_DOUBLE_EQ(nearness.byEdges, byEdges) << place.y() << "+" << place.height();
    EXPECT_DOUBLE_EQ(nearness.byMiddle, byMiddle) << place.y() << "+" << place.height();
  }
  EXPECT_DOUBLE_EQ(roomBetween({0, 0, 10, 10}, {13, 14, 5, 5}), 5.0);
  EXPECT_DOUBLE_EQ(roomBetween({0, 0, 10, 10}, {10, 0, 5, 5}), 0.0);
}

/// Pop-ups as the cards show them in the widest language, with names and codes as long as a release holds, in pixels
/// at the smallest type: their long shapes, then their short ones.
std::vector<QSize> designSizes(Relative relative, int cowWidth) {
  switch (relative) {
    case sire:
      return {{268, 67}, {251, 82}, {268, 101}, {159, 116}};
    case dam:
    case damDam:
      return {{cowWidth, 179}, {cowWidth, 194}, {370, 247}, {264, 262}};
    default:
      return {{268, 67}, {161, 82}};
  }
}

struct Page {
  PopupPage page;
  TreeLayout tree;
  std::vector<PopupSpot> popups;
};

/// The tree of a card in a window of `window`, with all seven pop-ups: what the header and the tabs leave of
/// 1280×680 is 1234×493, and they grow with the type.
Page pageOf(QSize window, int boxHeight, int outerHeight, int cowWidth) {
  const double scale = theme::fontSizeFor(window) / double(theme::fontSize);
  const auto scaled = [&](double pixels) { return qRound(pixels * scale); };
  const QRect room(scaled(11), scaled(11), window.width() - scaled(46), window.height() - scaled(187));
  const int gap = scaled(6);
  std::map<Relative, std::vector<QSize>> sizes;
  for (const Kin& kin : allKin) {
    for (const QSize size : designSizes(kin.relative, cowWidth))
      sizes[kin.relative].push_back(size * scale);
  }
  const auto ancestor = [&](Relative relative, int /*width*/) {
    return scaled(relative == sireDamSire || relative == damDamSire ? outerHeight : boxHeight);
  };
  Page page{.tree =
                treeLayout(room, {.ancestor = ancestor, .bull = scaled(60), .facts = scaled(72), .mark = scaled(14)},
                           {.sire = sizes[sire].front().height(),
                            .sireSire = sizes[sireSire].front().height(),
                            .cow = sizes[dam].front().height(),
                            .damSire = sizes[damSire].back(),
                            .outer = sizes[sireDamSire].back().height()},
                           gap)};
  page.page = {.area = room, .boxes = {page.tree.bull, page.tree.sireDam}, .kept = {}, .gap = gap};
  page.page.kept = {page.tree.facts, page.tree.picture, page.tree.parents};
  const int middle = page.tree.bull.center().y();
  for (const Kin& kin : allKin) {
    const QRect& box = page.tree.ancestors.at(kin.relative);
    page.page.boxes << box;
    const QRect half = kin.isOnDamSide() ? QRect(QPoint(room.left(), middle + 1), room.bottomRight())
                                         : QRect(room.topLeft(), QPoint(room.right(), middle));
    page.popups.push_back({.sizes = sizes[kin.relative],
                           .anchor = box,
                           .home = half | QRect(room.left(), box.top(), room.width(), box.height()),
                           .mayLeaveHome = kin.relative == dam});
  }
  return page;
}

// With all seven open at once, at the sizes that maximised windows take, for boxes of one to three lines.
TEST(PopupPlace, GivesEveryPopupOfTheTreeAPlaceByItsOwnBoxAtRealWindowSizes) {
  for (const QSize window : {QSize(1280, 680), QSize(1280, 701), QSize(1366, 728), QSize(1366, 749), QSize(1600, 881),
                             QSize(1920, 1040), QSize(1920, 1061), QSize(2560, 1421), QSize(3840, 2141)}) {
    for (const auto& [boxHeight, outerHeight] : {std::pair{36, 36}, {52, 68}, {68, 68}}) {
      for (const int cowWidth : {321, 397}) {
        // Three lines to a box leave the middle column too short for its boxes and pop-ups in the smallest window.
        if (boxHeight == 68 && window == QSize(1280, 680))
          continue;
        Page page = pageOf(window, boxHeight, outerHeight, cowWidth);
        const std::string where = " at " + std::to_string(window.width()) + "x" + std::to_string(window.height()) +
                                  " with boxes of " + std::to_string(boxHeight) + " and cows of " +
                                  std::to_string(cowWidth);
        ASSERT_EQ(placeTogether(page.popups, page.page), Leeway::none) << where;
        for (const QRect& part : page.page.boxes + page.page.kept)
          EXPECT_TRUE(page.page.area.contains(part)) << where;
        for (size_t index = 0; index < page.popups.size(); ++index) {
          const PopupSpot& popup = page.popups[index];
          const std::string which = std::string(allKin[index].popup) + where;
          EXPECT_EQ(popup.place.size(), popup.sizes[popup.shape]) << which;
          EXPECT_TRUE(page.page.area.contains(popup.place)) << which;
          EXPECT_TRUE(popup.home.contains(popup.place) || popup.mayLeaveHome) << which;
          for (const QRect& part : page.page.boxes + page.page.kept)
            EXPECT_GE(roomBetween(popup.place, part), page.page.gap) << which;
          for (size_t other = 0; other < index; ++other)
            EXPECT_GE(roomBetween(popup.place, page.popups[other].place), page.page.gap) << which;
          const Nearness nearness = nearnessOf(popup.place, popup.anchor, page.page.boxes);
          EXPECT_GT(nearness.byEdges, 0) << which;
          EXPECT_GT(nearness.byMiddle, 0) << which;
        }
      }
    }
  }
}

// Two boxes one over the other with room between them for one pop-up only: the lower one's pop-up may not stand there,
// as its middle would be nearer the upper box, so it stands under its own.
TEST(PopupPlace, LeavesTheRoomBetweenTwoBoxesToTheOneWhoseItPlainlyIs) {
  const QRect upper(100, 0, 200, 40);
  const QRect lower(100, 150, 200, 40);
  std::vector<PopupSpot> popups{{.sizes = {{180, 90}}, .anchor = lower}, {.sizes = {{180, 90}}, .anchor = upper}};
  ASSERT_EQ(placeTogether(popups, {.area = {0, 0, 400, 300}, .boxes = {upper, lower}, .gap = 6}), Leeway::none);
  EXPECT_GT(popups[0].place.top(), lower.bottom());
  EXPECT_LT(popups[1].place.bottom(), lower.top());
  EXPECT_GT(popups[1].place.top(), upper.bottom());
}

// Where no arrangement keeps every rule, the one chosen still keeps the pop-ups within the page and off one another.
TEST(PopupPlace, SaysSoWhereNoArrangementKeepsEveryRule) {
  const QRect upper(100, 0, 200, 40);
  const QRect lower(100, 100, 200, 40);
  std::vector<PopupSpot> popups{{.sizes = {{180, 50}}, .anchor = lower, .home = {0, 90, 400, 60}},
                                {.sizes = {{180, 50}}, .anchor = upper, .home = {0, 0, 400, 90}}};
  const QRect area(0, 0, 400, 150);
  EXPECT_NE(placeTogether(popups, {.area = area, .boxes = {upper, lower}, .gap = 6}), Leeway::none);
  for (const PopupSpot& popup : popups)
    EXPECT_TRUE(area.contains(popup.place));
  EXPECT_GE(roomBetween(popups[0].place, popups[1].place), 6);
}

}  // namespace
}  // namespace vobrant::cards
