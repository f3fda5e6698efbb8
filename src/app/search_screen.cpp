/*
 * Asks for a text, searches, and lists the bulls found in a dialog. The dialog keeps the row ids
 * of the result, and its grid fetches the records behind them from `cercatoro` a stretch at a
 * time. From a selected row it finds the bull in its own list and has the opener show the card.
 * The search text and the card's title travel in the opener's context.
 */
#include "app/search_screen.h"

#include "lists/find_prompt.h"
#include "lists/list_caption.h"
#include "lists/record_grid.h"
#include "ui/controls.h"
#include "ui/screen.h"

namespace vobrant {
namespace {

class SearchResults : public Screen {
public:
  SearchResults(Shell& shell, ListOpener& opener, const SearchProfile& profile, SearchResult found)
      : Screen(shell, profile.name, Kind::dialog), m_opener(opener), m_profile(profile), m_found(std::move(found)) {
    const Dictionary texts = workspace().dictionary(profile.breed);
    // Counted from the member, since `found` has been moved from by now.
    const int count = static_cast<int>(m_found.rows.size());
    setCaption(opener.context().cTrova + " = " + QString::number(count));
    setDesignSize({1060, 560});

    m_grid = new RecordGrid("grid1", shell, cercatoroLayout(), texts);
    m_grid->setColumns(resultColumns(profile, readCatalogue(workspace().database(), profile.breed), texts.language()));
    m_grid->setRows(count, [this, count](int from, int most) {
      // The last stretch is cut to what is left: of 25 rows, a request for 10 from row 20 gets 5.
      const auto ids = std::span(m_found.rows).subspan(from, std::min(most, count - from));
      return workspace().database().rowsById(cercatoroLayout(), ids);
    });
    m_grid->showRow(0);

    QHBoxLayout* buttons = row({Stretch{}});
    if (profile.opensCards) {
      QPushButton* show =
          pictureButton("command1", "vede.ico", texts.tip("frpro07", "Visualizza Dati Toro"), [this] { showBull(); });
      theme::setRole(show, Role::primary);
      buttons->addWidget(show);
    }
    buttons->addWidget(exitButton("og01"));
    body()->addLayout(column({{m_grid, 1}, buttons}));
  }

private:
  // Its view holds every bull of the code, whose cards the card prints together.
  void showBull() {
    const QModelIndex current = m_grid->currentIndex();
    const Record* row = current.isValid() ? m_grid->records().record(current.row()) : nullptr;
    // No row is current when the search found nothing.
    if (!row)
      return;
    const auto bull = searchedBull(workspace().database(), m_profile, m_found, *row);
    // The bull may have left its list with an import made since the search; then the button does
    // nothing.
    if (!bull)
      return;
    // `value` cannot throw here, because searchedBull gives a bull only for a row whose `tipo`
    // names a list.
    const List list = listOf(row->text("tipo")).value();
    m_opener.context().cTitolo = listTitle(workspace().breedRecord(breedOf(list)), list);
    m_shownBull = std::make_unique<VistaLista>(workspace().database(), list);
    m_shownBull->setFilter(where("m_sogg").is(bull->code));
    // The filter may let in several bulls of one code, so the view must stand on the right one
    // before the card opens.
    if (m_shownBull->goTo(*bull))
      m_opener.openCardFrom(*m_grid, *m_shownBull, Navigation::hidden, [this] { m_grid->setFocus(); });
  }

  ListOpener& m_opener;
  SearchProfile m_profile;
  SearchResult m_found;
  RecordGrid* m_grid = nullptr;
  // A member, not a local, because the card is given a reference to the view and stays open after
  // showBull returns. The next call replaces it.
  std::unique_ptr<VistaLista> m_shownBull;
};

}  // namespace

void openSearchScreen(Shell& shell, ListOpener& opener, const SearchProfile& profile) {
  // The profile is captured by value, since the caller's may be a local, as in Wiring::openSearch.
  // The shell and the opener are captured by reference and must outlive the prompt.
  trova(shell, NamePrompt::untitled, [&shell, &opener, profile](const QString& typed) {
    const QString& text = opener.context().cTrova = typed.trimmed();
    // Runs for a blank text as well, which empties `cercatoro` but opens no dialog.
    SearchResult found = searchBulls(shell.workspace.database(), profile, text);
    if (!text.isEmpty())
      shell.screens.open(std::make_unique<SearchResults>(shell, opener, profile, std::move(found)));
  });
}

}  // namespace vobrant
