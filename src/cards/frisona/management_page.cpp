/*
 * Lays out the page of management traits as two lines of groups, one group for each trait. A group
 * pairs dictionary captions with fields of the record, and most open with a prominent index,
 * followed by its reliability and the numbers behind it. Several groups borrow captions from one
 * another through lentTo, so a change to such a key shows in more than one place. The kind of list
 * alters some captions and the page's name, not the fields that are read.
 */
#include "base/numbers.h"
#include "cards/frisona/pages.h"

namespace vobrant::cards::frisona {
namespace {

// With these masks a stored 0 leaves the box empty, so it looks the same as a missing figure.
const Mask perCent = unlessZero("99");
const Mask count = unlessZero("999,999");
const Mask mean = unlessZero("99.99");
const Mask country{"XXX"};

Label untipped(const char* code, const char* fallback) {
  return label(code, fallback).withoutTip();
}

Figure index(const char* field) {
  // Without a picture an index keeps the decimals it is stored with.
  return Figure(field, unlessZero()).prominent();
}

std::optional<double> culledPerCent(const Bull& bull) {
  // With 30 daughters culled out of 120 this gives 30 * 100 / 120 = 25. A missing quotient leaves
  // the box empty, and so does 0 per cent, because the mask of PERC blanks it.
  return quotient(bull.number("fi_e_long") * 100, bull.number("fi_long"));
}

// The page shows the title as written in the dictionary, while the report gets it under its own
// name, reworded by properCase; the other groups with a reported title do the same. The count in
// figlie_dp is captioned as calvings, not as daughters.
Group sireCalvingEase() {
  return {label("o22", "FACILITA' PARTO TORO").reportedAs("cdifficolta", properCase),
          {
              {label("o23", "Indice"), index("ind_dp")},
              {label("o24", "ATT. %"), "attend_dp", perCent},
              {label("o27", "Allevamenti"), "allev_dp", count},
              {label("o28", "Parti").reportedAs("cparti"), "figlie_dp", count},
              {label("o26", "Paese"), "orig_dp", country},
              {label("o25", "Data"), "data_dp"},
          }};
}

// Borrows four captions from the sire's calving ease. Only the count has its own, o78, since here
// it stands for daughters and not for calvings.
Group daughterCalvingEase() {
  return {untipped("o77", "FACILITA' PARTO FIGLIE").reportedAs("fpartof", properCase),
          {
              {label("o23", "Indice").lentTo(), index("fpf_ig")},
              {label("o24", "ATT. %").lentTo(), "fpf_at", perCent},
              {label("o27", "Allevamenti").lentTo(), "fpf_all", count},
              {untipped("o78", "Figlie"), "fpf_nf", count},
              {label("o26", "Paese").lentTo(), "fpf_oc", country},
          }};
}

// This group has neither origin nor date, and its four captions are its own.
Group milkingSpeed() {
  return {label("o29", "VELOCITA' MUNGITURA").reportedAs("cmungibilita", properCase),
          {
              {label("o30", "Indice"), index("ind_mu")},
              {label("o31", "ATT. %"), "attend_mu", perCent},
              {label("o32", "Allevamenti"), "allev_mu", count},
              {label("o33", "Figlie"), "figlie_mu", count},
          }};
}

Group somaticCells(ListKind kind) {
  // The proven list takes o60, the key that longevity uses too; the others take o26 from calving
  // ease. The borrowed label goes by the name og62 in both cases.
  const Label origin = kind == ListKind::proven ? label("o60", "Origine") : label("o26", "Paese");
  return {label("o34", "CELLULE SOMATICHE").reportedAs("ccellule", properCase),
          {
              {label("o35", "Indice"), index("ind_cs")},
              {label("o36", "ATT. %"), "attend_cs", perCent},
              {label("o37", "Allevamenti"), "allev_cs", count},
              {label("o38", "Figlie"), "figlie_cs", count},
              {origin.lentTo("og62"), "or_cs", country},
              {fixed("Test day"), "test_day"},
          }};
}

// Takes its captions from the somatic cells, and the country's from calving ease. Removing or
// rewording one of those keys changes this group as well.
Group udderHealth() {
  return {untipped("o99", "SALUTE MAMMELLA").reportedAs("cSalMamm", properCase),
          {
              {label("o35", "Indice").lentTo(), index("mst_ebv")},
              {label("o36", "ATT. %").lentTo(), "mst_att", perCent},
              {label("o37", "Allevamenti").lentTo(), "mst_all", count},
              {label("o38", "Figlie").lentTo(), "mst_f", count},
              {label("o26", "Paese").lentTo(), "mst_or", country},
          }};
}

// Here the list changes only the fallback of o60: where the dictionary has the key, the caption is
// the same on every list. The final 2 sets the nine facts in two columns.
Group longevity(ListKind kind) {
  return {label("o52", "LONGEVITA'").reportedAs("clongevita", properCase),
          {
              {label("o53", "Indice"), index("long")},
              {label("o54", "ATT. %"), "at_long", perCent},
              {label("o55", "Allevamenti"), "al_long", count},
              {label("o56", "Figlie"), "fi_long", count},
              {label("o60", kind == ListKind::proven ? "Origine" : "Paese"), "or_long", Mask{"!!"}},
              {label("o57", "F.Eliminate"), "fi_e_long", count},
              {label("o61", "% Figlie El."), Figure::number("PERC", culledPerCent, unlessZero("999.9"))},
              {label("o58", "Num.Medio Lattazioni"), "nml_long", mean},
              {label("o59", "Num.Medio Lat.Eliminate"), "nml_e_long", mean},
          },
          2};
}

// The count in ff_nf is captioned as daughters on the proven list and as inseminations on the
// others, but only while the dictionary lacks o75.
Group daughterFertility(ListKind kind) {
  return {untipped("o70", "Fertilità Figlie").reportedAs("fertilita", properCase),
          {
              {untipped("o71", "Indice"), index("ff_ig")},
              {untipped("o72", "ATT. %"), "ff_at", perCent},
              {untipped("o74", "Allevamenti"), "ff_all", count},
              {untipped("o75", kind == ListKind::proven ? "Figlie" : "Fecondazioni"), "ff_nf", count},
              {untipped("o76", "Paese"), "ff_oc", country},
              {untipped("o73", "Data"), "ff_dc"},
          }};
}

// The last fact is a mean, not a count, so it takes the mask with two decimals.
Group bodyCondition() {
  return {fixed("BCS"),
          {
              {untipped("o91", "Indice"), index("bcs_ebv")},
              {untipped("o92", "ATT. %"), "bcs_att", perCent},
              {untipped("o94", "Allevamenti"), "bcs_all", count},
              {untipped("o95", "Figlie"), "bcs_f", count},
              {untipped("o96", "Paese"), "or_bcs", country},
              {untipped("o93", "Data"), "data_bcs"},
              {untipped("o97", "Media").reportedAs("mfiglie"), "m_bcs_f", mean},
          }};
}

// The count here is of inseminations, and its caption also goes to the report, as cfec.
Group semenFertility(ListKind kind) {
  const Label title = label("q10", kind == ListKind::proven ? "Ferilità Seme Toro" : "Fertilità Seme Toro");
  return {title.reportedAs("fertilita_seme", properCase),
          {
              {label("q11", "Indicatore"), index("i_fert_t")},
              {label("q12", "ATT. %"), "at_ercr", perCent},
              {label("q14", "Fecondazioni").reportedAs("cfec", properCase), "fec_ercr", count},
              {label("q15", "Paese"), "or_ercr", country},
              {label("q13", "Data"), "d_ercr"},
          }};
}

/// Groups of equal height, each as wide as it has columns.
Row inLine(int lines, std::vector<Group> groups) {
  Row row;
  for (Group& group : groups) {
    // The height must be set before the group is copied into the row, for later changes would not
    // reach the copy. The number of columns serves as the share of the width, so longevity gets
    // twice the room of a group with one column.
    group.lines = lines;
    row.blocks.emplace_back(group, group.columns);
  }
  return row;
}

}  // namespace

Page managementPage(ListKind kind) {
  // On the pedigree list this page takes the name p4; elsewhere it is p5, which leaves p4 to the
  // contributions page of the proven bulls. The heights 6 and 7 follow the fullest groups: six
  // facts for calving ease and somatic cells, seven for body condition, while the nine of
  // longevity need only five lines in two columns. A fact added to a full group calls for a
  // greater height.
  return {kind == ListKind::pedigree ? "p4" : "p5", label("p05", "G\\<estionale"),
          Column{{
              inLine(6, {sireCalvingEase(), daughterCalvingEase(), milkingSpeed(), somaticCells(kind), udderHealth()}),
              inLine(7, {longevity(kind), daughterFertility(kind), bodyCondition(), semenFertility(kind)}),
          }}};
}

}  // namespace vobrant::cards::frisona
