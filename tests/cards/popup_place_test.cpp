#include "cards/popup_place.h"

#include "cards/tree_layout.h"
#include "ui/theme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace vobrant::cards {
namespace {

using enum Relative;

/// Pop-ups a little larger than the largest that the cards show in any language, in design pixels, in their long and
/// short shapes.
std::vector<QSize> designSizes(Relative relative) {
  switch (relative) {
    case sire:
      return {{270, 68}, {200, 98}};
    case dam:
    case damDam:
      return {{400, 180}, {285, 215}};
    default:
      return {{175, 68}, {130, 98}};
  }
}

struct Page {
  TreeLayout tree;
  QRect room;
  double scale;

  /// The pop-up of the relative as it opens on this page, with no home of its own.
  PopupSpot popupOf(Relative relative) const {
    std::vector<QSize> sizes;
    for (const QSize size : designSizes(relative))
      sizes.push_back(size * scale);
    return {.sizes = sizes, .anchor = tree.ancestors.at(relative)};
  }
};

/// The tree as a card draws it in a window of `window`: what the header and the tabs leave of 1280×720 is 1234×533,
/// and they grow with the type. A box with a place takes a second line for it in the narrow outer column.
Page pageOf(QSize window, int boxHeight) {
  const double scale = theme::fontSizeFor(window) / double(theme::fontSize);
  const QRect room(qRound(11 * scale), qRound(11 * scale), window.width() - qRound(46 * scale),
                   window.height() - qRound(187 * scale));
  const auto scaled = [&](int pixels) { return qRound(pixels * scale); };
  const auto ancestor = [&](Relative relative, int /*width*/) {
    const bool isOuter = relative == sireDamSire || relative == damDamSire;
    return scaled(boxHeight + (isOuter && boxHeight > 36 ? 16 : 0));
  };
  return {treeLayout(room, {.ancestor = ancestor, .bull = scaled(68), .facts = scaled(32), .mark = scaled(14)}), room,
          scale};
}

/// The half of the tree that an ancestor's pop-up belongs to: the sire's over the bull, the dam's under him.
QRect homeOf(const Page& page, Relative relative) {
  const int middle = page.tree.bull.center().y();
  return kinOf(relative).isOnDamSide() ? QRect(QPoint(page.room.left(), middle + 1), page.room.bottomRight())
                                       : QRect(page.room.topLeft(), QPoint(page.room.right(), middle));
}

QList<QRect> namesOf(const TreeLayout& tree) {
  QList<QRect> names{tree.bull};
  for (const auto& [relative, box] : tree.ancestors)
    names << box;
  return names;
}

/// How far the pop-ups stand from their boxes, all told.
double farnessOf(const std::vector<PopupSpot>& popups) {
  double farness = 0;
  for (const PopupSpot& popup : popups) {
    const QRect& place = popup.place;
    const QRect& box = popup.anchor;
    farness += std::hypot(std::max({0, box.left() - place.right(), place.left() - box.right()}),
                          std::max({0, box.top() - place.bottom(), place.top() - box.bottom()}));
  }
  return farness;
}

void expectClear(const std::vector<PopupSpot>& popups, const QList<QRect>& kept, const QRect& room,
                 const std::string& where) {
  for (size_t index = 0; index < popups.size(); ++index) {
    const QRect place = popups[index].place;
    EXPECT_EQ(place.size(), popups[index].sizes[popups[index].shape]) << where;
    EXPECT_TRUE(room.contains(place)) << where;
    for (const QRect& name : kept) {
      EXPECT_FALSE(place.intersects(name)) << index << " over a name" << where;
    }
    for (size_t other = 0; other < index; ++other)
      EXPECT_FALSE(place.intersects(popups[other].place)) << index << " over " << other << where;
  }
}

TEST(PopupPlace, StandsAsNearItsBoxAsItCanWithoutCoveringWhatIsKept) {
  const QRect area(0, 0, 1000, 600);
  const QRect box(400, 280, 200, 40);
  const QRect overBox(0, 0, 1000, 280);
  for (const auto& [kept, lean, place] : {std::tuple{QList<QRect>{}, Lean::centre, QRect(449, 274, 100, 50)},
                                          {{box}, Lean::centre, {449, 225, 100, 50}},
                                          {{box, overBox}, Lean::centre, {449, 325, 100, 50}},
                                          // Along its box, it gives way to one side when asked.
                                          {{box}, Lean::left, {295, 274, 100, 50}},
                                          {{box}, Lean::right, {605, 274, 100, 50}}})
    EXPECT_EQ(popupPlace({100, 50}, box, kept, area, 5, lean), place) << kept.size() << int(lean);
  // Outward is to the left in the left half, and there as far as it can go along its box.
  const QRect onTheLeft(100, 280, 200, 40);
  EXPECT_EQ(popupPlace({100, 50}, onTheLeft, {onTheLeft, overBox}, area, 5, Lean::outward), QRect(100, 325, 100, 50));
  // Where nothing is free it covers least, and stays within the area.
  EXPECT_EQ(popupPlace({1000, 600}, box, {box}, area, 5), area);
}

TEST(PopupPlace, TakesAShorterShapeOnlyWhereTheLongOneHasNoRoom) {
  const QRect area(0, 0, 400, 300);
  std::vector<PopupSpot> popups{{.sizes = {{380, 100}}, .anchor = {0, 0, 10, 10}}};
  placeLast(popups, {}, area, 0);
  popups.push_back({.sizes = {{390, 250}, {180, 150}}, .anchor = {390, 290, 10, 10}});
  placeLast(popups, {}, area, 0);
  EXPECT_EQ(popups[1].shape, 1);
  expectClear(popups, {}, area, "");
}

TEST(PopupPlace, FindsRoomForAllSevenInEveryWindowAndEveryOrder) {
  const std::vector<std::vector<Relative>> orders{
      {sire, sireSire, sireDamSire, damSire, damDamSire, dam, damDam},
      {sire, dam, damDam, sireSire, sireDamSire, damSire, damDamSire},
      {damDamSire, damDam, dam, damSire, sireDamSire, sireSire, sire},
      {dam, sire, damDam, damSire, sireSire, damDamSire, sireDamSire},
  };
  // Boxes with a place and a name, and with a code under them.
  for (const int boxHeight : {52, 68}) {
    for (const QSize window : {QSize(1280, 720), QSize(1366, 768), QSize(1440, 810), QSize(1600, 900),
                               QSize(1280, 1024), QSize(1920, 1080), QSize(2560, 1080), QSize(2560, 1440)}) {
      const Page page = pageOf(window, boxHeight);
      const QList<QRect> kept = namesOf(page.tree) << page.tree.facts;
      const int gap = qRound(6 * page.scale);
      for (const auto& order : orders) {
        const std::string where = " at " + std::to_string(window.width()) + "x" + std::to_string(window.height()) +
                                  " with boxes of " + std::to_string(boxHeight);
        std::vector<PopupSpot> popups;
        for (const Relative relative : order) {
          popups.push_back(page.popupOf(relative));
          placeLast(popups, kept, page.room, gap);
          expectClear(popups, kept, page.room, where);
        }
        // Placed again all at once, they stand no further from their boxes than when they opened one by one.
        const double opened = farnessOf(popups);
        placeAll(popups, kept, page.room, gap);
        expectClear(popups, kept, page.room, where + " placed again");
        EXPECT_LE(farnessOf(popups), opened) << where;
      }
    }
  }
}

// The maternal granddam's figures, the largest, stood on the sire's half beside the junction of the paternal granddam,
// whom they could be taken for.
TEST(PopupPlace, StandsTheMaternalGranddamsOnHerHalfBesideHerBox) {
  using Order = std::vector<Relative>;
  for (const Order& order : {Order{sire, sireSire, sireDamSire, damSire, damDamSire, dam, damDam},
                             Order{damDam, dam, sire, sireSire, sireDamSire, damSire, damDamSire},
                             Order{damDamSire, damSire, sireDamSire, sireSire, sire, damDam, dam}}) {
    for (const int boxHeight : {36, 52, 68}) {
      for (const QSize window :
           {QSize(1280, 720), QSize(1366, 768), QSize(1600, 900), QSize(1920, 1080), QSize(2560, 1440)}) {
        const Page page = pageOf(window, boxHeight);
        const QList<QRect> kept = namesOf(page.tree) << page.tree.facts;
        const int gap = qRound(6 * page.scale);
        const std::string where = " at " + std::to_string(window.width()) + "x" + std::to_string(window.height()) +
                                  " with boxes of " + std::to_string(boxHeight);
        std::vector<PopupSpot> popups;
        for (const Relative relative : order) {
          popups.push_back(page.popupOf(relative));
          popups.back().home = homeOf(page, relative);
          placeLast(popups, kept, page.room, gap);
        }
        expectClear(popups, kept, page.room, where);
        const PopupSpot& granddam = popups[size_t(std::find(order.begin(), order.end(), damDam) - order.begin())];
        // On her half, which she may overstep by no more than twice the gap that she keeps from a name.
        EXPECT_TRUE(granddam.home.adjusted(0, -2 * gap, 0, 0).contains(granddam.place)) << where;
        EXPECT_LE(farnessOf({granddam}), 2 * gap) << where;
      }
    }
  }
}

// The Bruna proven card at 1366×768 in Italian, as the window measures it: its dam's half holds one place for a pop-up
// as tall as a dam's, between the maternal grandsire's box and the granddam's. The granddam's, opened after the dam's,
// took it only in some orders; the maternal grandsire's, whose box stands over the middle, stood beside the paternal
// granddam's junction.
TEST(PopupPlace, GivesEachTheHomeThatTheOpenOnesLeaveWhateverTheOrder) {
  const QRect area(12, 12, 1316, 569);
  const int gap = 6;
  const std::map<Relative, QRect> boxes{{sire, {288, 95, 342, 73}},          {sireSire, {709, 15, 342, 73}},
                                        {sireDamSire, {1131, 121, 197, 90}}, {damSire, {709, 226, 342, 73}},
                                        {damDamSire, {1131, 422, 197, 90}},  {dam, {288, 397, 342, 73}},
                                        {damDam, {709, 510, 342, 73}}};
  QList<QRect> kept{{12, 264, 197, 65}};
  for (const auto& [relative, box] : boxes)
    kept << box;
  const std::map<Relative, std::vector<QSize>> sizes{{sire, {{257, 70}, {145, 106}}},   {sireSire, {{175, 70}}},
                                                     {sireDamSire, {{171, 70}}},        {damSire, {{164, 70}}},
                                                     {damDamSire, {{163, 70}}},         {dam, {{351, 188}, {287, 260}}},
                                                     {damDam, {{351, 188}, {258, 260}}}};
  const QRect sireSide(12, 12, 1316, 285);
  const QRect damSide(12, 297, 1316, 284);
  using Order = std::vector<Relative>;
  for (const Order& order : {Order{sire, dam, damDam, sireSire, sireDamSire, damSire, damDamSire},
                             Order{damDam, dam, sire, sireSire, sireDamSire, damSire, damDamSire},
                             Order{damSire, damDamSire, dam, damDam, sire, sireSire, sireDamSire}}) {
    std::vector<PopupSpot> popups;
    for (const Relative relative : order) {
      popups.push_back({.sizes = sizes.at(relative),
                        .anchor = boxes.at(relative),
                        .home = kinOf(relative).isOnDamSide() ? damSide : sireSide});
      placeLast(popups, kept, area, gap);
      expectClear(popups, kept, area, "");
      for (size_t index = 0; index < popups.size(); ++index) {
        const Relative relative = order[index];
        const QRect& place = popups[index].place;
        const std::string where = std::string(kinOf(relative).popup) + " with " + std::to_string(popups.size()) +
                                  " open, first " + kinOf(order.front()).popup;
        // The dam's finds no room of her own while the granddam's stands in the one place.
        if (relative == dam && popups.size() > size_t(std::find(order.begin(), order.end(), damDam) - order.begin()))
          continue;
        // On its half, or level with its box.
        const QRect& box = popups[index].anchor;
        const QRect home = popups[index].home | QRect(area.left(), box.top(), area.width(), box.height());
        EXPECT_TRUE(home.contains(place)) << where;
        EXPECT_LE(farnessOf({popups[index]}), 2 * gap) << where;
      }
    }
  }
}

// A pop-up that takes the one place beside another's box, when it has one of its own, sends that other across the page.
TEST(PopupPlace, LeavesEachGrandsireBesideItsOwnBoxWhereThereIsRoom) {
  const Page page = pageOf({1280, 720}, 68);
  const QList<QRect> kept = namesOf(page.tree) << page.tree.facts;
  const int gap = qRound(6 * page.scale);
  // One of the grandsires has a longer name, and so a wider pop-up, which changes the order in which they are placed.
  for (const Relative wider : {sireSire, sireDamSire, damSire, damDamSire}) {
    std::vector<PopupSpot> popups;
    for (const Relative relative : {sire, sireSire, sireDamSire, damSire, damDamSire, dam, damDam}) {
      std::vector<QSize> sizes;
      for (const QSize size : designSizes(relative))
        sizes.push_back(size * page.scale + QSize(relative == wider ? 4 : 0, 0));
      popups.push_back({.sizes = sizes, .anchor = page.tree.ancestors.at(relative)});
      placeLast(popups, kept, page.room, gap);
    }
    placeAll(popups, kept, page.room, gap);
    expectClear(popups, kept, page.room, "");
    // In the order opened: the four after the sire.
    for (size_t grandsire = 1; grandsire <= 4; ++grandsire)
      EXPECT_LE(farnessOf({popups[grandsire]}), 2 * gap) << grandsire << " beside the wider " << int(wider);
  }
}

}  // namespace
}  // namespace vobrant::cards
