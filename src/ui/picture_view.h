#pragma once

#include "ui/pictures.h"

#include <QWidget>

namespace vobrant {

/// Shows a picture as large as the layout allows, in its own proportions.
class PictureView : public QWidget {
  Q_OBJECT

public:
  /// `designSize` is the size that it asks of the layout, in design pixels.
  PictureView(const QString& name, Picture picture, QSize designSize, Qt::AspectRatioMode mode = Qt::KeepAspectRatio);

  void setPicture(Picture picture);
  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  Picture m_picture;
  QSize m_designSize;
  Qt::AspectRatioMode m_mode;
};

}  // namespace vobrant
