/*
 * Rebuilds two browsers and one trial window for the Bruna proven list out of the live profile and
 * the live ITE index. Both browsers start from the same stripped profile, get a trend column of
 * their own, and then receive two buttons whose conditions are copied from the live toggles. The
 * browser class keeps a reduced index and hands it to the index builder when the user asks for it.
 */
#include "retired/earlier_bruna_browsers.h"

#include "lists/bull_grid.h"
#include "lists/row_marks.h"
#include "selection/index_builder.h"

namespace vobrant {
namespace {

// A button's object name and tooltip, with the live toggle that supplies its condition and its
// caption.
struct Narrowing {
  QString name;
  QString tip;
  Toggle live;
};

Narrowing semenAvailable() {
  // Goes by position: this relies on the semen toggle being the last in the live profile, and the
  // next function on the importable one being the first.
  return {"Command1", "Tori con seme disponibile", brprBrowser().toggles.back()};
}

Narrowing withoutImportable() {
  return {"Command2", "Esclude Tori Importabili", brprBrowser().toggles.front()};
}

// Keeps the order that orderByValue gives and overrides only the width.
CustomOrder fixedWidthOrder(const CatalogueRow& row, const Layout& list, Language language) {
  CustomOrder custom = orderByValue(row, list, language);
  custom.width = row.record().text("tipo") == "N" ? 40 : 80;
  return custom;
}

CellIcon trendOrQuestionMark(const Record& bull) {
  return bull.number("g") == 0 ? CellIcon{"question.ico", "nessun dato pubblicazioni precedenti"} : trendIcon(bull);
}

// The trial had no tooltips, and no pictures yet for the two significant changes.
CellIcon trialIcon(const Record& bull) {
  const bool isSignificant = bull.number("g") == 60 || bull.number("g") == 70;
  // Takes the picture alone, which leaves the tooltip behind.
  return {isSignificant ? "exclem.ico" : trendOrQuestionMark(bull).picture};
}

/// Without its trend column.
BrowserProfile earlierProfile(const QString& name, const Database& database) {
  BrowserProfile p = brprBrowser();
  p.name = name;
  // Goes by position too: the first live column must be the trend column. Each caller then puts
  // its own in, at the front or after "n_ilq".
  p.columns.erase(p.columns.begin());
  p.drawsRowLines = true;
  // It is written only at moments when the whole list is in view.
  p.caption = [&database](const ListContext& context, const Formats& formats) {
    // Counts the stored list and not the view, so a filter does not change the figure. The
    // database is held by reference and must outlive the profile.
    return plainCaption({.cTitolo = context.cTitolo, .numerotori = database.count(bullLayout(List::brpr))}, formats);
  };
  p.sortedPositionWidth = 38;
  p.offersInStoredOrder = true;
  p.customOrder = fixedWidthOrder;
  p.customColumnAfter = "nome_sog_c";
  // The buttons do not suffer from this, since they read their toggles from a fresh live profile.
  p.toggles.clear();
  p.recountsAfterFilterDialog = false;
  p.cardPrinting.reset();
  p.customIndex = {"Command3", "quadrifoglio.bmp", fixedCaption("Calcolo ITE")};
  p.hasLegend = false;
  p.hidesUnderCard = false;
  return p;
}

/// The builder shows the columns that the earlier work table has.
CustomIndex earlierIte(const Field& legs, const Fields& last) {
  CustomIndex index = customIte();
  // This refers to the very table that is replaced next. The new one is complete before the
  // assignment, but afterwards the name stands for the new table.
  const Layout& live = index.workTable;
  index.workTable = {
      live.name(),
      live.only({"prog", "nome", "marca", "ilqm", "ilqm_c", "rank", "latte", "prot_k", "prot_p"}).fields() +
          Fields{number("igt_p", 5, 2), legs} + live.only({"long", "ind_cs", "ind_mu", "centro_fa"}).fields() + last};
  // A column without a field in the table would have nothing to show. With the live ITE this
  // removes "gr_kg", "gr_p" and "ic_mam".
  std::erase_if(index.columns, [&](const GridColumn& column) { return !index.workTable.has(column.field); });
  return index;
}

class EarlierBrowser : public Browser {
public:
  EarlierBrowser(Shell& shell, ListOpener& opener, BrowserProfile profile, ListMemory& memory, CustomIndex index)
      : Browser(shell, opener, std::move(profile), memory), m_opener(opener), m_index(std::move(index)) {}

