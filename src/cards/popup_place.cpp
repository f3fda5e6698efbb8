#include "cards/popup_place.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>

namespace vobrant::cards {
namespace {

constexpr double none = std::numeric_limits<double>::infinity();

// A rectangle covers [left, left + width) × [top, top + height): the room between two that touch is 0.
double reach(QPointF point, const QRect& rect) {
  const double dx = std::max({0.0, rect.left() - point.x(), point.x() - (rect.left() + rect.width())});
  const double dy = std::max({0.0, rect.top() - point.y(), point.y() - (rect.top() + rect.height())});
  return std::hypot(dx, dy);
}

QPointF middleOf(const QRect& rect) {
  return {rect.left() + rect.width() / 2.0, rect.top() + rect.height() / 2.0};
}

struct Candidate {
  QRect place;
  size_t shape;
  double cost;
};

/// The values from `first` to `last` every `step`, and those of `lined` between them.
QList<int> spread(int first, int last, int step, const std::vector<int>& lined) {
  QList<int> values;
  for (int value = first; value <= last; value += step)
    values << value;
  for (int value : lined) {
    if (value >= first && value <= last)
      values << value;
  }
  return values;
}

/// What standing at `place` costs: how far it is from its box, a shorter shape, its middle off its box's; and less, the
/// more plainly its box is the nearest. Nothing where it breaks a rule that `leeway` does not let give.
std::optional<double> costOf(const PopupSpot& popup, const QRect& place, size_t shape, const PopupPage& page,
                             Leeway leeway) {
  if (!page.area.contains(place))
    return std::nullopt;
  for (const QList<QRect>* covered : {&page.boxes, &page.kept}) {
    for (const QRect& rect : *covered) {
      if (roomBetween(place, rect) < page.gap)
        return std::nullopt;
    }
  }
  const QPointF middle = middleOf(place);
  const QPointF boxMiddle = middleOf(popup.anchor);
  double cost = roomBetween(place, popup.anchor) + 2.0 * page.gap * static_cast<double>(shape) +
                0.05 * std::hypot(middle.x() - boxMiddle.x(), middle.y() - boxMiddle.y());
  if (!popup.home.isEmpty() && !popup.home.contains(place)) {
    if (!popup.mayLeaveHome && leeway < Leeway::home)
      return std::nullopt;
    const QRect within = place & popup.home;
    cost += 1e4 * (1 + 1.0 - double(within.width()) * within.height() / (double(place.width()) * place.height()));
  }
  for (const QRect& line : page.lines) {
    if (place.intersects(line))
      cost += 300;
  }
  const Nearness nearness = nearnessOf(place, popup.anchor, page.boxes);
  const double plainness = std::min(nearness.byEdges, nearness.byMiddle);
  if (plainness < 1) {
    if (leeway < Leeway::nearness)
      return std::nullopt;
    cost += 1e3 + 50 * (1 - plainness);
  } else {
    // Plainly its own: another box is at least the gap further, where the page leaves room for it.
    cost += 4 * std::max(0.0, page.gap - plainness) - 0.2 * std::min(plainness, 4.0 * page.gap);
  }
  return cost;
}

/// The places by its box worth trying: over it, under it and on either side, touching it or a little away, along its
/// whole length; the cheapest of each side and shape, so that the others still find room where the cheapest of all
/// stand close together, and the cheapest first.
std::vector<Candidate> candidatesOf(const PopupSpot& popup, const PopupPage& page, Leeway leeway) {
  constexpr size_t mostOfASide = 24;
  const QRect& box = popup.anchor;
  const int gap = page.gap;
  const int step = std::max(2, gap / 2);
  std::vector<Candidate> found;
  for (size_t shape = 0; shape < popup.sizes.size(); ++shape) {
    const QSize size = popup.sizes[shape];
    // Besides those, the places that stand just the gap from a box or a kept part, where the room is tightest.
    std::vector<int> linedXs{box.left(), box.left() + box.width() - size.width(),
                             box.left() + (box.width() - size.width()) / 2};
    std::vector<int> linedYs{box.top(), box.top() + box.height() - size.height(),
                             box.top() + (box.height() - size.height()) / 2};
    for (const QList<QRect>* others : {&page.boxes, &page.kept}) {
      for (const QRect& other : *others) {
        linedXs.insert(linedXs.end(), {other.left() + other.width() + gap, other.left() - gap - size.width()});
        linedYs.insert(linedYs.end(), {other.top() + other.height() + gap, other.top() - gap - size.height()});
      }
    }
    const QList<int> xs = spread(box.left() - size.width() + 1, box.left() + box.width() - 1, step, linedXs);
    const QList<int> ys = spread(box.top() - size.height() + 1, box.top() + box.height() - 1, step, linedYs);
    std::array<std::vector<Candidate>, 4> sides;
    const auto tryAt = [&](std::vector<Candidate>& side, QPoint corner) {
      const QRect place(corner, size);
      if (const auto cost = costOf(popup, place, shape, page, leeway))
        side.push_back({place, shape, *cost});
    };
    for (const int away : {0, gap, 3 * gap}) {
      for (const int x : xs) {
        tryAt(sides[0], {x, box.top() - gap - away - size.height()});
        tryAt(sides[1], {x, box.bottom() + 1 + gap + away});
      }
      for (const int y : ys) {
        tryAt(sides[2], {box.left() - gap - away - size.width(), y});
        tryAt(sides[3], {box.right() + 1 + gap + away, y});
      }
    }
    for (std::vector<Candidate>& side : sides) {
      std::sort(side.begin(), side.end(),
                [](const Candidate& one, const Candidate& other) { return one.cost < other.cost; });
      side.erase(std::unique(side.begin(), side.end(),
                             [](const Candidate& one, const Candidate& other) { return one.place == other.place; }),
                 side.end());
      found.insert(found.end(), side.begin(), side.begin() + std::min(side.size(), mostOfASide));
    }
  }
  std::sort(found.begin(), found.end(), [](const Candidate& one, const Candidate& other) {
    return std::tie(one.cost, one.shape) < std::tie(other.cost, other.shape);
  });
  return found;
}

using Domain = std::vector<const Candidate*>;

/// The cheapest choice of one place for each pop-up, no two of them closer than the gap: each step takes the pop-up
/// with the fewest places left, strikes from the others the places that the one it takes rules out, and gives up where
/// it cannot do better than the cheapest choice found.
class Search {
public:
  Search(int gap, bool mayOverlap) : m_gap(gap), m_mayOverlap(mayOverlap) {}

