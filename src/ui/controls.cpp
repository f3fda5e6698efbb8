/*
 * Builds the widgets and layouts of the screens, giving the named ones their object name and theme
 * role in one place. Texts from outside are kept from being read as markup or as access keys by
 * accident.
 */
#include "ui/controls.h"

#include "ui/text_painter.h"

#include <QPainter>
#include <QTextDocument>
#include <QValidator>

namespace vobrant {
namespace {

// Refuses nothing: validate() rewrites the text through its reference and the line edit takes over
// the result, for typed and pasted text alike.
class Capitals : public QValidator {
public:
  using QValidator::QValidator;

  // Letter by letter, so that "ß" stays one character and the cursor keeps its place.
  State validate(QString& text, int& /*cursor*/) const override {
    for (QChar& character : text)
      character = character.toUpper();
    return Acceptable;
  }
};

// Adds the items in order; the box takes over the layouts, and widgets get their parent once the
// box is set on one.
template <typename Box>
Box* filled(Box* box, std::initializer_list<Item> items) {
  for (const Item& item : items) {
    if (const auto* widget = std::get_if<QWidget*>(&item.content))
      box->addWidget(*widget, item.stretch);
    else if (const auto* layout = std::get_if<QLayout*>(&item.content))
      box->addLayout(*layout, item.stretch);
    else
      box->addStretch(item.stretch);
  }
  return box;
}

template <typename Widget>
Widget* named(Widget* widget, const QString& name, Role role) {
  widget->setObjectName(name);
  theme::setRole(widget, role);
  return widget;
}

}  // namespace

QLabel* makeLabel(const QString& name, const QString& text, Role role) {
  auto* label = named(new QLabel, name, role);
  // Set before the text, so that the label never tries to detect markup in it.
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  return label;
}

QPushButton* makeButton(const QString& name, const QString& caption, Role role) {
  auto* button = named(new QPushButton(buttonText(caption)), name, role);
  button->setAutoDefault(true);
  return button;
}

QLineEdit* makeCapitalsBox(const QString& name, int maxLength) {
  auto* box = named(new QLineEdit, name, Role::plain);
  box->setValidator(new Capitals(box));
  // With 0 the line edit keeps its own default limit.
  if (maxLength > 0)
    box->setMaxLength(maxLength);
  return box;
}

QString buttonText(QString caption) {
  // The order matters: doubling first protects written ampersands, and the access mark then adds a
  // single one. "A & \<B" becomes "A && &B"; the other way round the key would be lost.
  return caption.replace("&", "&&").replace("\\<", "&");
}

void setTip(QWidget* widget, const QString& tip) {
  // Qt guesses whether a tooltip is markup. A text that it would take for markup is escaped and
  // wrapped, so the tags show as written; others pass unchanged.
  widget->setToolTip(Qt::mightBeRichText(tip) ? "<qt>" + tip.toHtmlEscaped() + "</qt>" : tip);
  // Looks at the button's present text, so a caption has to be set before its tooltip, as
  // carica_etichette() does.
  if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->text().isEmpty() && !tip.isEmpty())
    button->setAccessibleName(tip);
}

ElidedLabel::ElidedLabel(const QString& name, Role role) {
  named(this, name, role)->setTextFormat(Qt::PlainText);
}

// A minimum width of 0 lets a layout squeeze the label below the width of its text; paintEvent()
// then fits the text to what is left.
QSize ElidedLabel::minimumSizeHint() const {
  return {0, QLabel::minimumSizeHint().height()};
}

// Replaces QLabel's own painting, so the frame and the text colour have to be handled here.
void ElidedLabel::paintEvent(QPaintEvent* /*event*/) {
  TextPainter painter(this);
  drawFrame(&painter);
  painter.setPen(palette().color(foregroundRole()));
  painter.drawFitted(contentsRect().adjusted(0, 0, 1, 0), static_cast<int>(alignment()), text());
}

QHBoxLayout* row(std::initializer_list<Item> items) {
  return filled(new QHBoxLayout, items);
}

QVBoxLayout* column(std::initializer_list<Item> items) {
  return filled(new QVBoxLayout, items);
}

QFrame* makePanel(QLayout* content) {
  auto* panel = named(new QFrame, {}, Role::panel);
  panel->setLayout(content);
  return panel;
}

QFrame* makeRule() {
  return named(new QFrame, {}, Role::rule);
}

}  // namespace vobrant
