/*
 * Checks the field and sort catalogues as delivered against the layouts of the lists they
 * describe. Most checks run once for each breed and take their rows from one helper, which reads
 * the delivered rows anew at each call, so no state passes between tests. They compare names,
 * types, widths and headings with what the tables can hold and the prints can show. Two further
 * tests cover the numbers that a search relies on and the order of the sort catalogue.
 */
#include "data/catalogues.h"
#include "data/delivered_texts.h"
#include "data/layouts.h"
#include "support/expectations.h"

#include <algorithm>
#include <map>
#include <set>

namespace vobrant {
namespace {

class DeliveredCatalogue : public testing::TestWithParam<Breed> {
protected:
  // Rows without a campo describe no field and are left out. It reads GetParam(), so it can be
  // called from the parameterised tests alone.
  static Catalogue offeredFields() {
    Catalogue rows;
    for (const Record& row : deliveredRows(catalogueLayout(GetParam()))) {
      if (!row.text("campo").isEmpty())
        rows.emplace_back(row);
    }
    // Without this, an empty catalogue would let every loop over the rows pass without checking
    // anything.
    EXPECT_FALSE(rows.empty());
    return rows;
  }
};

TEST_P(DeliveredCatalogue, OffersFieldsThatEveryListHoldsUnderTheirTrueType) {
  const std::map<FieldType, QString> letters{{FieldType::text, "C"}, {FieldType::number, "N"}, {FieldType::date, "D"}};
  for (List list : listsOf(GetParam())) {
    for (const CatalogueRow& row : offeredFields()) {
      // Must stop the test here, as the next line looks the field up in the same layout.
      ASSERT_TRUE(bullLayout(list).has(row.campo())) << nameOf(list) << ' ' << row.campo();
      EXPECT_EQ(row.record().text("tipo"), letters.at(bullLayout(list).field(row.campo()).type)) << row.campo();
    }
  }
}

// A print sets a text at its field's width and a number in a picture, whatever room `dim` gave to the heading.
TEST_P(DeliveredCatalogue, GivesEveryColumnTheWidthAtWhichItIsPrinted) {
  // Pairs of width and decimals for which a number may be printed: a field with two decimals, for
  // instance, must have a dim of 5.
  std::set<std::pair<double, double>> pictures{{2, 0}, {5, 0}, {6, 0}, {5, 2}};
  if (GetParam() == Breed::frisona || GetParam() == Breed::jersey)
    pictures.insert({{6, 1}, {7, 0}, {8, 0}});

  for (const CatalogueRow& row : offeredFields()) {
    const Field& field = bullLayout(provenListOf(GetParam())).field(row.campo());
    const double dim = row.record().number("dim");
    if (field.type == FieldType::number) {
      EXPECT_TRUE(pictures.contains({dim, row.record().number("dec")})) << field.name;
      // The decimals must also be the field's own; a pair that exists as a picture is not enough.
      EXPECT_EQ(row.record().number("dec"), field.decimals) << field.name;
    } else {
      EXPECT_EQ(dim, field.type == FieldType::date ? 10 : field.width) << field.name;
    }
    // The heading has to fit the same width, so a number two places wide may have no more than two
    // characters above it in any language.
    for (Language language : allLanguages)
      EXPECT_LE(row.shortHeading(language).size(), dim) << field.name << ' ' << row.shortHeading(language);
  }
}

TEST_P(DeliveredCatalogue, TellsItsFieldsApartWithinTheTwentyCharactersThatAFilterKeeps) {
  for (Language language : allLanguages) {
    // Started afresh for each language, since names need to differ only from others in the same
    // one. Two names that part after the twentieth character count as equal.
    std::set<QString> names;
    for (const CatalogueRow& row : offeredFields())
      EXPECT_TRUE(names.insert(row.name(language).left(20)).second) << row.name(language);
  }
}

// A picked field shows its name in the grid of conditions or of print columns, which keeps only so many characters.
TEST_P(DeliveredCatalogue, NamesEveryFieldWholeInAConditionAndInAPrintColumn) {
  // One name serves both grids, so the narrower of the two columns sets the limit.
  const int kept = std::min(savedFilterTables(GetParam()).rows.field("nome").width,
                            savedPrintTables(GetParam()).rows.field("nome").width);
  for (Language language : allLanguages) {
    for (const CatalogueRow& row : offeredFields())
      EXPECT_LE(row.name(language).size(), kept) << row.name(language);
  }
}

// A custom order adds a column under its field's short heading, which must tell that field from every other one that
// the same browser offers. The Pezzata Rossa browsers show the Italian heading in every language.
TEST_P(DeliveredCatalogue, GivesTheFieldsOfferedForACustomOrderHeadingsOfTheirOwn) {
  // Each column whose name starts with "crea" marks the fields that one browser offers. Headings
  // are gathered per mark and per language, so two fields may share a heading as long as no
  // browser offers both.
  for (const Field& flag : catalogueLayout(GetParam()).fields()) {
    if (!flag.name.startsWith("crea"))
      continue;
    for (Language language : allLanguages) {
      std::map<QString, QString> headings;
      for (const CatalogueRow& row : offeredFields()) {
        if (!row.isMarked(flag.name))
          continue;
        // On a clash emplace keeps the first entry, which lets the message name both fields.
        const auto [found, isNew] = headings.emplace(row.shortHeading(language), row.campo());
        EXPECT_TRUE(isNew) << flag.name << ' ' << found->first << ": " << found->second << " and " << row.campo();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, DeliveredCatalogue, testing::ValuesIn(allBreeds),
                         [](const auto& test) { return nameOf(test.param).toStdString(); });

TEST(DeliveredCatalogues, KeepTheNumbersByWhichTheCrossListSearchFindsItsHeadings) {
  // These pairs are fixed points: rank, for example, must stay number 57 for the Frisona and 5 for
  // the Bruna. Changing one here calls for the same change in the search.
  const std::map<Breed, std::map<int, QString>> fixed{{Breed::frisona,
                                                       {{2, "m_sogg"},
                                                        {3, "nome_sog_l"},
                                                        {4, "nome_sog_c"},
                                                        {10, "nascita"},
                                                        {14, "stato"},
                                                        {29, "centro_fa"},
                                                        {57, "rank"}}},
                                                      {Breed::bruna,
                                                       {{1, "m_sogg"},
                                                        {2, "nome_sog_l"},
                                                        {3, "nome_sog_c"},
                                                        {5, "rank"},
                                                        {11, "centro_fa"},
                                                        {12, "nascita"},
                                                        {13, "stato"}}}};
  for (const auto& [breed, fields] : fixed) {
    std::map<int, QString> found;
    // Rows without a campo are included, as their numbers must not repeat another row's either.
    for (const Record& row : deliveredRows(catalogueLayout(breed)))
      EXPECT_TRUE(found.emplace(CatalogueRow(row).prog(), row.text("campo")).second) << row.text("prog");
    // A superset is enough, so new fields may join under numbers still free.
    EXPECT_THAT(found, testing::IsSupersetOf(fields));
  }
}

TEST(DeliveredSortCatalogue, OffersEveryTagOfEachListWithTheMainIndexFirst) {
  for (List list : allLists) {
    // The lists brpe and brni share the group named after brpe; each other list uses the group of
    // its breed's proven list.
    const bool hasOwnGroup = list == List::brpe || list == List::brni;
    const QString group = nameOf(hasOwnGroup ? List::brpe : provenListOf(breedOf(list)));
    QStringList offered;
    for (const Record& row : deliveredRows(sortCatalogueLayout())) {
      if (row.text("tabella") == group)
        offered << bullLayout(list).tag(row.text("indice")).name;
    }
    QStringList tags;
    for (const Tag& tag : bullLayout(list).tags())
      tags << tag.name;
    // Each tag must be offered exactly once, in any order; a missing one fails as much as a
    // repeated one.
    EXPECT_THAT(offered, testing::UnorderedElementsAreArray(tags)) << nameOf(list);
    // The first row is checked apart because the comparison above ignores order. With nothing
    // offered, value(0) gives an empty string and the check fails without reading past the end.
    EXPECT_EQ(offered.value(0), breedOf(list) == Breed::pezzataRossa ? "ida" : "ilqm") << nameOf(list);
  }
}

}  // namespace
}  // namespace vobrant
