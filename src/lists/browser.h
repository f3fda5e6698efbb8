#pragma once

#include "lists/browsing.h"
#include "lists/list_opener.h"
#include "ui/screen.h"

class QComboBox;

namespace vobrant {

class BullGrid;

/// The screen of a bull list: it shows a Browsing and hands it the user's clicks.
class Browser : public Screen {
  Q_OBJECT

public:
  Browser(Shell& shell, ListOpener& opener, BrowserProfile profile, ListMemory& memory);

protected:
  void activated() override;

  VistaLista& view() { return m_browsing.view(); }
  /// A button above the grid, beside the orders.
  QPushButton* addSwitch(const QString& name, const QString& caption, Action action);
  /// What follows a screen that leaves the view anywhere: the first bull becomes current.
  Then thenFirstBull();
  virtual void openCustomIndex();

private:
  QWidget* makeOrders();
  QComboBox* makeOrderList(const QString& name, const QStringList& rows, void (Browsing::*choose)(int));
  void addSwitches();
  QLayout* makeTools();
  QPushButton* makeTool(const Tool& tool, Action action);

  /// Runs a step of the browsing, shows how things stand whether or not it failed, and gives the grid the focus.
  void apply(const Action& step);
  void refresh();
  void followSubsetButton(const QString& name);
  void findByShortName();
  void findByPart(const QString& field, const QString& typed);
  void openCard();
  void openFilter();
  void openPrint();

  ListOpener& m_opener;
  Browsing m_browsing;
  BullGrid* m_grid;
  QHBoxLayout* m_switches = new QHBoxLayout;
  QWidget* m_orders = nullptr;
  QComboBox* m_sortOrders = nullptr;
  QComboBox* m_customOrders = nullptr;
  std::map<QString, QPushButton*> m_subsetButtons;
};

}  // namespace vobrant
