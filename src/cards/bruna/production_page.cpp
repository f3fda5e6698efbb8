/*
 * Lays out the page p2 in three rows: merit and proof, the table of yields beside a picture, and
 * the counts of daughters, lactations and inseminations. The kind of list changes no row; it sets
 * the masks of some counts and the way bars on the left are drawn. Labels given a reportedAs name
 * are tied to the report by it, so such a name must not change on one side alone.
 */
#include "cards/bruna/pages.h"
#include "cards/production.h"

namespace vobrant::cards::bruna {
namespace {

Strip merit() {
  return {.facts = {
              {label("o06", "ILQM"), Figure("ilqm", Mask{"99,999"}).prominent()},
              // The Bruna rank is a text, which shows as stored even where it reads as 0.
              {label("o07", "Rank"), Figure("rank").prominent()},
          }};
}

Strip proof() {
  return {.facts = {
              {label("o11", "ATT. %").reportedAs("cattendibilita"), "attend_p", Mask{"99"}},
              {label("o12", "Data"), "data_p"},
              {label("o13", "Paese"), "odig"},
              {label("o14", "Allevamenti"), "allev_p", count},
              {fixed("K-Cas."), "kcas"},
          }};
}

Table yields(ListKind kind) {
  BarScale scale = BarScale::ofDeviations();
  // On the proven card a bar on the left reaches one pixel over the axis: −1 deviation is 51
  // pixels wide instead of 50.
  scale.leftOverhang = kind == ListKind::proven ? 1 : 0;
  return productionTable(label("p02", "Produzione").worded(pageName).lentTo(),
                         {label("o08", "Latte").reportedAs("clatte"), label("o09", "Grasso").reportedAs("cgrasso"),
                          label("o10", "Proteine").reportedAs("cproteine")},
                         scale);
}

// The label of `figlie_e_p` is reported as cfiglie, and variabili_report sets its number as
// nfiglie from the same field. Pointing this row at another field means changing it there too.
Group daughters(ListKind kind) {
  return {label("h01"),
          {
              {label("o22", "Figlie "), "figlie_p", countOn(kind)},
              {label("o15", "Figlie con almeno 3 controlli giornalieri").reportedAs("cfiglie"), "figlie_e_p", count},
              {label("o16", "Figlie Equivalenti"), "feq", countOn(kind)},
              {label("o23", "N. controlli giornalieri per toro"), "ncg", count},
          }};
}

// The first heading is empty because it stands over the names of the lactations. Headings, rows
// and widths each have three entries and must keep the same number.
Table lactations() {
  const Mask mean = unlessZero("999.9");
  return {label("h03"),
          {{}, label("o58", "Figlie "), label("o59", "n.medio controlli")},
          {
              {label("o55", "1°Lattazione"), {"f_1_lat", count}, {"ncgftp1", mean}},
              {label("o56", "2°Lattazione"), {"f_2_lat", count}, {"ncgftp2", mean}},
              {label("o57", "3°Lattazione"), {"f_3_lat", count}, {"ncgftp3", mean}},
          },
          {4, 3, 5}};
}

// The masks of the two dates count for the page; variabili_report sets `data_1f` and `data_uf`
// again with a mask of its own.
Group inseminations(ListKind kind) {
  return {label("h02"),
          {
              {label("o51", "Data Prima Fec.").reportedAs("cdata1f"), "data_1f", count},
              {label("o52", "Data Ult. Fec.").reportedAs("cdatauf"), "data_uf", countOn(kind)},
              {label("o53", "Tot.Fecondazioni").reportedAs("ctotfec"), "n_totfec", countOn(kind)},
              {label("o54", "Nascite LG Ult. 5 anni").reportedAs("cnasu5"), "n_nasu5", countOn(kind)},
          }};
}

}  // namespace

// The weights count within their own row: daughters take 8 of 21 parts in the last one. The rows
// themselves have no weights and so share the height by what they hold.
Page productionPage(ListKind kind) {
  return {"p2", label("p02", "\\<Produzione"),
          Column{{
              Row{{{merit(), 2}, {proof(), 5}}},
              Row{{{yields(kind), 6}, {Illustration{"cestino.jpg"}, 1}}},
              Row{{{daughters(kind), 8}, {lactations(), 7}, {inseminations(kind), 6}}},
          }}};
}

}  // namespace vobrant::cards::bruna
