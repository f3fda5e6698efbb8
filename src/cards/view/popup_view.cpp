#include "cards/view/popup_view.h"

#include "cards/view/table_view.h"
#include "ui/controls.h"

#include <QEvent>
#include <QGridLayout>

namespace vobrant::cards {
namespace {

/// A figure without a label that opens a titled strip, such as its date, stands beside the title.
QLayout* makeSection(Strip strip, int gap, Binder& binder, QGridLayout*& facts) {
  QVBoxLayout* section = column({makeRule()});
  section->setSpacing(3);
  if (!strip.title.text(binder.texts()).isEmpty()) {
    QHBoxLayout* head = row({binder.makeLabel(strip.title, Role::heading), Stretch{}});
    if (strip.facts.front().label.text(binder.texts()).isEmpty()) {
      head->addWidget(binder.makeFigure(strip.facts.front().figure, Role::plain));
      strip.facts.erase(strip.facts.begin());
    }
    section->addLayout(head);
  }
  facts = static_cast<QGridLayout*>(makeFacts(strip.facts, binder, gap));
  section->addLayout(facts);
  return section;
}

}  // namespace

PopupView::Section::Section(QGridLayout* grid) : grid(grid) {
  for (int place = 0; QLayoutItem* label = grid->itemAtPosition(1, place); ++place)
    facts.emplace_back(label->widget(), grid->itemAtPosition(2, place)->widget());
}

/// Its figures in as few lines as hold no more than `most` each, the lines as even as they can be.
void PopupView::Section::reflow(int most, int lineGap) {
  if (facts.empty())
    return;
  QGridLayout& grid = *this->grid;
  const int count = static_cast<int>(facts.size());
  const int lines = (count + most - 1) / most;
  const int across = (count + lines - 1) / lines;
  for (const auto& [label, figure] : facts) {
    grid.removeWidget(label);
    grid.removeWidget(figure);
  }
  for (int place = 0; place < grid.rowCount(); ++place) {
    grid.setRowStretch(place, 0);
    grid.setRowMinimumHeight(place, 0);
  }
  for (int place = 0; place < count; ++place) {
    const int line = 3 * (place / across);
    grid.addWidget(facts[place].first, 1 + line, place % across);
    grid.addWidget(facts[place].second, 2 + line, place % across);
  }
  for (int place = 0; place < grid.columnCount(); ++place)
    grid.setColumnStretch(place, place < across ? 1 : 0);
  for (int line = 1; line < lines; ++line)
    grid.setRowMinimumHeight(3 * line, lineGap);
  grid.setRowStretch(0, 1);
  grid.setRowStretch(3 * lines, 1);
}

PopupView::PopupView(Shell& shell, const Kin& kin, const Popup& popup, const Bull& ancestor, const QString& place,
                     const QString& name, QWidget* parent)
    : QFrame(parent) {
  setObjectName(kin.popup);
  setAccessibleName((place + ' ' + name).trimmed());
  theme::setRole(this, Role::popup);

  Binder binder(shell, ancestor.texts());
  QLabel* title = makeLabel("name", popup.name ? popup.name->show(ancestor).text : name, Role::strong);
  QLabel* code = makeLabel("code", popup.codeField.isEmpty() ? QString() : ancestor.text(popup.codeField), Role::muted);
  if (!kin.isCow())
    code->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  m_head = row({title, Stretch{}, code});
  m_head->setSpacing(theme::spacing);
  QVBoxLayout* lines = column({m_head});
  lines->setSpacing(theme::scaled(parent, 4));
  for (const Strip& strip : popup.strips) {
    QGridLayout* facts = nullptr;
    lines->addLayout(makeSection(strip, theme::scaled(parent, 10), binder, facts));
    m_sections.emplace_back(facts);
  }
  setLayout(lines);
  binder.show(ancestor);
}

std::vector<QSize> PopupView::sizes() {
  std::vector<QSize> sizes;
  const size_t shape = m_shape;
  m_isMeasuring = true;
  for (size_t each = 0; each < shapeCount; ++each) {
    setShape(each);
    sizes.push_back(sizeHint());
  }
  setShape(shape);
  m_isMeasuring = false;
  return sizes;
}

void PopupView::setShape(size_t shape) {
  // Where there is no room for a long line of figures, it is broken in two; where there is no room for the name beside
  // the code, the code goes under it.
  constexpr int fullLine = 1000, shortLine = 5;
  m_shape = shape;
  const bool isNarrow = shape % 2 == 1;
  m_head->setDirection(isNarrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
  m_head->setSpacing(isNarrow ? 0 : theme::spacing);
  // The gaps follow the size of type, which the window may change while the pop-up is open.
  layout()->setSpacing(theme::scaled(this, 4));
  for (Section& section : m_sections) {
    section.grid->setHorizontalSpacing(theme::scaled(this, 10));
    section.reflow(shape < 2 ? fullLine : shortLine, theme::scaled(this, 4));
  }
  for (QLayout* layout : findChildren<QLayout*>())
    layout->invalidate();
  layout()->invalidate();
}

bool PopupView::event(QEvent* event) {
  const bool handled = QFrame::event(event);
  if (event->type() == QEvent::LayoutRequest && isVisible() && !m_isMeasuring && sizeHint() != size())
    Q_EMIT resized();
  return handled;
}

void PopupView::mousePressEvent(QMouseEvent* /*event*/) {
  hide();
}

}  // namespace vobrant::cards
