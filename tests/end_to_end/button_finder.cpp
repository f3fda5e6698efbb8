#include "button_finder.h"

#include "ui/pictures.h"
#include "ui/theme.h"

#include <algorithm>

namespace vobrant {
namespace {

/// A pixel that is either solid ink or clear ground in the picture.
struct Probe {
  int offset;
  bool isInk;
};

std::vector<Probe> probesOf(const QImage& icon, int screenWidth) {
  std::vector<Probe> probes;
  for (int y = 0; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) {
      const QColor colour = icon.pixelColor(x, y);
      if (colour.alpha() == 0 || (colour.alpha() > 240 && colour.green() < 120))
        probes.push_back({y * screenWidth + x, colour.alpha() > 0});
    }
  }
  // Most of a screen is ground, so ink rules a place out sooner.
  std::stable_partition(probes.begin(), probes.end(), [](const Probe& probe) { return probe.isInk; });
  return probes;
}

bool matches(const QRgb* corner, const Probe* probe, const Probe* end) {
  for (; probe != end; ++probe) {
    const QRgb green = corner[probe->offset] >> 8 & 0xff;
    if (probe->isInk ? green > 140 : green < 215)
      return false;
  }
  return true;
}

}  // namespace

std::optional<QPoint> findButton(const QImage& screen, const QString& picture) {
  const auto* pixels = reinterpret_cast<const QRgb*>(screen.constBits());
  const int width = screen.width();
  // The pictures are 22 or 40 design pixels, which a window smaller than the design shows smaller.
  std::vector<int> sizes;
  for (int type = theme::fontSize; type >= theme::smallestFontSize; --type) {
    for (const int design : {22, 40})
      sizes.push_back(qRound(design * type / double(theme::fontSize)));
  }
  for (const int size : sizes) {
    const auto probes = probesOf(Pictures({}).icon(picture).pixmap(size).toImage(), width);
    const Probe* first = probes.data();
    const Probe* end = first + probes.size();
    for (int place = 0, last = width * (screen.height() - size); place < last; ++place) {
      if (matches(pixels + place, first, end))
        return QPoint(place % width + size / 2, place / width + size / 2);
    }
  }
  return std::nullopt;
}

}  // namespace vobrant
