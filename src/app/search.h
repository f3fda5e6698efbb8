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

/// What a search found: the rows of `cercatoro`, youngest bull first, and the release of each list searched.
struct SearchResult {
  std::vector<RowId> rows;
  std::map<List, std::int64_t> releases;
};

/// Makes `cercatoro` anew with the matching bulls, none for the empty text.
SearchResult searchBulls(Database& database, const SearchProfile& profile, const QString& text);

/// The bull that a row of the result was taken from, in its list. A release may give one code to two bulls: within the
/// release searched the bull is the one whose fields the row holds, and after another import the first bull of its
/// code. None when the list has neither.
std::optional<VistaLista::Mark> searchedBull(const Database& database, const SearchProfile& profile,
                                             const SearchResult& result, const Record& row);

}  // namespace vobrant
