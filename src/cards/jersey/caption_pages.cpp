// The two pages that show the user no figures: one never opens, and the other has only its headings.

#include "cards/jersey/pages.h"

namespace vobrant::cards::jersey {
namespace {

/// Makes the labels of these pages for the card of one list.
struct Captions {
  // Without its key the caption can no longer be looked up in the dictionary, so the Italian
  // wording passed in is what remains on the proven card.
  Label operator()(const QString& code, const QString& italian) const {
    Label caption = label(code, italian);
    if (kind == ListKind::proven)
      caption.caption.key.clear();
    return caption;
  }

  ListKind kind;
};

/// Its labels are numbered from `first`: the title, the indices and their traits, the weight, the contributions and
/// their traits.
Table breakdown(Captions caption, int first, const QString& title, const QStringList& traits, bool ownsRelatives) {
  // Every call of `next` takes the following number, so the order of the calls decides which key a
  // text gets. From 7, the title is 7, the indices 8 with three traits at 9 to 11, the weight 12,
  // and the contributions 13 with traits at 14 to 16.
  int number = first;
  const auto next = [&](const QString& italian) { return caption(numberedKey("c", number++), italian); };
  Table table{.title = next(title), .headings = {Cell{}}};
  Cells traitNames{Label{}};
  // Adds a heading and its traits, then pads the shorter row so that the next heading starts above
  // its own first trait. With three traits, both rows grow from 1 cell to 4, then to 5 for the
  // weight, which has no traits but still spans one column, and to 8 at the end.
  const auto addColumns = [&](const QString& heading, const QStringList& names) {
    table.headings.emplace_back(next(heading)).centredOver = std::max(1, static_cast<int>(names.size()));
    for (const QString& name : names)
      traitNames.emplace_back(next(name)).centredOver = 1;
    const size_t columns = std::max(table.headings.size(), traitNames.size());
    table.headings.resize(columns);
    traitNames.resize(columns, Label{});
  };
  addColumns("I N D I C I", traits);
  addColumns("PESO", {});
  addColumns("C O N T R I B U T O", traits);
  table.rows = {traitNames};

  // `next` holds the counter by reference, so this reset makes the relatives take numbers 1 to 6
  // in both tables. Only one table owns these labels; the other shows them as lent.
  number = 1;
  for (const char* relatives : {"Padre", "Madre", "Figlie", "Madri figlie", "Agg. anno", "Toro"}) {
    const Label heading = next(relatives);
    table.rows.emplace_back(traitNames.size()).front() = ownsRelatives ? heading : heading.lentTo();
  }
  return table;
}

}  // namespace

Page managementPage(ListKind kind) {
  const Captions caption{kind};
  Table traits{.rows = {
                   {caption("o22", "DIFFICOLTA' PARTO").reportedAs("cdifficolta", properCase), "ind_dp"},
                   {caption("o29", "MUNGIBILITA'").reportedAs("cmungibilita", properCase), "ind_mu"},
                   {caption("o34", "CELLULE SOMATICHE").reportedAs("ccellule", properCase), "ind_cs"},
                   {caption("o52", "LONGEVITA'").reportedAs("clongevita", properCase), "long"},
                   {caption("o61", "Perc.Figlie El.").reportedAs("cfiglie_e")},
               }};
  // The wording of the class joins the first row, so calving difficulty has to stay at the top of
  // the table.
  if (kind == ListKind::pedigree) {
    const std::map<QString, Label> classes{{"F", ownLabel("dp1")}, {"M", ownLabel("dp2")}, {"D", ownLabel("dp3")}};
    traits.rows.front().emplace_back(Figure::coded("clapar", "clapar", classes));
  }
  return {"p5", caption("p05", "G\\<estionale"), traits, never};
}

// The first table uses the numbers 7 to 16, so the second starts at 17; its four traits take it to
// 28.
Page contributionsPage(ListKind kind) {
  const Captions caption{kind};
  const Column tables{{
      breakdown(caption, 7, "P R O D U Z I O N E", {"Latte", "Grasso", "Prot."}, true),
      breakdown(caption, 17, "M O  R F O L O G I A", {"Prof.", "Legam", "Arti", "Piedi"}, false),
  }};
  return {"p4", caption("p04", "\\<Contributo IGV/IGT"), tables, hasItalianProof};
}

}  // namespace vobrant::cards::jersey
