/*
 * Draws a pedigree animal as a button and works out the sizes it needs. The size methods and
 * paintEvent measure with shared helpers, chiefly roomAt and placeHeight, so that the height asked
 * for agrees with what is painted; a change to the layout has to be made on both sides. setAnimal
 * supplies the name and code that they read.
 */
#include "cards/view/tree_box.h"

#include "ui/text_painter.h"
#include "ui/theme.h"

#include <QKeyEvent>
#include <QtMath>

namespace vobrant::cards {
namespace {

constexpr QColor sireTint{0xe8, 0xef, 0xf6};
constexpr QColor cowTint{0xf9, 0xf1, 0xe4};
constexpr int padding = 10;

}  // namespace

TreeBox::TreeBox(const QString& name, Kind kind, QString place, bool showsCode, QWidget* parent)
    : QAbstractButton(parent), m_kind(kind), m_place(std::move(place)), m_showsCode(showsCode) {
  setObjectName(name);
  // Makes Qt repaint when the mouse enters or leaves, which the underMouse() test in paintEvent
  // relies on.
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(kind == Kind::subject ? Qt::NoFocus : Qt::TabFocus);
  setCursor(kind == Kind::subject ? Qt::ForbiddenCursor : Qt::ArrowCursor);
}

void TreeBox::setAnimal(const QString& name, const QString& code) {
  m_code = m_showsCode ? code : QString();
  // setText derives a shortcut from an "&", so the shortcut can only be cleared after it.
  setText(name);
  setShortcut({});  // An "&" in a name marks no access key.
  setAccessibleName((m_place + ' ' + name).trimmed());
  // setText ignores an unchanged name, yet the code may differ, so a repaint is asked for here.
  update();
}

QFont TreeBox::nameFont() const {
  QFont larger = font();
  larger.setWeight(QFont::DemiBold);
  larger.setPixelSize(theme::scaled(this, m_kind == Kind::subject ? 17 : m_kind == Kind::sire ? 15 : 14));
  return larger;
}

int TreeBox::smallestNameSize() const {
  return std::max(theme::smallestFontSize, theme::scaled(this, 10));
}

int TreeBox::leastWidth() const {
  QFont smallest = nameFont();
  smallest.setPixelSize(smallestNameSize());
  const double name = QFontMetricsF(smallest).horizontalAdvance(text());
  // With an inset of 10, a name 80.2 wide over a narrower code gives 81 + 1 + 20 = 102.
  return qCeil(std::max(name, QFontMetricsF(font()).horizontalAdvance(m_code))) + 1 + 2 * theme::scaled(this, padding);
}

QSize TreeBox::sizeHint() const {
  const int width = std::max(fontMetrics().horizontalAdvance(text()), fontMetrics().horizontalAdvance(m_place)) +
                    2 * theme::scaled(this, padding);
  return {width, heightForWidth(width)};
}

QRect TreeBox::roomAt(int width, int height) const {
  const int inset = theme::scaled(this, padding);
  return QRect(0, 0, width, height).adjusted(inset, inset * 2 / 3, -inset, -inset * 2 / 3);
}

int TreeBox::placeHeight(int roomWidth) const {
  if (m_place.isEmpty())
    return 0;
  // A box narrower than its insets would give a negative room, hence the floor of 1.
  return fontMetrics().boundingRect(QRect(0, 0, std::max(1, roomWidth), 0), Qt::TextWordWrap, m_place).height();
}

int TreeBox::heightForWidth(int width) const {
  // The last term holds the name and both vertical insets: at a scale of 1, 36 less twice 6 leaves
  // 24 for the name.
  return placeHeight(roomAt(width, 0).width()) + (m_showsCode ? fontMetrics().height() : 0) + theme::scaled(this, 36);
}

void TreeBox::paintEvent(QPaintEvent* /*event*/) {
  const bool isSubject = m_kind == Kind::subject;
  const bool isPointedAt = !isSubject && (underMouse() || hasFocus());
  const QColor fill = isSubject ? theme::accent : m_kind == Kind::sire ? sireTint : cowTint;
  TextPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(isPointedAt ? QPen(theme::accent, 2) : QPen(fill.darker(118), 1));
  painter.setBrush(isDown() && !isSubject ? fill.darker(106) : fill);
  const int corner = theme::scaled(this, 7);
  // A 2-pixel pen reaches one pixel beyond its path, so the outline runs one pixel inside the box.
  painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), corner, corner);

  QRect room = roomAt(width(), height());
  const int codeHeight = m_showsCode ? fontMetrics().height() : 0;
  painter.setPen(isSubject ? theme::accentTint : theme::mutedInk);
  const int place = placeHeight(room.width());
  if (place > 0) {
    const int nameHeight = QFontMetrics(nameFont()).height();
    painter.drawFitted(room.adjusted(0, 0, 0, -codeHeight - nameHeight), Qt::AlignTop | Qt::TextWordWrap, m_place);
  }
  if (m_showsCode)
    painter.drawFitted(room, Qt::AlignBottom, m_code);
  room.adjust(0, place, 0, -codeHeight);

  // A long name is set smaller before any of it is dropped.
  QFont font = nameFont();
  // elidedText returns the text unchanged when it fits. The font drops one pixel at a time and
  // stops at the floor even if the name is still too wide.
  while (font.pixelSize() > smallestNameSize() &&
         QFontMetrics(font).elidedText(text(), Qt::ElideRight, room.width()) != text())
    font.setPixelSize(font.pixelSize() - 1);
  painter.setFont(font);
  painter.setPen(isSubject ? theme::panel : theme::ink);
  painter.drawFitted(room, Qt::AlignVCenter, text());
}

// The base class handles Space; Return and Enter are added here.
void TreeBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
    click();
  else
    QAbstractButton::keyPressEvent(event);
}

}  // namespace vobrant::cards