  std::vector<const Candidate*> run(const std::vector<Domain>& domains) {
    std::vector<const Candidate*> chosen(domains.size(), nullptr);
    from(domains, chosen, 0);
    return m_best;
  }

private:
  void from(const std::vector<Domain>& domains, std::vector<const Candidate*>& chosen, double cost) {
    // Enough for every page tried by far; past it, the cheapest choice found so far stands.
    constexpr long mostSteps = 4'000;
    if (++m_steps > mostSteps)
      return;
    size_t next = domains.size();
    double bound = cost;
    for (size_t index = 0; index < domains.size(); ++index) {
      if (chosen[index])
        continue;
      bound += domains[index].front()->cost;
      if (next == domains.size() || domains[index].size() < domains[next].size())
        next = index;
    }
    if (next == domains.size()) {
      if (cost < m_bestCost) {
        m_bestCost = cost;
        m_best = chosen;
      }
      return;
    }
    const double others = bound - domains[next].front()->cost;
    for (const Candidate* candidate : domains[next]) {
      if (others + candidate->cost >= m_bestCost)
        break;
      std::vector<Domain> left = domains;
      bool isOpen = true;
      for (size_t index = 0; isOpen && !m_mayOverlap && index < left.size(); ++index) {
        if (chosen[index] || index == next)
          continue;
        std::erase_if(left[index], [&](const Candidate* other) { return isClose(candidate->place, other->place); });
        isOpen = !left[index].empty();
      }
      if (!isOpen)
        continue;
      chosen[next] = candidate;
      from(left, chosen, cost + candidate->cost);
      chosen[next] = nullptr;
    }
  }

  /// Closer than the gap on both axes: a little stricter than the room between them, and much quicker.
  bool isClose(const QRect& one, const QRect& other) const {
    return other.left() - (one.left() + one.width()) < m_gap && one.left() - (other.left() + other.width()) < m_gap &&
           other.top() - (one.top() + one.height()) < m_gap && one.top() - (other.top() + other.height()) < m_gap;
  }

  int m_gap;
  bool m_mayOverlap;
  long m_steps = 0;
  double m_bestCost = none;
  std::vector<const Candidate*> m_best;
};

/// A page too small for a pop-up beside its box: it covers the middle of its box, within the page as far as it fits.
Candidate overItsBox(const PopupSpot& popup, const PopupPage& page) {
  const QSize size = popup.sizes.empty() ? QSize() : popup.sizes.front();
  QRect place(popup.anchor.center() - QPoint(size.width() / 2, size.height() / 2), size);
  place.moveLeft(std::max(page.area.left(), std::min(place.left(), page.area.right() + 1 - size.width())));
  place.moveTop(std::max(page.area.top(), std::min(place.top(), page.area.bottom() + 1 - size.height())));
  return {place, 0, 1e6};
}

}  // namespace

double roomBetween(const QRect& one, const QRect& other) {
  const int dx = std::max({0, other.left() - (one.left() + one.width()), one.left() - (other.left() + other.width())});
  const int dy = std::max({0, other.top() - (one.top() + one.height()), one.top() - (other.top() + other.height())});
  return std::hypot(dx, dy);
}

Nearness nearnessOf(const QRect& place, const QRect& own, const QList<QRect>& boxes) {
  const QPointF middle = middleOf(place);
  const double byEdges = roomBetween(place, own);
  const double byMiddle = reach(middle, own);
  Nearness nearness{none, none};
  for (const QRect& box : boxes) {
    if (box == own)
      continue;
    nearness.byEdges = std::min(nearness.byEdges, roomBetween(place, box) - byEdges);
    nearness.byMiddle = std::min(nearness.byMiddle, reach(middle, box) - byMiddle);
  }
  return nearness;
}

Leeway placeTogether(std::vector<PopupSpot>& popups, const PopupPage& page) {
  for (const Leeway leeway : {Leeway::none, Leeway::nearness, Leeway::home, Leeway::overlap}) {
    std::vector<std::vector<Candidate>> candidates;
    for (const PopupSpot& popup : popups) {
      candidates.push_back(candidatesOf(popup, page, leeway));
      if (candidates.back().empty() && leeway == Leeway::overlap)
        candidates.back().push_back(overItsBox(popup, page));
    }
    if (std::any_of(candidates.begin(), candidates.end(), [](const auto& each) { return each.empty(); }))
      continue;
    std::vector<Domain> domains;
    for (const auto& each : candidates) {
      Domain& domain = domains.emplace_back();
      for (const Candidate& candidate : each)
        domain.push_back(&candidate);
    }
    const std::vector<const Candidate*> chosen = Search(page.gap, leeway == Leeway::overlap).run(domains);
    if (chosen.empty())
      continue;
    for (size_t index = 0; index < popups.size(); ++index) {
      popups[index].place = chosen[index]->place;
      popups[index].shape = chosen[index]->shape;
    }
    return leeway;
  }
  return Leeway::overlap;
}

}  // namespace vobrant::cards
