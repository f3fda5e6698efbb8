/*
 * Collects update functions from widgets and runs them, in the order they were registered, for
 * each bull that is shown. The binder keeps its own copy of that bull, and reactions to the user
 * work on this copy, so show must run before the first of them.
 */
#include "cards/view/binder.h"

#include "ui/controls.h"

namespace vobrant::cards {
namespace {

/// Touches only what differs, since each change costs a layout or a repaint.
void present(QLabel& label, const Shown& before, const Shown& now) {
  label.setText(now.text);
  if (now.fill != before.fill)
    label.setStyleSheet(now.fill.isValid() ? "QLabel { border: 1px solid silver; background: " + now.fill.name() + " }"
                                           : QString());
  if (now.ink != before.ink)
    setInk(label, now.ink);
  if (now.isBold != before.isBold) {
    // Only the weight is set, so family and size still come from the parent widget.
    QFont weight;
    weight.setBold(now.isBold);
    label.setFont(weight);
  }
}

}  // namespace

Binder::Binder(Shell& shell, const Dictionary& texts, Open open)
    : m_shell(shell), m_texts(texts), m_open(std::move(open)) {}

QLabel* Binder::makeLabel(const Label& label, Role role) const {
  QLabel* widget = vobrant::makeLabel(label.name, label.text(m_texts), role);
  setTip(widget, label.tip(m_texts));
  return widget;
}

QLabel* Binder::makeFigure(const Figure& figure, Role role) {
  QLabel* widget = vobrant::makeLabel(figure.name, {}, figure.isProminent ? Role::figure : role);
  widget->setAlignment(figure.alignment | Qt::AlignVCenter);
  // The closure keeps what its label last showed; the empty Shown it starts with stands for the
  // fresh label.
  onBull([widget, show = figure.show, before = Shown{}](const Bull& bull) mutable {
    const Shown now = show(bull);
    present(*widget, before, now);
    before = now;
  });
  return widget;
}

void Binder::showOnlyWhen(QWidget* widget, const FromBull<bool>& isShown) {
  if (isShown)
    onBull([widget, isShown](const Bull& bull) { widget->setVisible(isShown(bull)); });
}

void Binder::show(const Bull& bull) {
  m_bull.emplace(bull);
  for (const Update& update : m_updates)
    update(bull);
}

void Binder::react(const Update& reaction) const {
  // value() throws while no bull has been shown, so it is read inside attempt.
  m_shell.desktop.attempt([&] { reaction(m_bull.value()); });
}

void Binder::open(const Opens& opens) const {
  react([&](const Bull& bull) { m_open(opens(bull)); });
}

void setInk(QWidget& widget, const QColor& ink) {
  // An invalid ink leaves the palette empty, so the widget takes its colours from its parent
  // again.
  QPalette palette;
  if (ink.isValid())
    palette.setColor(QPalette::WindowText, ink);
  widget.setPalette(palette);
}

}  // namespace vobrant::cards
