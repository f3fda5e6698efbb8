/*
 * Shows a catalogue as a list of names and turns a click or a confirmation on a name back into its
 * catalogue row. A place in the list is also the index into m_catalogue, so the two must keep the
 * same order and length.
 */
#include "lists/catalogue_list.h"

namespace vobrant {
namespace {

QStringList namesOf(const Catalogue& catalogue, Language language) {
  QStringList names;
  for (const CatalogueRow& row : catalogue)
    names << row.name(language);
  return names;
}

}  // namespace

// The base class is built first, so namesOf reads the catalogue before it is moved into the
// member.
CatalogueList::CatalogueList(Catalogue catalogue, Language language, Manner manner)
    : NameList("catalogue", namesOf(catalogue, language)),
      m_catalogue(std::move(catalogue)),
      m_picksHeadings(manner.picksHeadings) {
  QFont bold;
  bold.setBold(true);
  for (int place = 0; place < model()->rowCount(); ++place) {
    if (manner.marksHeadings && m_catalogue[place].isHeading())
      model()->setItemData(model()->index(place, 0), {{Qt::FontRole, bold}, {Qt::BackgroundRole, QColor(255, 128, 0)}});
  }
  // Selected before the signals are connected, so this first selection emits no `moved`.
  selectRow(0);
  connect(this, manner.picksOnSingleClick ? &Grid::clicked : &Grid::doubleClicked, this, &CatalogueList::pick);
  connect(this, &NameList::confirmed, this, &CatalogueList::pick);
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &CatalogueList::moved);
}

void CatalogueList::pick(const QModelIndex& index) {
  if (const CatalogueRow& row = m_catalogue[index.row()]; m_picksHeadings || !row.isHeading())
    Q_EMIT picked(row);
}

}  // namespace vobrant
