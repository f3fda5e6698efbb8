#pragma once

#include "data/workspace.h"
#include "lists/browser_profile.h"
#include "lists/vista_lista.h"
#include "store/file_hold.h"

namespace vobrant {

/// What one copy of the program remembers of a list while its browser is closed.
struct ListMemory {
  std::optional<VistaLista::Mark> lastBull;
  std::unique_ptr<FileHold> orderFile;
};

/// One visit to a list: what each button of a browser does to the view and to the list context. A step that fails
/// throws, and changes nothing.
class Browsing {
public:
  Browsing(Workspace& workspace, BrowserProfile profile, ListContext& context, ListMemory& memory);

  const BrowserProfile& profile() const { return m_profile; }
  const Dictionary& texts() const { return m_texts; }
  VistaLista& view() { return m_view; }

  const std::vector<SortChoice>& sortChoices() const { return m_sortChoices; }
  const Catalogue& customChoices() const { return m_customChoices; }
  std::optional<int> sortRow() const { return m_sortRow; }
  std::optional<int> customRow() const { return m_customRow; }
  const Subset& subset() const { return *m_subset; }
  bool isOn(const Toggle& toggle) const { return m_toggleOn == toggle.name; }

  /// Those in sight, from the left.
  GridColumns columns() const;
  RowColours rowColours() const;
  QString caption() const;

  void sortBy(int row);
  void orderBy(int row);
  void showSubset(const QString& id);
  void press(const Toggle& toggle);
  void removeFilter();

  /// These take the text as it was typed; a blank one seeks nothing.
  void findByShortName(const QString& typed);
  void findByPart(const QString& field, const QString& typed);

  void activated() { m_hasJustRemovedFilter = false; }
  void filterDialogOpened() { m_toggleOn.clear(); }
  void filterDialogClosed();
  /// Takes title and count from the release that the view shows.
  void takeUpRelease();
  void leave();

  /// The current bull, and the way back to it.
  std::optional<VistaLista::Mark> currentBull() const { return m_view.mark(); }
  void returnTo(const std::optional<VistaLista::Mark>& bull);

private:
  void enter(const Subset& subset);
  void showPositions(const QString& tag, int width);
  void showPositionsOfSortRow();
  QString sought(const QString& typed);
  std::optional<VistaLista::Mark> firstBull(const Condition& condition, const Order& order) const;

  Workspace& m_workspace;
  const BrowserProfile m_profile;
  ListContext& m_context;
  ListMemory& m_memory;
  Dictionary m_texts;
  BreedRecord m_breed;
  VistaLista m_view;
  std::vector<SortChoice> m_sortChoices;
  Catalogue m_customChoices;

  const Subset* m_subset = nullptr;
  std::optional<int> m_sortRow;
  std::optional<int> m_customRow;
  std::optional<CustomOrder> m_customOrder;  ///< Its column outlasts it when a subset brings its own order.
  QString m_positionField;                   ///< Empty while the position column is hidden.
  int m_positionWidth = 0;
  QString m_toggleOn;
  bool m_hasSorted = false;
  bool m_hasJustRemovedFilter = false;
};

}  // namespace vobrant
