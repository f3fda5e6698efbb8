/*
 * Describes the browsers of the two Pezzata Rossa lists as data. A shared profile holds the
 * columns, details and rankings, and each public function takes a fresh copy and changes what
 * differs for its list. These changes rely on the shared profile: they look up columns by field
 * and narrow its first subset.
 */
#include "lists/browser_profile.h"
#include "lists/row_marks.h"

namespace vobrant {
namespace {

Caption header(int number, const char* text) {
  return {numberedKey("prprg", number), text};
}

// These columns take the row colours, so a row marked through `rowColours` is coloured here but
// not in the relative indices, which keep their own ground. A double click on either kind opens no
// card.
GridColumn production(const char* field, int number, const char* text) {
  return {.field = field, .header = header(number, text), .opensCard = false, .takesRowColours = true};
}

// An index around 100, where 0 stands for no value.
GridColumn relative(const char* field, int number, const char* text) {
  // The mask leaves a cell empty at 0, so that a missing index is not read as one far below 100.
  return {.field = field, .header = header(number, text), .mask = Mask("999").blankAtZero(), .opensCard = false};
}

// The part common to both lists. `rowColours` is not set here, so a list that wants coloured rows
// must add it itself.
BrowserProfile pezzataRossaBrowser(List list) {
  BrowserProfile p = wholeListBrowser(list, "ida");
  p.keyStem = "prpro";
  p.columns = {
      production("n_ida", 1, "Pr."),     production("m_sogg", 2, "Marca"),  production("nome_sog_c", 3, "Nome"),
      production("ilqm", 4, "IDA"),      production("rank", 5, "Rank"),     production("attend_p", 6, "Att."),
      production("latte", 7, "Latte"),   production("gras_k", 8, "Gr Kg"),  production("gras_p", 9, "Gr %"),
      production("prot_k", 10, "Pr Kg"), production("prot_p", 11, "Pr %"),  relative("igt_c", 12, "Carne"),
      relative("taglia", 13, "Tag."),    relative("musc", 14, "Mus."),      relative("arti_piedi", 15, "AP"),
      relative("mammella", 16, "Ma."),   relative("ind_mu", 17, "Mung."),   relative("ind_parto", 19, "F.Pa."),
      relative("ind_cs", 21, "Cell."),   relative("ind_fert", 22, "Fert."), relative("ind_long", 23, "Long."),
  };
  p.furtherDetails = {{"Label11", "% RH:", "Text6", "rh", Mask().blankAtZero()},
                      {"Label12", "% Mon:", "Text14", "mon", Mask().blankAtZero()}};
  p.notes = {{"og04", "INDICI RELATIVI 100=media"}};
  p.sortGroup = "prpr";
  p.rankings = {{"ida", "n_ida"},       {"latte", "n_latte"},   {"carne", "n_carne"},  {"icm", "n_icm"},
                {"pr_kg", "n_kgprt"},   {"pr_pe", "n_perprt"},  {"mammella", "n_icm"}, {"taglia", "n_taglia"},
                {"muscol", "n_muscol"}, {"mungibil", "n_mung"}, {"arti", "n_ap"}};
  p.offersInStoredOrder = true;
  p.customOrder = pezzataRossaOrder;
  p.keepsOrderFile = true;
  p.shortNameFind = ShortNameFind::moveOnly;
  p.hidesUnderCard = true;
  return p;
}

}  // namespace

BrowserProfile prprBrowser(GenomicMode mode) {
  BrowserProfile p = pezzataRossaBrowser(List::prpr);
  p.mode = mode;
  const Condition genomic = where("stato").is("GE");
  // Narrows the first subset, which `wholeListBrowser` must have supplied. Proven means every bull
  // whose `stato` is not "GE"; with `both` the members stay as they came.
  if (mode != GenomicMode::both)
    p.subsets.front().members = mode == GenomicMode::genomic ? genomic : !genomic;
  // Goes in front of all shared columns, so `n_ida` moves from position 0 to 1. Later code should
  // find columns by field, not by a fixed position.
  p.columns.insert(p.columns.begin(), iconColumn("dif_ida", changeIcon, header(20, " ")));
  p.rowColours = byGenomicProof;
  // The note explains the colour of the genomic rows, so it is left out where the subset holds
  // none.
  if (mode != GenomicMode::proven)
    p.notes.insert(p.notes.begin(), {"Label1", "Toro Provato Genomicamente", genomicRow});
  p.customColumnAfter = "dif_ida";
  p.openingBull = OpeningBull::first;
  p.hidesUnderDialogs = true;
  p.focusesGridOnReturn = true;
  return p;
}

BrowserProfile prpeBrowser() {
  BrowserProfile p = pezzataRossaBrowser(List::prpe);
  // Changes only the fallback text; the header keeps its dictionary key. `columnFor` ends in
  // `vector::at`, so dropping `ind_mu` from the shared columns would make this throw.
  columnFor(p.columns, "ind_mu").header.fallback = "Mu.";
  p.markedOnceSorted = "ilqm";
  return p;
}

}  // namespace vobrant
