#pragma once

#include "data/catalogues.h"
#include "lists/grid_column.h"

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

/// Makes `cercatoro` anew with the matching bulls, none for the empty text, and gives its rows youngest bull first.
std::vector<RowId> searchBulls(Database& database, const SearchProfile& profile, const QString& text);

}  // namespace vobrant
