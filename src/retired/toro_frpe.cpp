/*
 * Describes a pedigree card in data and opens it on the caller's view, with the navigation hidden.
 * The first page joins a strip of career facts to the pedigree tree, whose popups are adapted from
 * the common ancestor popups: cows keep theirs without captions, and bulls all share one plain
 * popup.
 */
#include "retired/toro_frpe.h"

#include "cards/ancestor_popups.h"
#include "cards/view/card_screen.h"

namespace vobrant::cards {
namespace {

// Works on its own copy, so the caller has to assign the result.
Popup withoutCaptions(Popup popup) {
  for (Strip& strip : popup.strips) {
    strip.title = {};
    for (Fact& fact : strip.facts)
      fact.label = {};
  }
  return popup;
}

std::map<Relative, Popup> popups() {
  const PopupStyle style{
      .scores = {{{}, "punti", unlessZero("99")}, {{}, "ag"}, {{}, "cl"}, {{}, "cc"}, {{}, "am"}},
      .noDam = {},
      .noGranddam = {},
  };
  const Popup sire{.name = Figure("nome_sog_c"), .strips = {{.facts = {{{}, "orig_p"}, {fixed("PFT"), "ilqm"}}}}};
  // The common set decides which relatives have a popup; the loop replaces contents and adds or
  // removes none.
  auto popups = ancestorPopups(style);
  for (auto& [relative, popup] : popups)
    popup = kinOf(relative).isCow() ? withoutCaptions(popup) : sire;
  return popups;
}

Card description() {
  const Strip career{.facts = {
                         {fixed("Stato"), "stato"},
                         {fixed("Vivo/Morto"), "vm"},
                         {fixed("Disp.Seme"), "disp_seme"},
                         {fixed("Attivo"), "attivo"},
                         {fixed("Usc.Centro Genetico"), "data_ucg"},
                         {fixed("Aut.Prova Progenie"), "data_app"},
                         {fixed("Attesa Valutazione"), "data_av"},
                         {fixed("1^ Prova Ufficiale"), "data_1pu"},
                     }};
  const Pedigree tree{.sireLists = {List::frpr}, .showsCodes = true, .popups = popups()};
  // Only "p1" has contents, with the strip and the tree at shares of 1 to 9. The other three pages
  // are given just a title.
  return {
      .name = "toro_frpe",
      .list = List::frpe,
      .header = {.facts = {{{}, "centro_fa"}, {fixed("Data di Nascita"), "nascita"}}},
      .pages = {{"p1", fixed("Genealogia"), Column{{{career, 1}, {tree, 9}}}},
                {"p2", fixed("Page2")},
                {"p3", fixed("Page3")},
                {"p4", fixed("Page4")}},
      .canHideNavigation = true,
  };
}

}  // namespace

std::unique_ptr<Screen> toro_frpe(Shell& shell, VistaLista& view) {
  return std::make_unique<CardScreen>(shell, description(), view, Navigation::hidden, "Form1");
}

}  // namespace vobrant::cards
