/*
 * Describes the tables around the bull lists: their names, fields and tags. The make functions put
 * together what differs by breed, and the public functions build their layouts on first use, keep
 * them in a static and return a reference that stays valid while the program runs. Arrays with one
 * place per breed are read through placeOf, so their order has to be that of Breed. allLayouts
 * gathers these layouts and those of the bull lists, without repeats.
 */
#include "data/layouts.h"

#include "base/language.h"

#include <algorithm>

namespace vobrant {
namespace {

// The array is filled straight from the results, so Layout and SavedSetTables need no default
// constructor. A breed added to allBreeds needs a further element here, or placeOf would point
// past the end.
template <typename Make>
auto perBreed(Make make) {
  return std::array{make(allBreeds[0]), make(allBreeds[1]), make(allBreeds[2]), make(allBreeds[3])};
}

size_t placeOf(Breed breed) {
  return static_cast<size_t>(breed);
}

// One text field for each language; "%1" in the pattern stands for the language's column.
Fields perLanguage(const QString& pattern, int width) {
  Fields fields;
  for (Language language : allLanguages)
    fields.push_back(chars(pattern.arg(columnOf(language)), width));
  return fields;
}

Tag tagOn(const QString& field) {
  return {field, {ascending(field)}};
}

// Frisona gets both the `ni_` and the `ge_` texts, Bruna `ni_` alone, Jersey and Pezzata Rossa
// `ge_` alone.
Layout makeBreedRecord(Breed breed) {
  Fields fields = Fields{logical("attivo"), chars("r1", 80), chars("r2", 80), chars("r3", 80), chars("r4", 80)} +
                  perLanguage("tit_%1", 50) + perLanguage("per_%1", 50) + perLanguage("pr_%1", 50) +
                  perLanguage("pe_%1", 50);
  const Fields thirdList = perLanguage("ni_%1", 50);
  const Fields genomicList = perLanguage("ge_%1", 50);
  if (breed == Breed::frisona)
    return {nameOf(breed), fields + thirdList + genomicList + Fields{number("att", 2)}};
  if (breed == Breed::bruna)
    return {nameOf(breed), fields + thirdList + Fields{date("data_p")}};
  return {nameOf(breed), fields + genomicList};
}

Layout makeDictionary(const QString& name, int textWidth) {
  Fields fields{chars("form", 12), chars("label", 10)};
  // Dictionary reads the texts by columnOf(language), so these names have to match its results;
  // the tooltip columns are derived from it.
  for (const char* language : {"it", "en", "sp", "de", "fr"})
    fields.push_back(chars(language, textWidth));
  return {name, fields + perLanguage("%1tip", 80), {{"form", {ascending("form"), ascending("label")}}}};
}

Layout makeCatalogue(Breed breed) {
  const Field offered = chars("crea", 1);
  const Field positiveOnly = chars("valore", 1);
  const Fields gridWidthAndCentre{number("largo", 3), chars("centro", 1)};
  // All four sets are built and one is taken by breed. A flag absent from a breed's set reads as
  // not marked in CatalogueRow::isMarked.
  const std::array<Fields, allBreeds.size()> ownFields{
      Fields{chars("crea_pr", 1), chars("crea_pp", 1), chars("crea_ni", 1), positiveOnly} + gridWidthAndCentre,
      Fields{offered} + gridWidthAndCentre,
      Fields{offered, positiveOnly, chars("stampa", 1)},
      Fields{offered},
  };
  // Named after the proven list, as "cmp_frpr", though it serves the whole breed.
  return {"cmp_" + nameOf(provenListOf(breed)),
          Fields{number("prog", 3), chars("campo", 10), chars("tipo", 1), chars("tipo2", 1)} + perLanguage("%1", 30) +
              perLanguage("%1_et", 10) + Fields{chars("ordine", 1), number("dim", 3), number("dec", 2)} +
              ownFields[placeOf(breed)],
          {tagOn("prog")}};
}

Layout makeDams(Breed breed) {
  const Fields lactation{date("data_p"),      number("nl", 2),         chars("eta_parto", 5),
                         number("gg_lat", 4), number("kg_latte", 6),   number("per_gra", 5, 2),
                         number("kg_gra", 4), number("per_pro", 5, 2), number("kg_pro", 4)};
  Fields classification{date("data_val"), number("punti", 2), chars("ag", 2),
                        chars("cl", 2),   chars("cc", 2),     chars("am", 2)};
  if (breed == Breed::bruna)
    classification.push_back(chars("ap", 2));
  // Jersey's `ilqm` has one decimal and a wider field; in the other breeds it is a whole number.
  const Fields indices{breed == Breed::jersey ? number("ilqm", 7, 1) : number("ilqm", 5), number("rank", 2),
                       number("latte", 5), number("kg_prt", 3), number("icm", 5, 2)};
  // Taken from the bull table, so that `marca` holds any `m_madre` whole, even if that width
  // changes.
  const int codeWidth = bullLayout(provenListOf(breed)).field("m_madre").width;
  return {nameOf(breed) + "_cow",
          Fields{chars("marca", codeWidth)} + lactation + classification + indices,
          {tagOn("marca")}};
}

Layout makeDeviations(Breed breed) {
  constexpr std::array names{"tabvobr", "tabvobrj", "tabvobrb", "tabvobrp"};
  return {names[placeOf(breed)],
          {chars("trk", 1), number("latte", 8, 2), number("grasso", 7, 2), number("proteine", 7, 2)}};
}

// Jersey takes Frisona's suffix: the kind "filtro" gives "t_filtro_fr" and "c_filtro_fr" for both
// breeds. perBreed still makes a pair for each, equal in names and fields.
SavedSetTables makeSavedSets(const QString& kind, Breed breed, const Fields& ownFields) {
  const QString suffix = '_' + kind + '_' + nameOf(breed == Breed::jersey ? Breed::frisona : breed);
  const Field link = number("num", 6);
  return {{'t' + suffix, {link, chars("titolo", 80), logical("del")}, {tagOn("num")}},
          {'c' + suffix,
           Fields{link, chars("nome", 20), chars("campo", 10), chars("tipo", 1)} + ownFields,
           {tagOn("num")}}};
}

}  // namespace

const Layout& configLayout() {
  static const Layout layout("config", {chars("lingua", 2), chars("razza", 4), chars("genomica", 1)});
  return layout;
}

const Layout& breedRecordLayout(Breed breed) {
  static const auto layouts = perBreed(makeBreedRecord);
  return layouts[placeOf(breed)];
}

const Layout& generalDictionaryLayout() {
  static const Layout layout = makeDictionary("dizionario", 80);
  return layout;
}

const Layout& dictionaryLayout(Breed breed) {
  // Bruna's texts are 50 wide, the others' 80; a delivered text longer than its field makes
  // deliveredRows fail.
  static const auto layouts =
      perBreed([](Breed each) { return makeDictionary("diz_" + nameOf(each), each == Breed::bruna ? 50 : 80); });
  return layouts[placeOf(breed)];
}

const Layout& catalogueLayout(Breed breed) {
  static const auto layouts = perBreed(makeCatalogue);
  return layouts[placeOf(breed)];
}

const Layout& sortCatalogueLayout() {
  static const Layout layout("indici", Fields{chars("tabella", 4), chars("indice", 10)} + perLanguage("%1", 40));
  return layout;
}

const Layout& damLayout(Breed breed) {
  static const auto layouts = perBreed(makeDams);
  return layouts[placeOf(breed)];
}

const Layout& deviationLayout(Breed breed) {
  static const auto layouts = perBreed(makeDeviations);
  return layouts[placeOf(breed)];
}

const Layout& centreLayout() {
  static const Layout layout("tbcentro", {chars("ragsoc", 16), chars("codice", 6)}, {tagOn("ragsoc"), tagOn("codice")});
  return layout;
}

const SavedSetTables& savedFilterTables(Breed breed) {
  static const auto tables = perBreed([](Breed each) {
    return makeSavedSets("filtro", each, {chars("tipo2", 1), chars("operatore", 3), chars("valore", 50)});
  });
  return tables[placeOf(breed)];
}

const SavedSetTables& savedPrintTables(Breed breed) {
  static const auto tables = perBreed([](Breed each) {
    return makeSavedSets("stampa", each, {chars("eti", 10), number("dim", 3), number("dec", 2)});
  });
  return tables[placeOf(breed)];
}

std::vector<Layout> allLayouts() {
  std::vector<Layout> layouts{configLayout(), generalDictionaryLayout(), sortCatalogueLayout(), centreLayout()};
  for (List list : allLists)
    layouts.push_back(bullLayout(list));
  for (Breed breed : allBreeds) {
    // The braces copy the nine layouts into a temporary list, which lives as long as the loop.
    for (const Layout& layout :
         {breedRecordLayout(breed), dictionaryLayout(breed), catalogueLayout(breed), damLayout(breed),
          deviationLayout(breed), savedFilterTables(breed).heads, savedFilterTables(breed).rows,
          savedPrintTables(breed).heads, savedPrintTables(breed).rows}) {
      // Jersey's four saved-set tables carry Frisona's names and are passed over here, so that
      // each table appears once. That leaves 4 + 10 + 4 * 9 - 4 = 46 layouts.
      if (std::ranges::none_of(layouts, [&](const Layout& known) { return known.name() == layout.name(); }))
        layouts.push_back(layout);
    }
  }
  return layouts;
}

}  // namespace vobrant
