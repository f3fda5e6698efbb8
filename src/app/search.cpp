/*
 * Searches the proven and the pedigree list of one breed together through the work table
 * `cercatoro`. The breed's profile settles both the fields copied and the columns shown.
 * searchBulls fills the table and notes the release of each list, and searchedBull later uses
 * those releases and the copied fields to lead a result row back to its bull. A row must therefore
 * be looked up with the profile and the result it came from.
 */
#include "app/search.h"

#include "data/layouts.h"
#include "lists/browser_profile.h"

#include <algorithm>

namespace vobrant {

std::optional<SearchProfile> searchProfile(Breed breed) {
  // Each field named here is copied into `cercatoro`, so it needs a column in cercatoroLayout()
  // too.
  static const std::vector<SearchProfile> profiles{
      {.name = "cercatoro_fr",
       .breed = Breed::frisona,
       .columns = {{"nome_sog_c", 4, "Nome_sog_c"},
                   {"nome_sog_l", 3, "Nome_sog_l"},
                   {"m_sogg", 2, "M_sogg"},
                   {"nascita", 10, "Nascita"},
                   {"stato", 14, "Stato"},
                   {"ilqm", 0, "GPFT", thousands()},
                   {"rank", 57, "Rank"},
                   {"centro_fa", 29, "Centro_fa"}},
       .opensCards = true},
      {.name = "cercatoro",
       .breed = Breed::bruna,
       .columns = {{"m_sogg", 1, "M_sogg"},
                   {"nome_sog_l", 2, "Nome_sog_l"},
                   {"nome_sog_c", 3, "Nome_sog_c"},
                   {"nascita", 12, "Nascita"},
                   {"stato", 13, "Stato"},
                   {"rank", 5, "Rank"},
                   {"centro_fa", 11, "Centro_fa"}}},
  };
  const auto found = std::ranges::find(profiles, breed, &SearchProfile::breed);
  return found == profiles.end() ? std::nullopt : std::optional(*found);
}

GridColumns resultColumns(const SearchProfile& profile, const Catalogue& catalogue, Language language) {
  GridColumns columns;
  for (const SearchProfile::Column& column : profile.columns) {
    // The end iterator stands for "no row", so a `prog` of 0 and one that the catalogue lacks both
    // fall back to the profile's own header: `ilqm` is headed "GPFT" in every language.
    const auto row =
        column.prog == 0 ? catalogue.end() : std::ranges::find(catalogue, column.prog, &CatalogueRow::prog);
    const QString header = row == catalogue.end() ? column.header : row->shortHeading(language);
    columns.push_back({column.field, fixedCaption(header), column.mask});
  }
  return columns;
}

const Layout& cercatoroLayout() {
  static const Layout layout{
      "cercatoro",
      {chars("m_sogg", 14), chars("nome_sog_l", 30), chars("nome_sog_c", 16), date("nascita"), chars("centro_fa", 16),
       chars("stato", 2), number("ilqm", 5), chars("rank", 2), chars("tipo", 4)}};
  return layout;
}

Condition nameOrCodeContains(const QString& text) {
  return where("nome_sog_l").contains(text) || where("m_sogg").contains(text);
}

namespace {

// Serves both the copying and the later comparison, so searchedBull compares just what searchBulls
// copied.
QStringList copiedFields(const SearchProfile& profile) {
  QStringList fields;
  for (const SearchProfile::Column& column : profile.columns)
    fields << column.field;
  return fields;
}

}  // namespace

SearchResult searchBulls(Database& database, const SearchProfile& profile, const QString& text) {
  const QStringList fields = copiedFields(profile);
  SearchResult result;
  // Releases and rows are taken within one snapshot, so that the release noted for a list belongs
  // to the rows copied from it.
  database.snapshot([&] {
    database.createTable(cercatoroLayout(), Database::Sharing::thisCopy);
    // The table is made anew before this return, so an empty text still clears the previous
    // result.
    if (text.isEmpty())
      return;
    for (List list : {provenListOf(profile.breed), pedigreeListOf(profile.breed)}) {
      result.releases[list] = database.revision(bullLayout(list));
      // `tipo` is the row's only record of the list it came from. It gets the list's code just
      // where the profile opens cards, for searchedBull reads it back.
      database.copy(bullLayout(list), nameOrCodeContains(text), fields, cercatoroLayout(),
                    {{"tipo", profile.opensCards ? codeOf(list) : QString()}});
    }
    result.rows = database.ids(cercatoroLayout(), {.order = {descending("nascita")}});
  });
  return result;
}

std::optional<VistaLista::Mark> searchedBull(const Database& database, const SearchProfile& profile,
                                             const SearchResult& result, const Record& row) {
  const std::optional<List> list = listOf(row.text("tipo"));
  // Also guards the `at` below, which would throw for a list that was not searched.
  if (!list || !result.releases.contains(*list))
    return std::nullopt;
  const Layout& bulls = bullLayout(*list);
  const QString code = row.text("m_sogg");
  const QStringList fields = copiedFields(profile);
  std::optional<VistaLista::Mark> found;
  database.snapshot([&] {
    const std::int64_t release = database.revision(bulls);
    const bool isSearched = release == result.releases.at(*list);
    // The search's own copy keeps no row id, so a bull is told from another of its code by what the row holds.
    database.forEach(bulls, {.where = where("m_sogg").is(code), .fields = fields}, [&](const Record& bull) {
      // The first match is kept, though the loop runs on. Two bulls of one code but different
      // `nascita` are told apart while the release is unchanged. After an import the fields may
      // have been renewed, so the code alone decides.
      if (!found && (!isSearched || std::ranges::all_of(fields, [&](const QString& field) {
            return bull.value(field) == row.value(field);
          })))
        found = VistaLista::Mark{.id = bull.id(), .revision = release, .code = code};
    });
  });
  return found;
}

}  // namespace vobrant
