/*
 * Holds a picture as either a vector drawing or a raster image and paints both through one scaling
 * path. A lookup by name tries the working folder, then the embedded drawings, and keeps the
 * result, an empty one included, so a file that changes later is not read again. Icons carry a
 * copy of the picture and paint it afresh at each size asked for.
 */
#include "ui/pictures.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace vobrant {
namespace {

class PictureIcon : public QIconEngine {
public:
  explicit PictureIcon(Picture picture) : m_picture(std::move(picture)) {}

  void paint(QPainter* painter, const QRect& area, QIcon::Mode mode, QIcon::State /*state*/) override {
    painter->save();
    painter->setOpacity(mode == QIcon::Disabled ? 0.3 : 1.0);
    m_picture.paint(*painter, area);
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pixmap(size);
    // An empty size gives a null pixmap, on which no painter can begin.
    if (pixmap.isNull())
      return pixmap;
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, pixmap.rect(), mode, state);
    return pixmap;
  }

  QIconEngine* clone() const override { return new PictureIcon(m_picture); }

private:
  Picture m_picture;
};

// "Porta Grande.BMP" loses its extension, is lowered and has its space replaced, which gives
// ":/assets/pictures/porta_grande.svg".
QString drawingFor(const QString& name) {
  static const QRegularExpression unusual("[^a-z0-9_]");
  return ":/assets/pictures/" + QFileInfo(name).completeBaseName().toLower().replace(unusual, "_") + ".svg";
}

}  // namespace

Picture::Picture(const QString& path) {
  if (!QFileInfo(path).isFile())
    return;
  if (path.endsWith(".svg"))
    m_drawing = std::make_shared<QSvgRenderer>(path);
  else
    m_image = QImageReader(path).read();
}

QSizeF Picture::size() const {
  return m_drawing ? m_drawing->viewBoxF().size() : QSizeF(m_image.size());
}

void Picture::paint(QPainter& painter, const QRectF& area, Qt::AspectRatioMode mode) const {
  if (isNull())
    return;
  // For a 200×100 picture in a 100×100 area, keeping the ratio gives 100×50, and expanding gives
  // 200×100, of which the clip below cuts 50 from each side.
  QRectF target({}, size().scaled(area.size(), mode));
  target.moveCenter(area.center());
  painter.save();
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  painter.setClipRect(area, Qt::IntersectClip);
  if (m_drawing)
    m_drawing->render(&painter, target);
  else
    painter.drawImage(target, m_image);
  painter.restore();
}

QIcon Picture::icon() const {
  return isNull() ? QIcon() : QIcon(new PictureIcon(*this));
}

Picture Pictures::picture(const QString& name) const {
  if (!m_loaded.contains(name)) {
    const Picture own(m_folder.filePath(name));
    m_loaded.insert(name, own.isNull() ? Picture(drawingFor(name)) : own);
  }
  return m_loaded.value(name);
}

}  // namespace vobrant
