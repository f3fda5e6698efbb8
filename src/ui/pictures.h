#pragma once

#include <QDir>
#include <QHash>
#include <QIcon>
#include <QImage>

#include <memory>

class QSvgRenderer;

namespace vobrant {

/// A drawing or a photograph that can be painted at any size. Cheap to copy.
class Picture {
public:
  Picture() = default;
  /// Null when the file holds no picture.
  explicit Picture(const QString& path);

  bool isNull() const { return size().isEmpty(); }
  QSizeF size() const;

  /// Centred in the area: whole when it keeps its aspect ratio, covering the area when it does so by expanding.
  void paint(QPainter& painter, const QRectF& area, Qt::AspectRatioMode mode = Qt::KeepAspectRatio) const;
  QIcon icon() const;

private:
  std::shared_ptr<QSvgRenderer> m_drawing;
  QImage m_image;
};

/// Finds pictures by names such as "porta.bmp": the working folder's file of that name, or else our own drawing of the
/// same stem.
class Pictures {
public:
  explicit Pictures(const QString& workingFolder) : m_folder(workingFolder) {}

  Picture picture(const QString& name) const;
  QIcon icon(const QString& name) const { return picture(name).icon(); }

private:
  QDir m_folder;
  mutable QHash<QString, Picture> m_loaded;
};

}  // namespace vobrant
