/*
 * Saves, loads and deletes titled sets of a dialog's chosen rows. `offer` rereads the stored sets
 * into `m_offered` and the chooser, whose places match one to one. `m_current` remembers the set
 * in hand, and the buttons follow it and the title. What the user starts runs inside
 * `m_desktop.attempt`, and the failure thrown by `forget` cuts it short.
 */
#include "lists/saved_set_bar.h"

#include "base/failure.h"
#include "ui/controls.h"

#include <QComboBox>

namespace vobrant {

SavedSetBar::SavedSetBar(Shell& shell, const SavedSetTables& tables, ChosenRows& rows, Rules rules)
    : m_desktop(shell.desktop),
      m_sets(shell.workspace.database(), tables),
      m_rows(rows),
      m_rules(std::move(rules)),
      m_chooser(new QComboBox),
      m_title(makeCapitalsBox("title")) {
  const auto button = [&](const QString& name, const QString& picture, const QString& tip, void (SavedSetBar::*act)()) {
    QPushButton* made = makeButton(name);
    made->setIcon(shell.pictures.icon(picture));
    made->setEnabled(false);
    setTip(made, tip);
    connect(made, &QPushButton::clicked, this, [this, act] { m_desktop.attempt([&] { (this->*act)(); }); });
    return made;
  };
  m_save = button("i01", "salva.bmp", m_rules.saveTip, &SavedSetBar::save);
  m_delete = button("i02", "cancella.bmp", m_rules.deleteTip, &SavedSetBar::remove);
  setLayout(row({{m_chooser, 1}, {m_title, 1}, m_save, m_delete}));
  // Connected only once both buttons exist, since `enableButtons` uses them.
  connect(m_title, &QLineEdit::textChanged, this, &SavedSetBar::enableButtons);

  const Dictionary texts = shell.workspace.generalDictionary();
  m_chooser->setObjectName("saved");
  m_chooser->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  m_chooser->setPlaceholderText(texts.text("salvatio01", "Salvati"));
  m_chooser->setAccessibleName(m_chooser->placeholderText());
  m_title->setPlaceholderText(texts.text("salvatio02", "Titolo"));
  m_title->setAccessibleName(m_title->placeholderText());
  m_title->setMaxLength(tables.heads.field("titolo").width);
  // `activated` comes only from a choice by the user, so refilling the chooser loads nothing. The
  // set is copied because `forget` calls `offer`, which replaces `m_offered` while the set is
  // still in use.
  connect(m_chooser, &QComboBox::activated, this,
          [this](int place) { m_desktop.attempt([this, chosen = m_offered.at(place)] { load(chosen); }); });
  offer();
}

QString SavedSetBar::title() const {
  return m_title->text();
}

void SavedSetBar::offer() {
  m_offered = m_sets.heads();
  m_chooser->clear();
  for (const SavedSet& set : m_offered) {
    m_chooser->addItem(set.titolo);
    if (set == m_current)
      m_chooser->setCurrentIndex(m_chooser->count() - 1);
  }
  enableButtons();
}

std::optional<SavedSet> SavedSetBar::target() const {
  if (m_current || !m_rules.startsAtFirstSet || m_offered.empty())
    return m_current;
  return m_offered.front();
}

void SavedSetBar::enableButtons() {
  const bool titled = !title().trimmed().isEmpty();
  m_save->setEnabled(titled);
  m_delete->setEnabled(titled && target());
}

void SavedSetBar::load(const SavedSet& set) {
  std::vector<Record> rows = m_sets.rowsOf(set);
  // Asked after the rows are read, so that rows missing through a deletion are not taken for the
  // set's own. `forget` throws, so the title and the chosen rows stay as they were.
  if (!m_sets.isStored(set))
    forget(set);
  m_current = set;
  m_title->setText(set.titolo);
  enableButtons();
  m_rows.setRows(std::move(rows));
  m_rows.setFocus();
}

void SavedSetBar::forget(const SavedSet& set) {
  if (m_current == set)
    m_current.reset();
  offer();
  throw Failure(QString("\"%1\" è stato cancellato da un altro utente").arg(set.titolo));
}

void SavedSetBar::save() {
  if (title().trimmed().isEmpty()) {
    m_desktop.say(m_rules.untitled);
    return;
  }
  m_current = m_sets.save(title(), m_rows.rows(), m_rules.firstNumber);
  offer();
}

void SavedSetBar::remove() {
  const std::optional<SavedSet> set = target();
  if (!set || !m_desktop.confirm(m_rules.question + set->titolo))
    return;
  if (!set->del && !m_rules.deletesDelivered) {
    m_desktop.inform(m_rules.refusal);
    return;
  }
  if (!m_sets.remove(*set))
    forget(*set);
  m_current.reset();
  m_title->setFocus();
  // Emptying the title disables both buttons at once through `textChanged`; `offer` then takes the
  // deleted set out of the chooser.
  m_title->clear();
  offer();
  Q_EMIT deleted();
}

}  // namespace vobrant
