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
    bool picksHeadings = false;
  };

  CatalogueList(Catalogue catalogue, Language language, Manner manner);

Q_SIGNALS:
  void picked(const vobrant::CatalogueRow& row);
  void moved();

private:
  void pick(const QModelIndex& index);

  Catalogue m_catalogue;
  bool m_picksHeadings;
};

}  // namespace vobrant
