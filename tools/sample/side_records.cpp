/*
 * Makes the records that go with the bulls in a release: dams, deviations, centres, the breed's
 * own texts, and the delivered filters and prints. A dam's row passes through three setters in
 * turn, which draw on the luck and the merits of one cow, so that her figures agree with each
 * other. Filters and prints take their rows from the delivered catalogue and are tied to their
 * heads by the number in num. The functions only return records; writing them is left to the
 * caller.
 */
#include "sample/side_records.h"

#include "base/failure.h"
#include "base/language.h"
#include "base/numbers.h"
#include "data/delivered_texts.h"
#include "data/layouts.h"
#include "sample/names.h"

#include <algorithm>
#include <map>

namespace vobrant::sample {
namespace {

// A release has the two percentages in hundredths.
void setLactation(Record& row, const BreedSample& sample, const Animal& cow) {
  const Luck& luck = cow.luck();
  const int lactation = 1 + luck.below("lactation", 3);
  // Lactation 2 with an age draw of 0 gives 11 + 26 = 37 months, so a calving age of 3 years and 1
  // month.
  const int months = 11 + 13 * lactation + luck.below("age", 4);
  const double days = luck.between("days", 270, 360);
  // The yield grows with the lactation number and in proportion to the days: a second lactation
  // has a level of 1.15 over 305 days and of about 1.02 over 270.
  const double level = (1.05 + 0.05 * lactation) * days / 305;
  const Yields gain = sample.breedingValues(cow);
  const double milk = roundTo(level * (sample.lactation.milk + gain.milk));
  row.set("data_p", cow.birth().addMonths(months));
  row.set("nl", lactation);
  const int years = months / 12;
  row.set("eta_parto", str_0(years, 2) + ' ' + str_0(months % 12, 2));
  row.set("gg_lat", days);
  row.set("kg_latte", milk);
  row.set("kg_gra", level * (sample.lactation.fat + gain.fat));
  row.set("kg_pro", level * (sample.lactation.protein + gain.protein));
  // 300 kg of fat in 10,000 kg of milk gives 300, which stands for 3.00 per cent. The kilograms
  // are read back from the row, so they have to be set first.
  row.set("per_gra", 10'000 * row.number("kg_gra") / milk);
  row.set("per_pro", 10'000 * row.number("kg_pro") / milk);
}

// Must come after setLactation, whose calving date in data_p it counts from. The score is 85 plus
// 1.5 for each deviation of udder merit, so a merit of 2 gives 88. setIndices asks for the same
// merit with the same arguments, and so a high score goes with a high udder index.
void setClassification(Record& row, const Animal& cow) {
  const double score = 85 + 1.5 * cow.merit("ic_mam", "udder", 0.8);
  row.set("data_val", row.date("data_p").addDays(40 + cow.luck().below("classified", 100)));
  row.set("punti", score);
  // Parts that the layout lacks are passed over. Each of the others strays from the score by a
  // draw of its own.
  for (const char* part : {"ag", "cl", "cc", "am", "ap"}) {
    if (row.layout().has(part))
      row.set(part, plainNumber(score + 1.5 * cow.luck().normal(part)));
  }
}

void setIndices(Record& row, const BreedSample& sample, const Animal& cow) {
  const Yields gain = sample.breedingValues(cow);
  const double udder = cow.merit("ic_mam", "udder", 0.8);
  // A cow one deviation up in both protein and udder has a total of 1.2. That makes ilqm 420 on
  // base 100 and 720 otherwise, and the rank 81.4.
  const double total = 0.8 * gain.protein / sample.deviation.protein + 0.4 * udder;
  row.set("ilqm", (sample.isOnBase100 ? 350 : 600) * total);
  // The rank reaches its ceiling of 99 at a total of 2; without the clamp, better cows would pass
  // 100.
  row.set("rank", std::clamp(55 + 22 * total, 1.0, 99.0));
  row.set("latte", gain.milk);
  row.set("kg_prt", gain.protein);
  row.set("icm", sample.isOnBase100 ? 100 + 12 * udder : udder);
}

// An udder index on base 100 fits its five characters only without decimals.
Layout withWholeUdderIndex(const Layout& layout) {
  Fields fields = layout.fields();
  fields[layout.indexOf("icm")].decimals = 0;
  return {layout.name(), fields};
}

// The Jersey lists use the Frisona sets, so both releases deliver the same ones.
Record catalogueRow(Breed breed, const QString& campo) {
  // Filled once, on the first call, because each filter condition and each print field is looked
  // up here.
  static const auto catalogues = [] {
    std::map<Breed, Records> rows;
    for (Breed each : allBreeds)
      rows[each] = deliveredRows(catalogueLayout(each == Breed::jersey ? Breed::frisona : each));
    return rows;
  }();
  for (const Record& row : catalogues.at(breed)) {
    if (row.text("campo") == campo)
      return row;
  }
  // A sample that names a field outside the catalogue stops the writing here, rather than
  // delivering a set with a row missing.
  throw Failure(QString("Il campo \"%1\" non è nel catalogo").arg(campo));
}

// Heads are numbered from 1 in the order in which they are added: the size is read before the new
// head goes in.
void addHead(SavedSetRecords& sets, const SavedSetTables& tables, const char* title) {
  sets.heads.push_back(Record(tables.heads, {{"num", static_cast<int>(sets.heads.size()) + 1}, {"titolo", title}}));
}

// A row of the last head, with all that it takes from the catalogue.
Record& addRow(SavedSetRecords& sets, const SavedSetTables& tables, const Record& offered) {
  // There must be a head already, since back() on an empty vector is undefined. The reference
  // returned holds only until the next row is added, which may move the rows in memory.
  Record& row = sets.rows.emplace_back(offered.as(tables.rows));
  row.set("num", sets.heads.back().value("num"));
  row.set("nome", offered.value("it"));
  return row;
}

}  // namespace

Records dams(const Layout& layout, const BreedSample& sample, const Population& population) {
  const Layout written = sample.isOnBase100 ? withWholeUdderIndex(layout) : layout;
  Records rows;
  for (const Animal& cow : population.recordedCows()) {
    Record& row = rows.emplace_back(written, Assignments{{"marca", cow.code()}});
    setLactation(row, sample, cow);
    setClassification(row, cow);
    setIndices(row, sample, cow);
  }
  return rows;
}

// Row D has the breed's deviations as they are, row C 1.15 times as much: a milk deviation of 600
// gives 690 in C.
Records deviations(const Layout& layout, const BreedSample& sample) {
  const auto row = [&](const char* code, double scale) {
    const auto [milk, fat, protein] = sample.deviation;
    return Record(layout,
                  {{"trk", code}, {"latte", scale * milk}, {"grasso", scale * fat}, {"proteine", scale * protein}});
  };
  return {row("C", 1.15), row("D", 1)};
}

// The codes count up from 1 in the order of centreNames, so a name inserted in the middle shifts
// the codes of all that follow.
Records centres(const Layout& layout) {
  Records rows;
  for (const QString& name : centreNames())
    rows.push_back(Record(layout, {{"ragsoc", name}, {"codice", str_0(static_cast<int>(rows.size()) + 1, 3)}}));
  return rows;
}

Record breedRecord(const Layout& layout, const BreedSample& sample) {
  Record row(layout, {{"attivo", true},
                      {"r1", sample.titles.front() + " (esempio)"},
                      {"r2", "Valutazione genetica dei tori"},
                      {"r3", "Dati di esempio: tori e valori sono inventati"},
                      {"r4", "Sample data: all bulls and figures are invented"}});
  // The texts must stand in the order of allLanguages, with one for each language whose column the
  // layout has. Columns that the layout lacks are skipped.
  const auto setTexts = [&](const QString& stem, const QStringList& texts) {
    for (size_t language = 0; language < allLanguages.size(); ++language) {
      if (const QString field = stem + columnOf(allLanguages[language]); layout.has(field))
        row.set(field, texts[static_cast<qsizetype>(language)]);
    }
  };
  setTexts("tit_", sample.titles);
  setTexts("per_", {"Dicembre 2018", "December 2018", "Dezember 2018", "Décembre 2018", "Diciembre 2018"});
  setTexts("pr_", {"Tori provati", "Proven bulls", "Geprüfte Stiere", "Taureaux confirmés", "Toros probados"});
  setTexts("pe_", {"Tori giovani", "Young bulls", "Jungstiere", "Jeunes taureaux", "Toros jóvenes"});
  setTexts("ge_", {"Tori genomici", "Genomic bulls", "Genomische Stiere", "Taureaux génomiques", "Toros genómicos"});
  setTexts("ni_", sample.thirdListNames);
  if (layout.has("att"))
    row.set("att", 85);
  return row;
}

// A filter without conditions still gets its head, and so keeps its number.
SavedSetRecords filters(Breed breed, const BreedSample& sample) {
  const SavedSetTables& tables = savedFilterTables(breed);
  SavedSetRecords sets;
  for (const DeliveredFilter& filter : sample.filters) {
    addHead(sets, tables, filter.title);
    for (const FilterCondition& condition : filter.conditions) {
      Record& row = addRow(sets, tables, catalogueRow(breed, condition.campo));
      row.set("operatore", condition.operatore);
      row.set("valore", condition.valore);
    }
  }
  return sets;
}

SavedSetRecords prints(Breed breed, const BreedSample& sample) {
  const SavedSetTables& tables = savedPrintTables(breed);
  SavedSetRecords sets;
  for (const DeliveredPrint& print : sample.prints) {
    addHead(sets, tables, print.title);
    for (const QString& campo : print.fields) {
      const Record offered = catalogueRow(breed, campo);
      // Two breeds may share a layout, and each has its own name for the total merit index.
      addRow(sets, tables, offered).set("eti", campo == "ilqm" ? Value("Indice") : offered.value("it_et"));
    }
  }
  return sets;
}

}  // namespace vobrant::sample
