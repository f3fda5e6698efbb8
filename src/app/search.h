#pragma once

#include "data/catalogues.h"
#include "lists/grid_column.h"
#include "lists/vista_lista.h"

namespace vobrant {

/// How the proven and the pedigree list of one breed are searched together, and how the result is shown.
struct SearchProfile {
  struct Column {
    QString field;
    int prog = 0;  ///< The catalogue row that gives its header; 0 for none.
    QString header;
    Mask mask;
  };

  QString name;
  Breed breed = Breed::frisona;
  std::vector<Column> columns;
  bool opensCards = false;
};

/// None for a breed that offers no search.
std::optional<SearchProfile> searchProfile(Breed breed);

GridColumns resultColumns(const SearchProfile& profile, const Catalogue& catalogue, Language language);

/// The work table that holds the last result. Every copy of the program has its own.
const Layout& cercatoroLayout();

/// The bulls whose long name or code contains the text.
Condition nameOrCodeContains(const QString& text);

/// A row of `cercatoro`, and the bull that it was taken from. A release may give one code to two bulls.
struct FoundBull {
  RowId row = 0;
  List list = List::frpr;
  VistaLista::Mark bull;
};

/// Makes `cercatoro` anew with the matching bulls, none for the empty text, and gives its rows youngest bull first.
std::vector<FoundBull> searchBulls(Database& database, const SearchProfile& profile, const QString& text);

}  // namespace vobrant
