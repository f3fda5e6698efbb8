#include "cards/popup_place.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vobrant::cards {
namespace {

constexpr int searchStep = 4;

double coveredArea(const QRect& place, const QList<QRect>& obstacles) {
  double area = 0;
  for (const QRect& obstacle : obstacles) {
    const QRect common = place & obstacle.adjusted(-searchStep, -searchStep, searchStep, searchStep);
    area += common.width() * common.height();
  }
  return area;
}

}  // namespace

QRect popupPlace(QSize size, const QRect& anchor, const QList<QRect>& names, const QList<QRect>& others,
                 const QRect& area) {
  QRect best(area.topLeft(), size);
  double lowestCost = std::numeric_limits<double>::max();
  for (int y = area.top(); y <= std::max(area.top(), area.bottom() - size.height()); y += searchStep) {
    for (int x = area.left(); x <= std::max(area.left(), area.right() - size.width()); x += searchStep) {
      const QRect place({x, y}, size);
      const QPoint offset = place.center() - anchor.center();
      const double cost =
          10 * coveredArea(place, names) + coveredArea(place, others) / 2 + std::hypot(offset.x(), offset.y());
      if (cost < lowestCost) {
        lowestCost = cost;
        best = place;
      }
    }
  }
  return best;
}

}  // namespace vobrant::cards
