/*
 * Paints one picture into whatever rectangle the layout gives the widget, so a new picture needs
 * only a repaint: the size hint comes from the design size and the window's scale.
 */
#include "ui/picture_view.h"

#include "ui/theme.h"

#include <QPainter>

namespace vobrant {

PictureView::PictureView(const QString& name, Picture picture, QSize designSize, Qt::AspectRatioMode mode)
    : m_picture(std::move(picture)), m_designSize(designSize), m_mode(mode) {
  setObjectName(name);
}

void PictureView::setPicture(Picture picture) {
  m_picture = std::move(picture);
  update();
}

QSize PictureView::sizeHint() const {
  return m_designSize * theme::scaleOf(this);
}

void PictureView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  m_picture.paint(painter, rect(), m_mode);
}

}  // namespace vobrant
