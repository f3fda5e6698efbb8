#pragma once

#include <QImage>

#include <optional>

namespace vobrant {

/// The centre of a button that shows the picture in a window of about 1280×720 or smaller. One that is disabled or
/// dimmed is not found.
std::optional<QPoint> findButton(const QImage& screen, const QString& picture);

}  // namespace vobrant
