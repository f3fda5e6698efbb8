#pragma once

#include "data/saved_sets.h"
#include "lists/chosen_rows.h"
#include "ui/shell.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vobrant {

/// Keeps the chosen rows of a dialog under a title: the chooser `saved`, the box `title`, and the buttons `i01` (save)
/// and `i02` (delete). Both need a title, and delete also a set to act on: it never asks about a set that is not there.
class SavedSetBar : public QWidget {
  Q_OBJECT

public:
  struct Rules {
    QString saveTip;
    QString deleteTip;
    QString untitled;  ///< Said when a save finds no title.
    QString question;  ///< Asked before a deletion, followed by the title.
    QString refusal;   ///< Told when a delivered set may not be deleted.
    bool deletesDelivered = false;
    /// Until a set is chosen or saved, delete acts on the first one rather than on none.
    bool startsAtFirstSet = false;
    int firstNumber = 1;
  };

  /// The chosen rows have the layout `tables.rows`.
  SavedSetBar(Shell& shell, const SavedSetTables& tables, ChosenRows& rows, Rules rules);

  QString title() const;

Q_SIGNALS:
  /// The title box is empty by now; the chosen rows are as they were.
  void deleted();

private:
  void offer();
  /// The set that delete acts on, if any.
  std::optional<SavedSet> target() const;
  void enableButtons();
  void load(const SavedSet& set);
  /// Tells that another copy has deleted the set, which is then offered no more.
  [[noreturn]] void forget(const SavedSet& set);
  void save();
  void remove();

  Desktop& m_desktop;
  SavedSets m_sets;
  ChosenRows& m_rows;
  Rules m_rules;
  std::vector<SavedSet> m_offered;
  std::optional<SavedSet> m_current;  ///< The set last chosen or saved.
  QComboBox* m_chooser;
  QLineEdit* m_title;
  QPushButton* m_save = nullptr;
  QPushButton* m_delete = nullptr;
};

}  // namespace vobrant
