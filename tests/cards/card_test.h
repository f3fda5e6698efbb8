#pragma once

#include "cards/all_cards.h"
#include "cards/card_report.h"
#include "support/program_test.h"

#include <QTabWidget>

namespace vobrant::cards {

/// A test that opens cards as a browser would, on a view of its own.
class CardTest : public ProgramTest {
protected:
  void TearDown() override {
    goHome();
    ProgramTest::TearDown();
  }

  /// On the first bull of the view.
  void openCard(List list, VistaLista::Definition definition = {}, Navigation navigation = Navigation::shown) {
    goHome();
    m_view.emplace(database(), list);
    m_view->define(std::move(definition));
    application().wiring().openCard(*m_view, navigation, {});
    settle();
  }

  VistaLista& view() { return *m_view; }
  QTabWidget& pages() { return control<QTabWidget>("pf"); }

  void showPage(const QString& name) {
    pages().setCurrentWidget(&control(name));
    settle();
  }

  /// Presses the first, previous, next or last arrow, by its place from 0.
  void navigate(int arrow) { click(control("cb").findChildren<QWidget*>().at(arrow)->objectName()); }
  void next() { navigate(2); }

  /// The text of a control, sought on the page in front before the rest of the card.
  QString shown(const QString& name) {
    const auto* found = pages().currentWidget()->findChild<QWidget*>(name);
    return found ? found->property("text").toString() : text(name);
  }

  /// The text of a control within a page or pop-up, for names that a card has more than once.
  QString textIn(const QString& container, const QString& name) {
    const auto* found = control(container).findChild<QWidget*>(name);
    return found ? found->property("text").toString() : "no " + name + " in " + container;
  }

  void addDeviations(Breed breed, const char* row, double milk, double fat, double protein) {
    database().insert(
        Record(deviationLayout(breed), {{"trk", row}, {"latte", milk}, {"grasso", fat}, {"proteine", protein}}));
  }

  /// What the report of the list's card reads about a bull who has these fields.
  ReportValues valuesOf(List list, const Assignments& fields) {
    const CardSources sources(workspace(), list);
    return cardValues(cardOf(list), Bull::of(sources, Record(bullLayout(list), fields)));
  }

private:
  std::optional<VistaLista> m_view;
};

}  // namespace vobrant::cards
