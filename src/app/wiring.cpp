/*
 * Builds the screens behind the list buttons and hands them to the shell to open. Several of them
 * receive this object as their ListOpener and so come back here to open the next one. A view is
 * passed on by reference and must outlive the screen that works on it, while `then` goes along to
 * the shell with the new screen.
 */
#include "app/wiring.h"

#include "app/search_screen.h"
#include "cards/all_cards.h"
#include "cards/view/card_screen.h"
#include "import/import_screen.h"
#include "lists/browser.h"
#include "printing/card_lists/check_list.h"
#include "printing/print_dialog.h"
#include "selection/filter_dialog.h"
#include "selection/index_builder.h"

namespace vobrant {

void Wiring::openImport() {
  openImportScreen(m_shell, [this](Breed renewed) {
    // What was remembered about these lists belongs to the data before the import, so their
    // browsers start afresh.
    for (List list : listsOf(renewed))
      m_memories[list] = {};
  });
}

void Wiring::openBrowser(List list) {
  const GenomicMode mode = m_shell.workspace.config().genomica;
  // The first opening of a list creates its empty memory here. A std::map keeps its entries in
  // place when others are added, so a reference to one stays valid.
  m_shell.screens.open(std::make_unique<Browser>(m_shell, *this, browserProfile(list, mode), m_memories[list]));
}

void Wiring::openSearch() {
  const std::optional<List> current = m_shell.workspace.config().razza;
  // Without a current list, or for a breed that has no search profile, nothing opens.
  if (const auto profile = current ? searchProfile(breedOf(*current)) : std::nullopt)
    openSearchScreen(m_shell, *this, *profile);
}

void Wiring::openCard(VistaLista& view, Navigation navigation, Then then) {
  m_shell.screens.open(
      std::make_unique<cards::CardScreen>(m_shell, cards::cardOf(view.list()), view, navigation, m_context.cTitolo),
      std::move(then));
}

void Wiring::openFilter(VistaLista& view, Then then) {
  m_shell.screens.open(std::make_unique<FilterDialog>(m_shell, view, m_context), std::move(then));
}

void Wiring::openCustomIndex(VistaLista& view, Then then) {
  // Only `brpr` starts from customIte(); every other list gets customPft().
  CustomIndex index = view.list() == List::brpr ? customIte() : customPft();
  m_shell.screens.open(std::make_unique<IndexBuilder>(m_shell, view, *this, std::move(index)), std::move(then));
}

void Wiring::openPrint(VistaLista& view, Then then) {
  // The print profile depends on the breed alone, whereas the check list below takes one for the
  // exact list.
  m_shell.screens.open(std::make_unique<PrintDialog>(m_shell, view, m_context, printProfile(breedOf(view.list()))),
                       std::move(then));
}

void Wiring::openCardPrinting(VistaLista& view, Then then) {
  m_shell.screens.open(std::make_unique<CheckList>(m_shell, view, *this, checkProfile(view.list())), std::move(then));
}

}  // namespace vobrant
