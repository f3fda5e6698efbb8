/*
 * Builds a caption bar over a body that derived screens fill, and sends button clicks through the
 * guarded attempt. Geometry and deletion are left to the stack, whose hidden child the screen is
 * from construction: a drag only changes the offset from the centre, and the stack turns that into
 * a position.
 */
#include "ui/screen.h"

#include "ui/controls.h"

#include <QBoxLayout>
#include <QMouseEvent>

namespace vobrant {

Screen::Screen(Shell& shell, const QString& name, Kind kind)
    : m_shell(shell), m_kind(kind), m_caption(new ElidedLabel("screenCaption", Role::captionBar)) {
  setObjectName(name);
  setProperty("floating", kind != Kind::page);
  // Otherwise a press that nothing here handles would travel on to the parent widget.
  setAttribute(Qt::WA_NoMousePropagation);
  // Within the window from the start, so that it knows the theme's scale while it is being built.
  setParent(&shell.screens);
  hide();

  auto* content = new QFrame;
  content->setObjectName("screenBody");
  m_body = new QVBoxLayout(content);
  auto* frame = new QVBoxLayout(this);
  frame->setSpacing(0);
  frame->addWidget(m_caption);
  frame->addWidget(content, 1);

  m_caption->setVisible(kind == Kind::floating);
  if (kind == Kind::floating) {
    m_caption->setCursor(Qt::SizeAllCursor);
    m_caption->installEventFilter(this);
  }
}

QString Screen::caption() const {
  return m_caption->text();
}

void Screen::setCaption(const QString& caption) {
  m_caption->setText(caption);
  // A floating screen keeps its bar even when blank, because the bar is the only handle by which
  // it can be moved.
  m_caption->setVisible(m_kind == Kind::floating || !caption.trimmed().isEmpty());
  setAccessibleName(caption);
}

void Screen::stepAside() {
  // Hiding alone would not last: the stack shows the screen again at its next arranging unless
  // this flag is set. The stack clears the flag once no modal screen lies above.
  m_isAside = true;
  hide();
}

QSize Screen::sizeHint() const {
  return QFrame::sizeHint().expandedTo(m_designSize * theme::scaleOf(this));
}

void Screen::onClick(QAbstractButton* button, Action action) {
  connect(button, &QAbstractButton::clicked, this, [this, action = std::move(action)] { attempt(action); });
}

QPushButton* Screen::pictureButton(const QString& name, const QString& picture, const QString& tip, Action action) {
  QPushButton* button = makeButton(name);
  button->setIcon(m_shell.pictures.icon(picture));
  setTip(button, tip);
  onClick(button, std::move(action));
  return button;
}

QPushButton* Screen::exitButton(const QString& name, const QString& tip) {
  return pictureButton(name, "porta.bmp",
                       tip.isEmpty() ? workspace().generalDictionary().tip("titoloo01", "Esci") : tip,
                       [this] { dismiss(); });
}

bool Screen::eventFilter(QObject* watched, QEvent* event) {
  const bool pressed = event->type() == QEvent::MouseButtonPress;
  if (watched != m_caption || !(pressed || event->type() == QEvent::MouseMove))
    return QFrame::eventFilter(watched, event);
  const QPoint place = static_cast<QMouseEvent*>(event)->position().toPoint();
  if (pressed) {
    m_grip = place;
    raise();
  } else {
    // The mouse position is relative to the caption, which moves along, so its distance from the
    // grip is the step still to make. With the centre at x 500, the grip at 10, the mouse at 30
    // and the stack's centre at 400, the offset becomes 120.
    m_offset = geometry().center() + place - m_grip - parentWidget()->rect().center();
    m_shell.screens.place(*this);
  }
  return true;
}

bool Screen::event(QEvent* event) {
  // No layout manages the screen itself, so it must be placed anew when its content asks for
  // another size.
  if (event->type() == QEvent::LayoutRequest)
    m_shell.screens.place(*this);
  return QFrame::event(event);
}

}  // namespace vobrant
