#include "cards/popup_place.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <tuple>

namespace vobrant::cards {
namespace {

/// The ways to give way, in the order in which they are tried.
constexpr std::array leanings{Lean::centre, Lean::outward, Lean::left, Lean::right};

double coveredArea(const QRect& place, const QList<QRect>& kept, int gap) {
  double area = 0;
  for (const QRect& rect : kept) {
    const QRect common = place & rect.adjusted(-gap, -gap, gap, gap);
    area += double(common.width()) * common.height();
  }
  return area;
}

double distance(QPoint offset) {
  return std::hypot(offset.x(), offset.y());
}

/// How far apart two rectangles are at their nearest.
double gapBetween(const QRect& one, const QRect& other) {
  return distance({std::max({0, other.left() - one.right(), one.left() - other.right()}),
                   std::max({0, other.top() - one.bottom(), one.top() - other.bottom()})});
}

/// How much standing out of its home weighs against standing far from its box: a pop-up wholly out of it counts as
/// twice its height further away, so that a large one, which is the more easily read as another's, gives way the less.
double strayOf(const QRect& place, const QRect& home) {
  if (home.isEmpty() || place.isEmpty())
    return 0;
  const QRect within = place & home;
  const double out = 1 - double(within.width()) * within.height() / (double(place.width()) * place.height());
  return out * 2 * place.height();
}

/// A box near the border of its half may stand over it: the rows of the box belong to the home of its pop-up, which
/// beside the box is plainly its own, and not to the other half.
QRect homeBeside(const QRect& home, const QRect& anchor) {
  if (home.isEmpty())
    return home;
  return home | QRect(home.left(), anchor.top(), home.width(), anchor.height());
}

/// How far a point lies from a rectangle.
double reach(QPoint point, const QRect& rect) {
  return gapBetween(QRect(point, QSize(1, 1)), rect);
}

/// How much nearer to the middle of the pop-up another of `boxes` stands than its own: it is read as the figures of the
/// box nearest to it, though it may stand as close to the end of its own as to the edge of another.
double mistakenFor(const PopupSpot& popup, const QRect& place, const QList<QRect>& boxes) {
  const double own = reach(place.center(), popup.anchor);
  double nearest = own;
  for (const QRect& box : boxes)
    nearest = std::min(nearest, reach(place.center(), box));
  return own - nearest;
}

/// How far it stands from its box, its stray from home and its nearness to another of `boxes` counted in.
double farnessOf(const PopupSpot& popup, const QRect& place, const QList<QRect>& boxes) {
  return gapBetween(place, popup.anchor) + strayOf(place, homeBeside(popup.home, popup.anchor)) +
         mistakenFor(popup, place, boxes);
}

/// The nearest free place lies where the pop-up would be best, in line with an edge of its box, or against the edge of
/// something kept or of the area: these are the only coordinates worth trying.
QList<int> candidates(int best, std::pair<int, int> box, std::pair<int, int> home, int first, int last,
                      const QList<QRect>& kept, int gap, bool across, int length) {
  last = std::max(first, last);
  QList<int> values{best, box.first, box.second + 1 - length, home.first, home.second + 1 - length, first, last};
  for (const QRect& rect : kept) {
    values << (across ? rect.left() : rect.top()) - gap - length << (across ? rect.right() : rect.bottom()) + gap + 1;
  }
  QList<int> within;
  for (int value : values) {
    if (value >= first && value <= last)
      within << value;
  }
  within << std::clamp(best, first, last);
  return within;
}

QList<QRect> placesOf(const std::vector<PopupSpot>& popups, size_t count) {
  QList<QRect> places;
  for (size_t index = 0; index < count; ++index)
    places << popups[index].place;
  return places;
}

/// How much the pop-ups cover of `kept` and of one another.
double overlapOf(const std::vector<PopupSpot>& popups, const QList<QRect>& kept, int gap) {
  double area = 0;
  for (size_t index = 0; index < popups.size(); ++index)
    area += coveredArea(popups[index].place, kept + placesOf(popups, index), gap);
  return area;
}

/// In the first of its sizes that finds a free place; without one, where it covers least. Whether it found one.
bool placeOne(PopupSpot& popup, const QList<QRect>& avoided, const QRect& area, int gap, Lean lean) {
  double lowest = std::numeric_limits<double>::max();
  for (size_t shape = 0; shape < popup.sizes.size(); ++shape) {
    const QRect place = popupPlace(popup.sizes[shape], popup.anchor, avoided, area, gap, lean, popup.home);
    const double covered = coveredArea(place, avoided, gap);
    if (covered < lowest) {
      lowest = covered;
      popup.place = place;
      popup.shape = shape;
    }
    if (covered == 0)
      return true;
  }
  return false;
}

/// Whether each stands within `area` in one of its sizes, clear of `kept` and of the others.
bool standClear(const std::vector<PopupSpot>& popups, const QList<QRect>& kept, const QRect& area, int gap) {
  for (const PopupSpot& popup : popups) {
    if (popup.shape >= popup.sizes.size() || popup.place.size() != popup.sizes[popup.shape] ||
        !area.contains(popup.place))
      return false;
  }
  return overlapOf(popups, kept, gap) == 0;
}

double farnessOf(const std::vector<PopupSpot>& popups, const QList<QRect>& boxes) {
  double farness = 0;
  for (const PopupSpot& popup : popups)
    farness += farnessOf(popup, popup.place, boxes);
  return farness;
}

/// The arrangement in which every pop-up stands clear and, of those, nearest to its box.
struct Search {
  std::vector<PopupSpot>& popups;
  std::vector<size_t> order;
  size_t branching;
  const QRect& area;
  int gap;
  const QList<QRect>& boxes;
  std::vector<PopupSpot> best{};
  double bestFarness = std::numeric_limits<double>::max();

