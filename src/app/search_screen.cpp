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
  SearchResults(Shell& shell, ListOpener& opener, const SearchProfile& profile, std::vector<FoundBull> found)
      : Screen(shell, profile.name, Kind::dialog), m_opener(opener), m_found(std::move(found)) {
    const Dictionary texts = workspace().dictionary(profile.breed);
    const int count = static_cast<int>(m_found.size());
    setCaption(opener.context().cTrova + " = " + QString::number(count));
    setDesignSize({1060, 560});

    m_grid = new RecordGrid("grid1", shell, cercatoroLayout(), texts);
    m_grid->setColumns(resultColumns(profile, readCatalogue(workspace().database(), profile.breed), texts.language()));
    m_grid->setRows(count, [this, count](int from, int most) {
      std::vector<RowId> rows;
      for (const FoundBull& found : std::span(m_found).subspan(from, std::min(most, count - from)))
        rows.push_back(found.row);
      return workspace().database().rowsById(cercatoroLayout(), rows);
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
  // The card shows the bull of the row while the release is the same, and after another import the first bull of its
  // code. Its view holds every bull of that code, whose cards it prints together.
  void showBull() {
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid() || current.row() >= std::ssize(m_found))
      return;
    const FoundBull& found = m_found[current.row()];
    m_opener.context().cTitolo = listTitle(workspace().breedRecord(breedOf(found.list)), found.list);
    m_shownBull = std::make_unique<VistaLista>(workspace().database(), found.list);
    m_shownBull->setFilter(where("m_sogg").is(found.bull.code));
    if (m_shownBull->goTo(found.bull))
      m_opener.openCard(*m_shownBull, Navigation::hidden, [this] { m_grid->setFocus(); });
  }

  ListOpener& m_opener;
  std::vector<FoundBull> m_found;
  RecordGrid* m_grid = nullptr;
  std::unique_ptr<VistaLista> m_shownBull;
};

}  // namespace

void openSearchScreen(Shell& shell, ListOpener& opener, const SearchProfile& profile) {
  trova(shell, NamePrompt::untitled, [&shell, &opener, profile](const QString& typed) {
    const QString& text = opener.context().cTrova = typed.trimmed();
    std::vector<FoundBull> found = searchBulls(shell.workspace.database(), profile, text);
    if (!text.isEmpty())
      shell.screens.open(std::make_unique<SearchResults>(shell, opener, profile, std::move(found)));
  });
}

}  // namespace vobrant
