/*
 * Builds page p6 from two tables, with one row for each lactation and a total, and a strip of
 * lactation lengths. The page is tied to `hasItalianProof`. Row builders make the field names from
 * the lactation number, while the total rows name their fields outright. Most figures come
 * straight from the record, but the share and mean of test days are computed by the functions in
 * `test_days.h`.
 */
#include "cards/frisona/pages.h"
#include "cards/frisona/test_days.h"

namespace vobrant::cards::frisona {
namespace {

const Mask count{"999,999"};

// The lactation must be 1, 2 or 3, as it indexes the array of fallback names after subtracting 1.
Label lactationLabel(int lactation) {
  constexpr std::array names{"1° Lattaz.", "2°Lattaz.", "3°Lattaz."};
  return label('d', lactation, names[lactation - 1]);
}

// Puts the lactation in place of `%1`: `td_%1lat` with 2 reads the field `td_2lat`.
Figure ofLactation(const char* field, int lactation, const Mask& mask = {}) {
  return Figure(QString(field).arg(lactation), mask);
}

// The fields stand in the order of the headings in `indices`: milk, protein and fat in kg, protein
// and fat in per cent, then cells. A change to one list has to be made in the other, and in the
// two rows below the lactations.
Cells indicesRow(int lactation) {
  Cells row{lactationLabel(lactation)};
  for (const char* field : {"i_latte%1", "i_kgpr%1", "i_kggr%1", "i_ppr%1", "i_pgr%1", "i_cel%1"})
    row.emplace_back(ofLactation(field, lactation));
  return row;
}

Table indices() {
  // Fat and protein each head two columns. The labels are const, so every `lentTo` and
  // `followedBy` yields a new label and leaves the base one as it was for the next use.
  const Label fat = label("o09", "Grasso");
  const Label protein = label("o10", "Proteine");
  return {
      .title = label("h04"),
      .headings = {{},
                   label("o08", "Latte").lentTo("l01"),
                   protein.lentTo("l02").followedBy(" Kg"),
                   fat.lentTo("l03").followedBy(" Kg"),
                   protein.lentTo("l04").followedBy(" %"),
                   fat.lentTo("l05").followedBy(" %"),
                   label("o34", "Cellule Somatiche").worded(properCase).lentTo("l06")},
      .rows =
          {
              indicesRow(1),
              indicesRow(2),
              indicesRow(3),
              {label("d04", "TOTALE"), "latte", "prot_k", "gras_k", "prot_p", "gras_p", "ind_cs"},
              {label("d05", "I. MATURITA'"), "im_lat", "im_kgp", "im_kgg", "im_pp", "im_pg", "im_cel"},
          },
      .widths = {1, 1, 1, 1, 1, 1, 1},
  };
}

// The last two figures have no field of their own in the record, so they get a name built here and
// a function that computes them. Both functions capture the lactation by value, since the figures
// outlive this call.
Cells daughtersRow(int lactation) {
  const QString number = QString::number(lactation);
  const auto share = [=](const Bull& bull) { return shareOfTestDays(bull, lactation); };
  const auto mean = [=](const Bull& bull) { return testDaysPerDaughter(bull, lactation); };
  return {
      lactationLabel(lactation).lentTo(),
      ofLactation("pers_%1lat", lactation),
      ofLactation("f_%1_lat", lactation, count),
      ofLactation("p_f_i%1lat", lactation),
      ofLactation("td_%1lat", lactation, count),
      Figure::number("p_td" + number + "lat", share, Mask{"999"}),
      Figure::number("m_td" + number + "lat", mean, Mask{"##.#"}),
  };
}

// In the total row an empty cell stands under the daughters' weight, so that `s_td3lat` falls
// under the number of test days. That sum is also the divisor of the shares above it. The row ends
// there, with no total for the share or the mean.
Table daughters() {
  return {
      .title = label("h05"),
      .headings = {{},
                   label("d09", "Persistenza"),
                   label("o15", "Figlie").lentTo("l07"),
                   label("d06", "Peso Figlie"),
                   label("d07", "N° Controlli L-G-P"),
                   label("d08", "% Controlli L-G-P"),
                   label("d14", "Media Contr/Latt.")},
      .rows =
          {
              daughtersRow(1),
              daughtersRow(2),
              daughtersRow(3),
              {label("d04", "TOTALE").lentTo(), "pers_tot", {"figlie_p", count}, {}, {"s_td3lat", count}},
          },
      .widths = {1, 1, 1, 1, 1, 1, 1},
  };
}

Strip lactationLength() {
  return {.facts = {
              {label("d10", "% Latt. > 240 gg"), "p_l240"},
              {label("d11", "% Figlie con latt. > 180 gg"), "p_f180"},
              {label("d12", "Lung Media Latt."), "lm_lat"},
              {label("d13", "Lung. Media 1° Latt."), "lm_1lat"},
          }};
}

}  // namespace

Page testDayPage() {
  return {"p6", fixed("\\<Test Day Model"), Column{{indices(), daughters(), lactationLength()}}, hasItalianProof};
}

}  // namespace vobrant::cards::frisona
