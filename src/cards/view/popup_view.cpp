#include "cards/view/popup_view.h"

#include "cards/view/table_view.h"
#include "ui/controls.h"

namespace vobrant::cards {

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
  QVBoxLayout* lines = column({head, makeRule()});
  lines->setSpacing(2);
  for (const Strip& strip : popup.strips) {
    if (!strip.title.text(ancestor.texts()).isEmpty())
      lines->addWidget(binder.makeLabel(strip.title, Role::heading));
    lines->addLayout(makeFacts(strip.facts, binder));
  }
  setLayout(lines);
  binder.show(ancestor);
}

void PopupView::mousePressEvent(QMouseEvent* /*event*/) {
  hide();
}

}  // namespace vobrant::cards
