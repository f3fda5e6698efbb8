#pragma once

#include "cards/card_window.h"
#include "ui/shell.h"
#include "ui/theme.h"

class QLabel;

namespace vobrant::cards {

/// Ties widgets to the bull on the card: views register how they show one, and the card shows each bull to all.
class Binder {
public:
  using Update = std::function<void(const Bull&)>;
  using Open = std::function<void(const CardWindow&)>;

  Binder(Shell& shell, const Dictionary& texts, Open open = {});

  Shell& shell() const { return m_shell; }
  const Dictionary& texts() const { return m_texts; }

  QLabel* makeLabel(const Label& label, theme::Role role) const;
  QLabel* makeFigure(const Figure& figure, theme::Role role = theme::Role::strong);
  /// Without a rule the widget is always shown.
  void showOnlyWhen(QWidget* widget, const FromBull<bool>& isShown);
  void onBull(Update update) { m_updates.push_back(std::move(update)); }

  void show(const Bull& bull);

  /// Runs a reaction to the user on the bull shown; a Failure becomes a stop box.
  void react(const Update& reaction) const;
  void open(const Opens& opens) const;

private:
  Shell& m_shell;
  const Dictionary& m_texts;
  Open m_open;
  std::vector<Update> m_updates;
  std::optional<Bull> m_bull;
};

void setInk(QWidget& widget, const QColor& ink);

}  // namespace vobrant::cards
