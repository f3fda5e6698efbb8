/*
 * Derives a card from the live one by replacing its morphology page, one header figure and the
 * preparation of its report. Screen and report use the same 27 traits and the same key arithmetic
 * in keysOf, so a change to the traits or their numbering affects both.
 */
#include "retired/prpr_dati_old.h"

#include "cards/pezzata_rossa/pages.h"
#include "cards/pezzata_rossa/pezzata_rossa_cards.h"
#include "cards/pezzata_rossa/report_values.h"
#include "cards/pezzata_rossa/type_profile.h"

namespace vobrant::cards {

using namespace pezzata_rossa;

namespace {

constexpr int firstTraits = 25;
constexpr int allTraits = 27;

Profile earlierProfile() {
  // The position in this list is the trait's number, counted from 1.
  return typeProfile({"taglia",    "musc",      "arti_piedi", "mammella",  "statura",  "profondita", "lu_groppa",
                      "la_groppa", "in_groppa", "ang_gar",    "pul_gar",   "pastoie",  "alt_tall",   "lu_atan",
                      "fa_ant",    "al_atpo",   "la_atpo",    "legamento", "pro_mam",  "eq_mam",     "pos_ac",
                      "lu_capez",  "di_capez",  "or_capez",   "pu_capez",  "l_tronco", "p_c_post"});
}

/// The names and poles of the first 25 traits come before those of the last two.
TraitKeys keysOf(int trait) {
  // Trait 1 has the keys 1, 26 and 51, and trait 25 has 25, 50 and 75. Trait 26 then continues
  // with 76, 78 and 80, and trait 27 with 77, 79 and 81.
  if (trait <= firstTraits)
    return {trait, trait + firstTraits, trait + 2 * firstTraits};
  const int name = trait + 2 * firstTraits;
  return {name, name + 2, name + 4};
}

/// A pole that shows whatever the value.
Figure standingPole(int key) {
  const QString control = "label" + QString::number(key);
  return Figure::text(control, [pole = label('t', key, control)](const Bull& bull) { return pole.text(bull.texts()); });
}

Table profileTable() {
  const Profile profile = earlierProfile();
  Table table = tableOf(profile);
  for (int trait = 1; trait <= allTraits; ++trait) {
    const TraitKeys keys = keysOf(trait);
    // The reference is to the row stored in the table, so the poles set below reach the page.
    Cells& row = table.rows[trait - 1] = traitRow(profile, trait, keys);
    if (trait > firstTraits) {
      row[2] = standingPole(keys.leftPole);
      row[4] = standingPole(keys.rightPole).aligned(Qt::AlignLeft);
    }
  }
  return table;
}

void prepareReport(ReportValues& values, const Bull& bull) {
  // The general values go in first, so that the profile's own values win where a key is the same.
  prepareProssapr(values, bull);
  values.insert(profileValues(earlierProfile(), bull));
  const QStringList texts = values["etimorf"].toStringList();
  QVariantList rows = values["traits"].toList();
  for (int trait = 1; trait <= allTraits; ++trait) {
    const TraitKeys keys = keysOf(trait);
    ReportValues row = rows[trait - 1].toMap();
    // Keys count from 1 and the list from 0. The highest key is 81, so "etimorf" must hold at
    // least 81 texts.
    row.insert(
        {{"label", texts[keys.name - 1]}, {"low", texts[keys.leftPole - 1]}, {"high", texts[keys.rightPole - 1]}});
    // The row is a copy, as is the list, so both have to be written back.
    rows[trait - 1] = row;
  }
  values["traits"] = rows;
}

}  // namespace

Card prpr_dati_old() {
  Card card = prpr_dati();
  card.name = "prpr_dati_old";
  card.pages[1] = morphologyPage(profileTable());
  for (Fact& fact : card.header.facts) {
    if (fact.figure.name == "mon")
      fact.figure = Figure("mon", unlessZero());
  }
  card.prepareReport = prepareReport;
  return card;
}

}  // namespace vobrant::cards
