#pragma once

#include "data/catalogues.h"
#include "lists/name_list.h"

namespace vobrant {

/// The rows of a field catalogue by name, for the user to pick from with the mouse or with Enter.
class CatalogueList : public NameList {
  Q_OBJECT

public:
  struct Manner {
    bool marksHeadings = true;  ///< Bold on orange.
    bool picksOnSingleClick = false;
  };

  CatalogueList(Catalogue catalogue, Language language, Manner manner);

Q_SIGNALS:
  /// Never for a heading.
  void picked(const vobrant::CatalogueRow& row);
  void moved();

private:
  void pick(const QModelIndex& index);

  Catalogue m_catalogue;
};

}  // namespace vobrant
