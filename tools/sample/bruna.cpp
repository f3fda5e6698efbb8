/*
 * Describes the invented sample of the Bruna breed: its averages, rankings, filters and prints,
 * and two callbacks that fill in an entry. setIndices works on an entry that has only its yields
 * and derives from them and from the bull's merits the indices that are ranked. setDetails follows
 * once positions, rank and core fields are in place. The entry is all that passes between the two.
 * Both ask again whether a proof is missing, and so rely on one label giving the same answer for
 * the same bull.
 */
#include "sample/dairy.h"

namespace vobrant::sample {
namespace {

constexpr double indexDeviation = 12;
constexpr Yields yieldDeviation{635, 27, 22.5};

bool lacksTypeProof(const Entry& entry) {
  return entry.luck().oneIn(23, "no type proof");
}

bool lacksManagementProof(const Entry& entry) {
  return entry.luck().oneIn(19, "no management proof");
}

// Treats its fields as a group: all get an index on base 100, or all get the dotted text that
// marks a missing one, so a group is never half filled.
void setTraits(Entry& entry, bool areMissing, Names fields, std::string_view family = {}, double share = 0) {
  if (!areMissing)
    return entry.setBase100(fields, indexDeviation, family, share);
  for (const char* field : fields)
    entry.set(field, "  .  ");
}

// The ITE is the sum of its parts, which have the default weights of the custom-index builder.
void setTotalMerit(Entry& entry) {
  // In standard deviations: 112 gives 1 and 88 gives -1. A figure not above 0 counts as average;
  // without that test a missing index read as 0 would weigh in at more than eight deviations
  // below.
  const auto base100 = [&](const char* field) { return entry[field] > 0 ? (entry[field] - 100) / indexDeviation : 0; };
  double total = 0;
  // Each part is a deviation times its weight. The weights 5, 1, 2, 1, 0.5, 1 and 0.5 add up to
  // 11, by which the parts are divided below, so a bull one deviation above average throughout
  // reaches about 635 in total.
  for (const auto& [field, weighted] : {std::pair{"itepkg", 5 * entry["prot_k"] / yieldDeviation.protein},
                                        {"itepp", entry["prot_p"] / 0.11},
                                        {"itelm", 2 * base100("long")},
                                        {"iteindmu", base100("ind_mu")},
                                        {"itescs", 0.5 * base100("ind_cs")},
                                        {"itepf", base100("igt_p")},
                                        {"itepas", 0.5 * base100("piedi")}}) {
    // Cut to a whole number and then read back for the total, so that the total matches the parts
    // as stored. A long of 118 gives 2 * 1.5 = 3, and 3 * 635 / 11 = 173.18 is stored as 173.
    entry.set(field, static_cast<int>(weighted * 635 / 11));
    total += entry[field];
  }
  entry.set("ilqm", total);
}

void setIndices(Entry& entry) {
  setTestStart(entry);
  setTraits(entry, lacksTypeProof(entry), {"igt_p", "ic_mam"}, "udder", 0.8);
  setTraits(entry, lacksTypeProof(entry), {"ind_ap", "piedi", "qual_gar", "alt_tal"}, "legs", 0.65);
  setTraits(entry, lacksManagementProof(entry), {"ind_cs", "long"}, "fitness", 0.6);
  setTraits(entry, lacksManagementProof(entry), {"ind_mu"});
  // Last, because it reads the indices set above.
  setTotalMerit(entry);
}

void setType(Entry& entry) {
  // Asked with the same label as in setIndices, so that the single traits are missing where the
  // type indices are.
  const bool isMissing = lacksTypeProof(entry);
  setTraits(entry, isMissing, {"statura", "forza", "profon", "angol", "lar_gro", "car_latte", "cap_corp"}, "frame",
            0.6);
  setTraits(entry, isMissing, {"ma_fo_ant", "ma_al_pos", "ma_la_pos", "legam", "ma_pro", "po_capez"}, "udder", 0.6);
  setTraits(entry, isMissing, {"l_dorsale", "ang_gro", "arti", "di_capez"});
  if (isMissing) {
    entry.set("ind_apost", "--.--");
    entry.set("ind_afunz", "--.--");
    return;
  }
  entry.setBase100({"ind_apost", "ind_afunz"}, indexDeviation, "legs", 0.65);
  entry.setProof({"attend_mo", "allev_mo", "figlie_mo", "orig_mo", "data_mo"}, 0.7);
  entry.setProof({"attend_ap", "allev_ap", "figlie_ap"}, 0.65);
  // The proof counts only 70 % of the daughters, so it can come to none, and then no score is set.
  // An igt_p of 112 gives 82.
  if (entry["figlie_mo"] > 0)
    entry.set("mdpunt_f", 81 + (entry["igt_p"] - 100) / indexDeviation);
}

void setTestDays(Entry& entry) {
  // Must come first: it also sets the daughters of each lactation, which the loop reads.
  const auto days = setDaughtersByLactation(entry);
  double total = 0;
  size_t lactation = 0;
  for (const auto& [daughters, mean] :
       {std::pair{"f_1_lat", "ncgftp1"}, {"f_2_lat", "ncgftp2"}, {"f_3_lat", "ncgftp3"}}) {
    entry.set(mean, entry[daughters] > 0 ? days[lactation] : 0);
    // With 100, 60 and 30 daughters at 8, 7 and 6 test days, the total is 800 + 420 + 180 = 1400.
    // A lactation without daughters has a mean of 0 and adds nothing.
    total += entry[daughters] * entry[mean];
    ++lactation;
  }
  entry.set("ncg", total);
  entry.set("feq", entry["figlie_p"] * entry.luck().between("feq", 0.6, 0.85));
  entry.set("figlie_e_p", entry["figlie_p"] * entry.luck().between("three test days", 0.85, 1));
}

void setManagement(Entry& entry) {
  if (lacksManagementProof(entry))
    return;
  entry.setBase100({"bcs"}, indexDeviation);
  entry.setProof({.herds = "allev_mu", .daughters = "figlie_mu"}, 0.55);
  entry.setProof({.herds = "allev_cs", .daughters = "figlie_cs"}, 0.97);
  entry.setProof({.reliability = "at_lf", .daughters = "f_e_lf"}, 0.45);
  // Reads ncg, so setTestDays has to run earlier.
  entry.set("test_day", 0.95 * entry["ncg"]);
  entry.set("odmu", entry.record().text("orig_p"));
}

void setDefects(Entry& entry) {
  for (const auto& [field, letter] : {std::pair{"wea", "W"}, {"sma", "M"}, {"ara", "A"}, {"sdm", "D"}}) {
    // Turn 0 gives "(W)", turn 6 "(W*)" and the others "*TW", except that turns 4, 9 and 14 leave
    // the field unset.
    const int turn = entry.luck().turn(field, 17);
    const QString pattern = turn == 0 ? "(%1)" : turn == 6 ? "(%1*)" : "*T%1";
    if (turn % 5 != 4)
      entry.set(field, pattern.arg(letter));
  }
}

// A bull published for the first time has no change to show.
void setTrend(Entry& entry) {
  struct Trend {
    int code;
    const char* sign;
  };
  // Repetition sets how common a change is: "=" takes four of the eleven places, "++" just one.
  constexpr std::array changes{Trend{30, "="}, Trend{50, "+"},  Trend{40, "-"}, Trend{70, "++"},
                               Trend{30, "="}, Trend{60, "--"}, Trend{50, "+"}, Trend{30, "="},
                               Trend{40, "-"}, Trend{0, ""},    Trend{30, "="}};
  Trend trend = changes[entry.luck().turn("trend", changes.size())];
  // Being new goes before the state PN, and both replace the drawn change. The rank must already
  // be set, as it decides between N+ and N-.
  if (entry.record().date("data_1pu") == evaluationDay)
    trend = entry["rank"] >= 60 ? Trend{80, "N+"} : Trend{10, "N-"};
  else if (entry.bull().state() == "PN")
    trend = {20, "X"};
  entry.set("g", trend.code);
  entry.set("gradim2", trend.sign);
}

void setDetails(Entry& entry) {
  setUse(entry);
  entry.set("odig", entry.bull().country());
  // Replaces the country that setCore entered. setManagement later copies orig_p into odmu, so
  // this has to come before it.
  if (entry["figlie_p"] == 0 && entry.bull().listKind() == ListKind::proven)
    entry.set("orig_p", "GEB");
  if (entry.luck().oneIn(31, "no centre"))
    entry.set("centro_fa", "");
  if (entry.bull().listKind() == ListKind::proven)
    setTrend(entry);
  setType(entry);
  setTestDays(entry);
  setManagement(entry);
  setDefects(entry);
}

}  // namespace

BreedSample brunaSample() {
  std::vector<Ranking> rankings = dairyRankings();
  // Added at the end because the first ranking, here that of ilqm, also decides the rank.
  rankings.insert(rankings.end(), {{"n_peprt", "prot_p"}, {"n_data1", "data_1pu"}});
  return {
      .razza = "01",
      .titles = {"Bruna", "Brown Swiss", "Braunvieh", "Brune", "Parda"},
      .thirdListNames = {"Tori con attendibilità insufficiente", "Bulls with insufficient reliability",
                         "Stiere mit zu geringer Sicherheit", "Taureaux à fiabilité insuffisante",
                         "Toros con fiabilidad insuficiente"},
      .states = {.proven = {"PA", "IS", "PA", "PN", "PA", "IA", "VA", "PA", "IP", "PA"},
                 .genomic = {"PA", "IS", "PA", "IA"},
                 .pedigree = {"PP", "AV", "PP", "XY"},
                 .third = {"GA", "GP", "GV", "GY"}},
      .lactation = {7400, 298, 264},
      .deviation = yieldDeviation,
      .isOnBase100 = true,
      .setIndices = setIndices,
      .rankings = rankings,
      .setDetails = setDetails,
      .filters = {{"DA FORMAGGIO", {{"kcas", "=", "BB"}, {"prot_p", ">", "0"}}},
                  {"LONGEVI E SANI", {{"long", ">", "105"}, {"ind_cs", ">", "100"}}},
                  {"MAMMELLA E ARTI", {{"ic_mam", ">", "110"}, {"ind_ap", ">", "105"}}}},
      .prints = {{"PRODUZIONE",
                  {"nome_sog_c", "m_sogg", "ilqm", "rank", "attend_p", "latte", "gras_k", "gras_p", "prot_k",
                   "prot_p"}},
                 {"MORFOLOGIA", {"nome_sog_c", "igt_p", "ic_mam", "ind_ap", "statura", "forza", "piedi", "legam"}}},
  };
}

}  // namespace vobrant::sample
