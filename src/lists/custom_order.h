#pragma once

#include "data/catalogues.h"

namespace vobrant {

/// An order on one field of the user's choice, and the grid column that shows that field.
struct CustomOrder {
  Order order;
  Condition keeps;  ///< The other bulls leave the view while the order is in force.
  QString field;
  QString heading;
  int width = 0;
};

/// Makes the custom order of a catalogue row for a list. Throws a Failure when the list has no such field.
using CustomOrderRule = CustomOrder (*)(const CatalogueRow& row, const Layout& list, Language language);

/// Every bull by the field as stored, so that numbers held as text are ordered as text.
CustomOrder orderAsStored(const CatalogueRow& row, const Layout& list, Language language);

/// Every bull, with numbers held as text ordered as numbers.
CustomOrder orderByValue(const CatalogueRow& row, const Layout& list, Language language);

/// By value; a row with `valore` keeps only the bulls above 0.
CustomOrder frisonaOrder(const CatalogueRow& row, const Layout& list, Language language);

/// As the Frisona's, but bulls without a value leave the view, and those of one AI centre follow by ITE position.
CustomOrder brunaOrder(const CatalogueRow& row, const Layout& list, Language language);

/// As stored, under the Italian heading in every language.
CustomOrder pezzataRossaOrder(const CatalogueRow& row, const Layout& list, Language language);

}  // namespace vobrant