  /// Tries, for the first `branching` of the `order`, every free place that one of their shapes and leanings finds;
  /// each of the others then takes the first free place that it finds. An arrangement that already stands further
  /// from its boxes than the best one found is given up.
  void from(size_t next, const QList<QRect>& avoided, double farness) {
    if (farness >= bestFarness)
      return;
    if (next == order.size()) {
      bestFarness = farness;
      best = popups;
      return;
    }
    PopupSpot& popup = popups[order[next]];
    if (next >= branching) {
      for (Lean lean : leanings) {
        if (placeOne(popup, avoided, area, gap, lean)) {
          from(next + 1, avoided + QList{popup.place}, farness + farnessOf(popup, popup.place, boxes));
          return;
        }
      }
      return;
    }
    // Its nearest places out of its home too: it may leave the one place there to another, whose home it is as well.
    QList<std::pair<QRect, size_t>> options;
    for (const QRect& home : {popup.home, QRect()}) {
      for (size_t shape = 0; shape < popup.sizes.size(); ++shape) {
        for (Lean lean : leanings) {
          const QRect place = popupPlace(popup.sizes[shape], popup.anchor, avoided, area, gap, lean, home);
          if (coveredArea(place, avoided, gap) == 0 && !options.contains(std::pair{place, shape}))
            options << std::pair{place, shape};
        }
      }
    }
    for (const auto& [place, shape] : options) {
      popup.place = place;
      popup.shape = shape;
      from(next + 1, avoided + QList{place}, farness + farnessOf(popup, place, boxes));
    }
  }
};

/// Places them in the `order` given, each clear of those placed before it.
void placeInTurn(std::vector<PopupSpot>& popups, const std::vector<size_t>& order, const QList<QRect>& kept,
                 const QRect& area, int gap, Lean lean) {
  QList<QRect> avoided = kept;
  for (size_t index : order) {
    placeOne(popups[index], avoided, area, gap, lean);
    avoided << popups[index].place;
  }
}

}  // namespace

QRect popupPlace(QSize size, const QRect& anchor, const QList<QRect>& kept, const QRect& area, int gap, Lean lean,
                 QRect home) {
  if (lean == Lean::outward)
    lean = anchor.center().x() < area.center().x() ? Lean::left : Lean::right;
  home = homeBeside(home, anchor);
  const QPoint best = anchor.center() - QPoint(size.width() / 2, size.height() / 2);
  const QList<int> xs = candidates(best.x(), {anchor.left(), anchor.right()}, {home.left(), home.right()}, area.left(),
                                   area.right() + 1 - size.width(), kept, gap, true, size.width());
  const QList<int> ys = candidates(best.y(), {anchor.top(), anchor.bottom()}, {home.top(), home.bottom()}, area.top(),
                                   area.bottom() + 1 - size.height(), kept, gap, false, size.height());
  QRect chosen(QPoint(xs.back(), ys.back()), size);
  constexpr double none = std::numeric_limits<double>::max();
  std::tuple lowest{none, none, none, none, none};
  for (int y : ys) {
    for (int x : xs) {
      const QRect place(QPoint(x, y), size);
      const double fromBest = distance(place.topLeft() - best);
      const double side = lean == Lean::left ? x : lean == Lean::right ? -x : 0;
      const double nearness = lean == Lean::centre ? fromBest : gapBetween(place, anchor);
      const std::tuple cost{coveredArea(place, kept, gap), strayOf(place, home), nearness, side, fromBest};
      if (cost < lowest) {
        lowest = cost;
        chosen = place;
      }
    }
  }
  return chosen;
}

void placeLast(std::vector<PopupSpot>& popups, const QList<QRect>& kept, const QRect& area, int gap) {
  if (popups.empty())
    return;
  const QList<QRect> avoided = kept + placesOf(popups, popups.size() - 1);
  PopupSpot& last = popups.back();
  // One that finds room only out of its home may find it there once the others give way.
  for (Lean lean : leanings) {
    if (placeOne(last, avoided, area, gap, lean) && strayOf(last.place, homeBeside(last.home, last.anchor)) == 0)
      return;
  }
  placeAll(popups, kept, area, gap);
}

void placeAll(std::vector<PopupSpot>& popups, const QList<QRect>& kept, const QRect& area, int gap) {
  std::vector<size_t> opened(popups.size());
  std::iota(opened.begin(), opened.end(), 0);
  // The large ones first, so that the small ones take the room that they leave.
  std::vector<size_t> largest = opened;
  std::stable_sort(largest.begin(), largest.end(), [&](size_t one, size_t other) {
    const auto areaOf = [&](size_t index) {
      const QSize size = popups[index].sizes.front();
      return size.width() * size.height();
    };
    return areaOf(one) > areaOf(other);
  });

  // The two largest try each of their places, which settles most of the page; the rest take what they leave, in turn
  // one way and then the other, since the first to take a place may take the only one beside another's box. Of the
  // arrangements that leave every pop-up clear, the one that keeps them nearest to their boxes is taken: the first
  // one found may send a pop-up across the page, beside a box that is not its own. Where they stand now is kept
  // unless another arrangement brings them nearer.
  constexpr size_t branching = 2;
  Search search{popups, largest, branching, area, gap, kept};
  if (standClear(popups, kept, area, gap)) {
    search.best = popups;
    search.bestFarness = farnessOf(popups, kept);
  }
  search.from(0, kept, 0);
  if (search.order.size() > branching + 1) {
    std::reverse(search.order.begin() + branching, search.order.end());
    search.from(0, kept, 0);
  }
  if (!search.best.empty()) {
    popups = search.best;
    return;
  }

  std::vector<PopupSpot> best = popups;
  double lowest = std::numeric_limits<double>::max();
  for (const auto& base : {largest, opened}) {
    for (size_t first = 0; first < base.size(); ++first) {
      std::vector<size_t> order = base;
      std::rotate(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(first), order.end());
      for (Lean lean : leanings) {
        placeInTurn(popups, order, kept, area, gap, lean);
        const double overlap = overlapOf(popups, kept, gap);
        if (overlap == 0)
          return;
        if (overlap < lowest) {
          lowest = overlap;
          best = popups;
        }
      }
    }
  }
  popups = best;
}

}  // namespace vobrant::cards
