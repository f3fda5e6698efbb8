/*
 * Describes how the breeds' imports differ, partly as data and partly as one `adjust` function for
 * each profile. importProfile builds the profiles at its first call and hands out references to
 * them. The import reads destinations, tests and flags from a profile, and calls `adjust` on a
 * bull's record for each list that he enters, before the record is appended. The function changes
 * that record in place.
 */
#include "import/import_profile.h"

#include "base/windows_1252.h"

#include <algorithm>

namespace vobrant {
namespace {

void fillIfBlank(Record& bull, const QString& field, const QString& mark) {
  if (bull.text(field).isEmpty())
    bull.set(field, mark);
}

// The adjustments of Frisona and Jersey, which differ only in the chip that "g" stands for.
auto dairyAdjustment(QString smallChip) {
  // The chip is captured by value, because the lambda lives on in the profile after this call has
  // returned.
  return [smallChip](Record& bull, List, const Record&) {
    static const QStringList textIndices{"ind_ap", "ind_cs", "ind_apost", "ind_afunz",
                                         "ind_mu", "ind_dp", "long",      "ma_la_pos"};
    for (const QString& index : textIndices)
      fillIfBlank(bull, index, "-----");
    fillIfBlank(bull, "rank", "--");

    if (bull.text("stato") == u"NA")
      bull.set("stato", "PP");

    const QString genomica = bull.text("genomica");
    // Letter case matters here: `G` gives 54K, while `g` gives the breed's small chip. With any
    // other mark `cat_ge` stays as it was parsed.
    if (genomica == u"G")
      bull.set("cat_ge", "54K");
    else if (genomica == u"H")
      bull.set("cat_ge", "HD");
    else if (genomica == u"g")
      bull.set("cat_ge", smallChip);
  };
}

void adjustBruna(Record& bull, List list, const Record&) {
  // This character sorts after every letter and digit.
  fillIfBlank(bull, "centro_fa", fromWindows1252('\x82'));

  static const QStringList typeTraits{"igt_p",    "statura", "forza",     "profon",    "l_dorsale", "ang_gro",
                                      "arti",     "piedi",   "ma_fo_ant", "ma_al_pos", "ma_la_pos", "legam",
                                      "ma_pro",   "angol",   "ind_ap",    "lar_gro",   "qual_gar",  "alt_tal",
                                      "po_capez", "ic_mam",  "di_capez",  "car_latte", "cap_corp"};
  for (const QString& trait : typeTraits) {
    // One point anywhere replaces the whole text. A text without one stays as delivered, even when
    // blank.
    if (bull.text(trait).contains(u'.'))
      bull.set(trait, "  -  ");
  }

  for (const char* origin : {"orig_p", "odmu"}) {
    if (bull.text(origin).startsWith(u"GEB"))
      bull.set(origin, "GEBV");
  }

  if (list == List::brpr) {
    static const QStringList alwaysActive{"IS", "IP", "PA"};
    // These states get S whatever the file says. The fill below then puts N only where the field
    // is still blank, so a mark delivered for another state survives.
    if (alwaysActive.contains(bull.text("stato")))
      bull.set("attivo", "S");
    fillIfBlank(bull, "attivo", "N");
  }
}

void adjustPezzataRossa(Record& bull, List list, const Record& delivered) {
  // The daughters' fat and protein come in kg beside `evm_l`, and in hundredths of a per cent for the lactations.
  for (const QString content : {"g", "p"}) {
    // 36 kg of fat in 1000 kg of milk give 36 / 1000 * 100 = 3.6 per cent. No milk gives 0 instead
    // of a division by zero, and a negative `evm_l` leaves the content as it was parsed.
    if (const double milk = bull.number("evm_l"); milk >= 0)
      bull.set("evm_" + content, milk == 0 ? 0 : delivered.number("evm_" + content + '1') / milk * 100);
    for (const QString lactation : {"_100g", "_2l", "_3l"}) {
      // A delivered 365 becomes 3.65. A lactation without milk keeps its parsed content.
      if (bull.number('l' + lactation) > 0)
        bull.set(content + lactation, delivered.number(content + lactation + '1') / 100);
    }
  }

  if (list == List::prpr) {
    static const QStringList changes{"dif_ida", "dif_latte", "dif_gra_kg", "dif_pro_kg", "dif_cel", "dif_mun",
                                     "dif_tag", "dif_mus",   "dif_ap",     "dif_mam",    "dif_fap"};
    double sum = 0;
    for (const QString& change : changes)
      sum += bull.number(change);
    // Replaces whatever the field held, so that the total agrees with the changes stored beside
    // it.
    bull.set("tot_dif", sum);
  }
}

// No state appears under two destinations, here or in the other profiles, so a bull enters one
// list at most. A bull whose state is under none of them is stored nowhere.
ImportProfile frisona() {
  return {
      .breed = Breed::frisona,
      .destinations = {{List::frpr, {"PR", "IS", "PG", "IG"}}, {List::frpe, {"PP", "AV", "NA"}}, {List::frni, {"NI"}}},
      .furtherTraits = {"bcs_all", "bcs_f",   "bcs_att", "bcs_ebv",  "m_bcs_f", "or_bcs",   "data_bcs",
                        "ic",      "ic_att",  "ic_data", "fec_ercr", "at_ercr", "i_fert_t", "or_ercr",
                        "d_ercr",  "polled",  "ies",     "bcasa1a2", "blatt",   "hcd",      "mst_all",
                        "mst_f",   "mst_ebv", "mst_att", "mst_or"},
      .adjust = dairyAdjustment("3K"),
      .bringsCentres = true,
      .keptModes = {GenomicMode::genomic},
  };
}

ImportProfile jersey() {
  return {
      .breed = Breed::jersey,
      .destinations = {{List::jepr, {"PR", "IS", "PG", "IG"}}, {List::jepe, {"PP", "AV", "NA"}}},
      .adjust = dairyAdjustment("7K"),
      .deviationFile = "TABVOBRJ.DAT",
      .bringsCentres = true,
      .bringsGeneralDictionary = false,
      .keptModes = {GenomicMode::genomic},
  };
}

ImportProfile bruna() {
  return {
      .breed = Breed::bruna,
      .destinations = {{List::brpr, {"PA", "IS", "IP", "VA", "PN", "IA"}},
                       {List::brpe, {"PP", "AV", "XY"}},
                       {List::brni, {"GY", "GA", "GP", "GV"}}},
      .breedTest = BreedTest{"01", BreedTest::Witness::lowestIndex},
      .storesByAscendingIndex = true,
      .adjust = adjustBruna,
      .notesLatestPublication = true,
  };
}

ImportProfile pezzataRossa() {
  return {
      .breed = Breed::pezzataRossa,
      .destinations = {{List::prpr, {"PR", "IS", "GE"}}, {List::prpe, {"PP", "AV", "NA"}}},
      .breedTest = BreedTest{"04", BreedTest::Witness::firstLine, "DATI NON PEZZATA ROSSA"},
      .deliveredOnly = {number("evm_g1", 4), number("evm_p1", 4), number("g_100g1", 4), number("p_100g1", 4),
                        number("g_2l1", 4), number("p_2l1", 4), number("g_3l1", 4), number("p_3l1", 4)},
      .adjust = adjustPezzataRossa,
      .keptModes = {GenomicMode::genomic, GenomicMode::both},
  };
}

}  // namespace

const ImportProfile& importProfile(Breed breed) {
  static const std::array profiles{frisona(), jersey(), bruna(), pezzataRossa()};
  // The result is dereferenced unchecked, so a new breed needs its profile in this array. The
  // array is static, which keeps the returned reference valid after the call.
  return *std::ranges::find(profiles, breed, &ImportProfile::breed);
}

}  // namespace vobrant
