/*
 * Builds the browser profiles of the Frisona and Jersey lists in layers. familyBrowser holds what
 * both breeds share, frisonaBrowser and jerseyBrowser add what is particular to each, and the
 * public functions complete one list and, for frpr and jepr, one genomic mode. Later layers
 * overwrite earlier values, so the order of the assignments matters. Subsets refer to each other
 * by id through their buttons, so an id must be changed in both places.
 */
#include "lists/browser_profile.h"
#include "lists/row_marks.h"

// The Frisona browsers, and the Jersey ones, which follow them closely.
namespace vobrant {
namespace {

constexpr char italianName[] = "frpro15";
constexpr char foreignName[] = "frpro17";
constexpr char genomicName[] = "frpro18";
constexpr char nonGenomicName[] = "frpro19";
constexpr char interbullName[] = "frpro20";

Condition isGenomic() {
  return !where("genomica").isBlank();
}

Condition inState(const char* code) {
  return where("stato").is(code);
}

// A button bears the name of the subset to which it leads.
Subset::Button toItalian() {
  return {"bital", {italianName}, "italian"};
}

Subset::Button toForeign() {
  return {"bital", {foreignName}, "foreign"};
}

// The subsets overlap and need not cover the list. A bull with `stato` PR is in both opening and
// italian, one with IS only in foreign, and one with PG in none. No button leads back to opening:
// from there the way goes to foreign, then between foreign and italian.
std::vector<Subset> provenSubsets() {
  return {
      {"opening", !where("stato").endsWith("G") && !inState("IS"), "ilqm", italianName, {toForeign()}},
      {"italian", inState("PR"), "ilqm", italianName, {toForeign()}},
      {"foreign", inState("IS"), "ilqm", foreignName, {toItalian()}},
  };
}

std::vector<Subset> genomicSubsets() {
  const Subset::Button toInterbull{"binte", {interbullName}, "interbull"};
  const Condition hasLeftCentre = !where("data_ucg").isBlank();
  // The genomic bulls with `stato` IG are split by `orig_p`: a value that begins with GM puts a
  // bull in interbull, another value that is not blank in foreign, and a blank one in neither.
  const Condition foreign = isGenomic() && inState("IG");
  const Condition interbull = where("orig_p").beginsWith("GM");
  return {
      {"opening",
       isGenomic() && where("stato").endsWith("G") && hasLeftCentre,
       "ilqm",
       italianName,
       {toForeign(), toInterbull}},
      {"italian", isGenomic() && inState("PG"), "ilqm", italianName, {toForeign(), toInterbull}},
      {"foreign", foreign && !where("orig_p").isBlank() && !interbull, "ilqm", foreignName, {toItalian()}},
      {"interbull", foreign && interbull, "marca", interbullName, {toItalian()}, Subset::SortRow::anyButFirst, false},
  };
}

// The two conditions are opposites, so each bull is in exactly one subset, and the button `og14`
// switches between them.
std::vector<Subset> youngBullSubsets() {
  constexpr auto codeRow = Subset::SortRow::ofItsTag;
  return {
      {"genomic", isGenomic(), "marca", genomicName, {{"og14", {nonGenomicName, "Non Genomici"}, "others"}}, codeRow},
      {"others", !isGenomic(), "marca", nonGenomicName, {{"og14", {genomicName}, "genomic"}}, codeRow},
  };
}

BrowserProfile familyBrowser(List list) {
  BrowserProfile p = wholeListBrowser(list, "ilqm");
  p.keyStem = "frpro";
  p.columns = dairyColumns("frprg");
  insertAfter(p.columns, "m_sogg", {{"genomica", fixedCaption("G.")}});
  // Named after the proven list of the breed, so the lists of one breed share a sort group.
  p.sortGroup = nameOf(provenListOf(breedOf(list)));
  p.rankings = {{"ilq", "n_ilq"}, {"latte", "n_latte"}, {"tipo", "n_tipo"},
                {"icm", "n_icm"}, {"pr_kg", "n_kgprt"}, {"gr_kg", "n_kggra"}};
  p.customColumnAfter = "m_sogg";
  p.shortNameFind = ShortNameFind::narrowWithinView;
  p.cardNeedsBull = true;
  p.filtersSetPositions = true;
  return p;
}

BrowserProfile frisonaBrowser(List list, const QString& offerFlag) {
  BrowserProfile p = familyBrowser(list);
  // `ies` and `ic` are added here and not in familyBrowser, so the Jersey browsers do not get them
  // from it.
  insertAfter(p.columns, "rank",
              {{"ies", {"frprg16", "IES"}, thousands()}, {"ic", {"frprg17", "ICS-PR"}, thousands()}});
  p.offerFlag = offerFlag;
  p.customOrder = frisonaOrder;
  return p;
}

// The two that show subsets, and name the one in force in their caption.
BrowserProfile frisonaBrowser(List list, const QString& offerFlag, std::vector<Subset> subsets) {
  BrowserProfile p = frisonaBrowser(list, offerFlag);
  p.subsets = std::move(subsets);
  p.caption = groupedCaptionWithSubset;
  p.captionAfterRemovingFilter = plainCaptionWithSubset;
  p.sortedPositionWidth = 45;
  p.openingBull = OpeningBull::first;
  return p;
}

// A Jersey list shares its order file with the Frisona list of its kind.
BrowserProfile jerseyBrowser(List list, List frisonaTwin) {
  BrowserProfile p = familyBrowser(list);
  // Runs after familyBrowser has inserted `genomica`. Every column loses its mask, and `genomica`
  // alone neither opens the card nor takes the row colours.
  for (GridColumn& column : p.columns) {
    column.mask = {};
    column.opensCard = column.takesRowColours = column.field != "genomica";
  }
  // Builds the twin's profile just to read its order file, so the name is settled in one place.
  // For jepr the twin is frpr, for jepe it is frpe.
  p.orderFile = familyBrowser(frisonaTwin).orderFile;
  return p;
}

}  // namespace

BrowserProfile frprBrowser(GenomicMode mode) {
  auto p = frisonaBrowser(List::frpr, "crea_pr", mode == GenomicMode::genomic ? genomicSubsets() : provenSubsets());
  p.mode = mode;
  // Needs the `ic` column that frisonaBrowser has inserted. Only the fallback of the heading
  // changes; its key stays.
  columnFor(p.columns, "ic").header.fallback = "xxxxxxx";
  p.labelsHaveTips = false;
  p.exitTip = "Exit";
  // This and the next line replace what familyBrowser has set: the custom column moves from behind
  // `m_sogg` to behind `nome_sog_c`, and the search by short name narrows the subset instead of
  // the view.
  p.customColumnAfter = "nome_sog_c";
  p.shortNameFind = ShortNameFind::narrowSubset;
  p.partFindsMoveToFirst = true;
  p.customIndex = {"og14", "bugs! my computer.ico", {"frpro14", "Crea ILQM"}};
  return p;
}

BrowserProfile frpeBrowser() {
  auto p = frisonaBrowser(List::frpe, "crea_pp", youngBullSubsets());
  p.subsetButtonsKeepFocus = true;
  return p;
}

BrowserProfile frniBrowser() {
  // Uses the form without subsets, so the caption and the opening bull are not changed for subsets
  // as they are for frpr and frpe.
  auto p = frisonaBrowser(List::frni, "crea_ni");
  p.countsWholeList = true;
  return p;
}

BrowserProfile jeprBrowser(GenomicMode mode) {
  auto p = jerseyBrowser(List::jepr, List::frpr);
  p.mode = mode;
  // Narrows the first subset that the profile already has, so there must be at least one. The two
  // modes divide the list by whether `genomica` is blank, and no bull appears in both.
  p.subsets.front().members = mode == GenomicMode::genomic ? isGenomic() : !isGenomic();
  p.rowColours = byReliability;
  p.notes = {{"og04", "Attendibilità < 70 %", pinkRow}};
  p.labelsHaveTips = false;
  p.exitTip = "Exit";
  p.openingBull = OpeningBull::first;
  return p;
}

BrowserProfile jepeBrowser() {
  auto p = jerseyBrowser(List::jepe, List::frpe);
  // Orders by the field as stored and keeps every bull, unlike frisonaOrder, which can drop those
  // not above 0.
  p.customOrder = orderAsStored;
  return p;
}

}  // namespace vobrant
