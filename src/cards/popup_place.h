#pragma once

#include <QList>
#include <QRect>

namespace vobrant::cards {

/// Where a pop-up of `size` opens within `area`: as near to `anchor` as it can get while covering as little as
/// possible of the `names` that open other pop-ups and, after those, of the `others` that are already open.
QRect popupPlace(QSize size, const QRect& anchor, const QList<QRect>& names, const QList<QRect>& others,
                 const QRect& area);

}  // namespace vobrant::cards
