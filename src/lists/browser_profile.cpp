/*
 * Chooses the profile of a list and holds the helpers with which the profiles are put together and
 * read. Browsing uses the same helpers at run time: catalogueOf() for the fields on offer,
 * insertAfter() for the custom column and positionFieldOf() for the position column.
 */
#include "lists/browser_profile.h"

namespace vobrant {

BrowserProfile browserProfile(List list, GenomicMode mode) {
  switch (list) {
    case List::frpr:
      return frprBrowser(mode);
    case List::frpe:
      return frpeBrowser();
    case List::frni:
      return frniBrowser();
    case List::jepr:
      return jeprBrowser(mode);
    case List::jepe:
      return jepeBrowser();
    case List::brpr:
      return brprBrowser();
    case List::brpe:
      return brpeBrowser();
    case List::brni:
      return brniBrowser();
    case List::prpr:
      return prprBrowser(mode);
    case List::prpe:
      break;
  }
  return prpeBrowser();
}

Catalogue catalogueOf(const Database& database, List list) {
  // Any mode would do, since only the profile's list and its offersInStoredOrder are read.
  return catalogueOf(database, browserProfile(list, GenomicMode::proven));
}

Catalogue catalogueOf(const Database& database, const BrowserProfile& profile) {
  Catalogue rows = readCatalogue(database, breedOf(profile.list));
  // Record ids give the stored order, in place of the one in which readCatalogue() returns the
  // rows.
  if (profile.offersInStoredOrder)
    std::ranges::sort(rows, {}, [](const CatalogueRow& row) { return row.record().id(); });
  return rows;
}

BrowserProfile wholeListBrowser(List list, const QString& tag) {
  return {.name = nameOf(list), .list = list, .subsets = {{.tag = tag}}, .orderFile = "ind" + nameOf(list) + ".idx"};
}

GridColumns dairyColumns(const QString& keyStem) {
  const auto header = [&](int number, const char* text) { return Caption{numberedKey(keyStem, number), text}; };
  return {
      {.field = "n_ilq", .header = header(1, "N_ilq"), .width = 38},
      {"nome_sog_c", header(3, "Nome")},
      {"m_sogg", header(2, "Marca")},
      {"ilqm", header(5, "P_ilqm"), thousands()},
      {"rank", header(6, "P_rank")},
      {"attend_p", header(7, "P_attend")},
      {"latte", header(8, "P_latte"), thousands()},
      {"gras_k", header(12, "Gr Kg")},
      {"gras_p", header(9, "P_gras")},
      {"prot_k", header(13, "Pr Kg")},
      {"prot_p", header(10, "P_prot")},
      {"igt_p", header(11, "P_orig")},
      {"ic_mam", header(14, "Header1")},
  };
}

Mask thousands() {
  return Mask{"99,999"};
}

void insertAfter(GridColumns& columns, const QString& field, const GridColumns& inserted) {
  const auto before = std::ranges::find(columns, field, &GridColumn::field);
  // A field that no column shows puts the new columns at the far left, which is how an empty
  // customColumnAfter works. After "m_sogg" in dairyColumns() they would start at index 3, before
  // "ilqm".
  columns.insert(before == columns.end() ? columns.begin() : before + 1, inserted.begin(), inserted.end());
}

QString positionFieldOf(const std::vector<PositionRule>& rankings, const QString& tag) {
  // The first match wins, so a longer start must stand before a shorter one that it contains: with
  // "a" ahead of "ab", the tag "abc" would get the field of "a".
  const auto found =
      std::ranges::find_if(rankings, [&](const PositionRule& each) { return tag.startsWith(each.tagStart); });
  return found == rankings.end() ? QString() : found->field;
}

}  // namespace vobrant
