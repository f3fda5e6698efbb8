/*
 * Builds page p2 in three layers: a row with merit and proof, the production table beside its
 * confidence intervals, and a row of details. The overload for a kind makes the outer rows, whose
 * facts and blocks depend on the kind, and passes them to the overload for two rows, which puts
 * the tables between them. Most figures are fields of the bull's record under a mask; the test-day
 * figures are computed by functions that the table calls with the bull.
 */
#include "cards/frisona/pages.h"
#include "cards/frisona/test_days.h"
#include "cards/production.h"

namespace vobrant::cards::frisona {
namespace {

Strip merit(ListKind kind) {
  // The key is the same for both kinds, and only the fallback wording differs.
  const Label cheeseIndex = label("o81", kind == ListKind::proven ? "ICS-PR" : "ICF");
  return {.facts = {
              {label("o06", kind == ListKind::pedigree ? "PFT" : "ILQM"), Figure("ilqm", Mask{"99,999"}).prominent()},
              // A rank that reads as 0 places the bull nowhere; one that the release does not give reads "--".
              {label("o07", "Rank"), textUnlessZero("rank").prominent()},
              {cheeseIndex.withoutTip().reportedAs("cICF"), Figure("ic", unlessZero("99,999")).prominent()},
              {label("o98", "IES €").withoutTip().reportedAs("cIES"), Figure("ies", unlessZero("9,999")).prominent()},
          }};
}

// Starts from the five shared facts and appends by kind, so the proven strip has seven, the third
// kind's six and the pedigree strip five.
Strip proof(ListKind kind) {
  Facts facts = proofFacts();
  if (kind == ListKind::proven) {
    facts.push_back({label("o16", "Figlie nel Mondo"), "figlie_e_p", unlessZero("999,999")});
    facts.push_back({label("o47", "n° paesi").reportedAs("cn_paesi"), "peso_it"});
  }
  if (kind == ListKind::third)
    facts.push_back({label("o21", "Lattazioni in corso %"), "per_lat_c", unlessZero("999")});
  return {.facts = facts};
}

Group geneticTests() {
  const Mask code{"XX"};
  return {.title = label("h01"),
          .facts =
              {
                  {fixed("K-Cas."), "kcas", code},
                  {fixed("BLAD"), "blad", code},
                  {fixed("Mule Foot"), "mulefoot", code},
                  {fixed("CVM"), "cvm", code},
                  {fixed("Brachyspina"), "brachi", code},
                  {fixed("Red Bull"), "toro_r", code},
                  {fixed("Polled"), "polled", code},
                  {fixed("HCD"), "hcd", code},
                  {label("q30", "Beta LattoGlob.").reportedAs("cBLG"), "blatt", code},
                  {label("q31", "Beta Cas.").reportedAs("cBCAS"), "bcasa1a2", Mask{"XXXX"}},
              },
          .columns = 2};
}

// Each row fills the same six columns: label, figure, gap, label, lactation number, figure. An
// empty cell holds a place, so leaving one out would shift the figures after it under the wrong
// width. The empty labels in the last two rows let the caption of `o64` stand once for lactations
// 1 to 3.
Table lactations() {
  const auto untipped = [](const char* code, const char* fallback) { return label(code, fallback).withoutTip(); };
  // The lactation is captured by value because the figure keeps the function after this call has
  // returned. `perDaughter(2)` gives the figure `nmtd2`.
  const auto perDaughter = [](int lactation) {
    return Figure::number(
        "nmtd" + QString::number(lactation), [=](const Bull& bull) { return testDaysPerDaughter(bull, lactation); },
        unlessZero("99.9"));
  };
  const Figure firstShare = Figure::number(
      "p_td1lat1", [](const Bull& bull) { return shareOfTestDays(bull, 1); }, unlessZero("999"));
  // `figlie_120` returns 0 below its threshold, and the mask then keeps that 0 from being shown as
  // a count.
  const Figure longLactations = Figure::number("figlie_120", figlie_120, unlessZero("999,999"));
  // clang-format off
  return {.title = label("h03"), .rows = {
    {untipped("o63", "Persistenza"),     {"pers_tot", unlessZero("9,999")}, {}, untipped("o65", "og65"), {}, longLactations},
    {untipped("o69", "I.Maturità"),      {"im_mu", unlessZero("9,999")},    {}, label("o80", "og70").lentTo("og70"), {}, firstShare},
    {untipped("o67", "Lung. M. 1°Lat."), {"lm_1lat", unlessZero("999")},    {}, untipped("o64", "og64"), fixed("1°"), perDaughter(1)},
    {untipped("o68", "Lung. M. Lat."),   {"lm_lat", unlessZero("999")},     {}, Label{}, fixed("2°"), perDaughter(2)},
    {untipped("o66", "og66"),            {"p_f180", unlessZero("999")},     {}, Label{}, fixed("3°"), perDaughter(3)},
  }, .widths = {10, 3, 1, 10, 1, 3}};
  // clang-format on
}

// The blocks depend on the kind: the third kind has no inseminations, and only the proven kind has
// the lactations. For a proven bull the widths add up to 7 + 5 + 10 + 3 = 25, the same sum as the
// 9 + 16 and 18 + 7 of the rows above.
Row details(ListKind kind) {
  Row row{{{geneticTests(), 7}}};
  if (kind != ListKind::third)
    row.blocks.push_back({inseminations(), 5});
  if (kind == ListKind::proven)
    row.blocks.push_back({lactations(), 10});
  row.blocks.push_back({Illustration{"bidone4.jpg"}, 3});
  return row;
}

}  // namespace

Facts proofFacts() {
  return {
      {label("o11", "ATT. %").reportedAs("cattendibilita"), "attend_p", Mask{"99"}},
      {label("o12", "Data"), "data_p"},
      {label("o13", "Paese"), "orig_p", Mask{"XXX"}},
      {label("o14", "Allevamenti"), "allev_p", unlessZero("99,999")},
      {label("o15", "Figlie").reportedAs("cfiglie"), "figlie_p", unlessZero("999,999")},
  };
}

// The group has four facts but asks for five lines, as many as the ten genetic tests take in two
// columns beside it.
Group inseminations() {
  return {.title = label("h02"),
          .facts =
              {
                  {label("o48", "Data Prima Fec.").reportedAs("cdata1f"), "data_1f", unlessZero()},
                  {label("o49", "Data Ult. Fec.").reportedAs("cdatauf"), "data_uf", unlessZero()},
                  {label("o50", "Tot.Fecondazioni").reportedAs("ctotfec"), "n_totfec", unlessZero()},
                  {label("o51", "Nascite LG Ult. 5 anni").reportedAs("cnasu5"), "n_nasu5", unlessZero()},
              },
          .lines = 5};
}

// The key `p02` serves twice: as the caption of the page, and through `pageName` as the title of
// the table. Both tables take the same `yields`, so their labels for milk, fat and protein cannot
// drift apart.
Page productionPage(Row over, Row under) {
  const Label caption = label("p02", "\\<Produzione");
  const Label title = label("p02", "Produzione").worded(pageName).lentTo();
  const YieldLabels yields{label("o08", "Latte").reportedAs("clatte"), label("o09", "Grasso").reportedAs("cgrasso"),
                           label("o10", "Proteine").reportedAs("cproteine")};
  const Label intervals = label("o62", "Intervallo di confidenza").withoutTip();
  return {"p2", caption,
          Column{{
              std::move(over),
              Row{{{productionTable(title, yields), 18}, {intervalTable(intervals, yields), 7}}},
              std::move(under),
          }}};
}

Page productionPage(ListKind kind) {
  return productionPage(Row{{{merit(kind), 9}, {proof(kind), 16}}}, details(kind));
}

}  // namespace vobrant::cards::frisona