  void addNarrowing(const Narrowing& button, const QString& caption) {
    setTip(addSwitch(button.name, caption, [this, button] { view().setFilter(button.live.keeps); }), button.tip);
  }

  // The caption is the only record of the state, so the two captions of a button must differ.
  void addToggle(const Narrowing& button, const QString& captionWhileOn) {
    const QString caption = button.live.caption.fallback;
    const auto press = [this, button, caption, captionWhileOn] {
      // Looked up at the press, because the button does not exist yet when this function object is
      // made.
      auto* pressed = findChild<QPushButton*>(button.name);
      const bool wasOn = pressed->text() == captionWhileOn;
      const auto before = view().mark();
      view().setFilter(wasOn ? Condition() : button.live.keeps);
      // Only switching off returns to the marked bull; when the filter is switched on, that bull
      // may not be in the view any more.
      if (wasOn && before)
        view().goTo(*before);
      pressed->setText(wasOn ? caption : captionWhileOn);
    };
    setTip(addSwitch(button.name, caption, press), button.tip);
  }

private:
  // Gives the builder the reduced index in place of the live one.
  void openCustomIndex() override {
    shell().screens.open(std::make_unique<IndexBuilder>(shell(), view(), m_opener, m_index), thenFirstBull());
  }

  ListOpener& m_opener;
  CustomIndex m_index;
};

class TrialGrid : public Screen {
public:
  explicit TrialGrid(Shell& shell) : Screen(shell, "prova_grafico", Kind::floating) {
    setCaption("Form1");
    setDesignSize({360, 480});
    m_view.define({});
    auto* grid = new BullGrid("Grid1", shell, m_view, workspace().dictionary(Breed::bruna));
    // The same field twice, as a picture and as the bare figure, so that each icon can be checked
    // against its number.
    grid->setColumns({iconColumn("g", trialIcon), {"g", fixedCaption("G")}, {"nome_sog_c", fixedCaption("Toro")}});
    body()->addWidget(grid);
  }

private:
  VistaLista m_view{workspace().database(), List::brpr};
};

}  // namespace

std::unique_ptr<Screen> brpr_old(Shell& shell, ListOpener& opener, ListMemory& memory) {
  BrowserProfile p = earlierProfile("brpr_old", shell.workspace.database());
  p.columns.insert(p.columns.begin(), {.field = "gradim2", .width = 28, .opensCard = false});
  p.focusesGridOnReturn = false;
  auto browser = std::make_unique<EarlierBrowser>(shell, opener, p, memory, earlierIte(chars("ind_ap", 5), {}));
  browser->addNarrowing(semenAvailable(), "Seme Disponibile");
  browser->addNarrowing(withoutImportable(), "Tori Importabili");
  return browser;
}

std::unique_ptr<Screen> brpr_i(Shell& shell, ListOpener& opener, ListMemory& memory) {
  BrowserProfile p = earlierProfile("brpr_i", shell.workspace.database());
  insertAfter(p.columns, "n_ilq", {iconColumn("g", trendOrQuestionMark)});
  auto browser = std::make_unique<EarlierBrowser>(shell, opener, p, memory,
                                                  earlierIte(number("piedi", 5, 2), {number("kg_protk", 5, 1)}));
  browser->addToggle(semenAvailable(), "Qualsiasi Disponibilità Seme");
  browser->addToggle(withoutImportable(), "Tutti i Tori");
  return browser;
}

std::unique_ptr<Screen> prova_grafico(Shell& shell) {
  return std::make_unique<TrialGrid>(shell);
}

}  // namespace vobrant
