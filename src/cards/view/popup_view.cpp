#include "cards/view/popup_view.h"

#include "cards/view/table_view.h"
#include "ui/controls.h"

namespace vobrant::cards {
namespace {

/// A figure without a label that opens a titled strip, such as its date, stands beside the title.
QLayout* makeSection(Strip strip, int gap, Binder& binder) {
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
  section->addLayout(makeFacts(strip.facts, binder, gap));
  return section;
}

}  // namespace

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

  QHBoxLayout* head = row({title, Stretch{}, code});
  head->setSpacing(theme::spacing);
  QVBoxLayout* lines = column({head});
  lines->setSpacing(theme::scaled(parent, 4));
  for (const Strip& strip : popup.strips)
    lines->addLayout(makeSection(strip, theme::scaled(parent, 16), binder));
  setLayout(lines);
  binder.show(ancestor);
}

void PopupView::mousePressEvent(QMouseEvent* /*event*/) {
  hide();
}

}  // namespace vobrant::cards
