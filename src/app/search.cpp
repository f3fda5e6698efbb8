#include "app/search.h"

#include "data/layouts.h"
#include "lists/browser_profile.h"

namespace vobrant {

std::optional<SearchProfile> searchProfile(Breed breed) {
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

std::vector<FoundBull> searchBulls(Database& database, const SearchProfile& profile, const QString& text) {
  QStringList fields;
  for (const SearchProfile::Column& column : profile.columns)
    fields << column.field;
  if (!fields.contains("m_sogg"))
    fields << "m_sogg";

  std::vector<FoundBull> found;
  database.snapshot([&] {
    database.createTable(cercatoroLayout(), Database::Sharing::thisCopy);
    if (text.isEmpty())
      return;
    std::vector<Record> rows;
    std::vector<FoundBull> sources;
    for (List list : {provenListOf(profile.breed), pedigreeListOf(profile.breed)}) {
      const std::int64_t revision = database.revision(bullLayout(list));
      database.forEach(bullLayout(list), {.where = nameOrCodeContains(text), .fields = fields},
                       [&](const Record& bull) {
                         rows.push_back(bull.as(cercatoroLayout()));
                         rows.back().set("tipo", profile.opensCards ? codeOf(list) : QString());
                         sources.push_back({.list = list, .bull = {bull.id(), revision, bull.text("m_sogg")}});
                       });
    }
    database.insert(rows);
    // A new table numbers its rows in the order in which they come, so its ids pair off with the bulls.
    std::map<RowId, FoundBull> byRow;
    size_t appended = 0;
    for (const RowId row : database.ids(cercatoroLayout(), {})) {
      FoundBull& source = byRow[row] = sources.at(appended++);
      source.row = row;
    }
    for (const RowId row : database.ids(cercatoroLayout(), {.order = {descending("nascita")}}))
      found.push_back(byRow.at(row));
  });
  return found;
}

}  // namespace vobrant
