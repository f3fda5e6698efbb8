// The Frisona sample, and the Jersey one, which has a part of its fields.

#include "base/numbers.h"
#include "sample/dairy.h"

namespace vobrant::sample {
namespace {

// The spread of the indices that centre on 100. setTotalMerit divides by it, so an index of 105
// counts as one deviation.
constexpr double managementDeviation = 5;
// A mark in igt_p and ic_mam for a bull without type proof, not a figure to reckon with.
constexpr double noTypeProof = -9.99;

// The answer hangs only on the entry's luck and the name of the question, so the index and detail
// steps, which each ask again, agree on which bulls have no type proof.
bool lacksTypeProof(const Entry& entry) {
  return entry.luck().oneIn(23, "no type proof");
}

// Near to what the custom-index builder gives with its default weights. The Jersey import makes tenths of it.
void setTotalMerit(Entry& entry) {
  // An index of 0 is an absent one and counts as average. Without the test it would weigh (0 -
  // 100) / 5 = -20 deviations.
  const auto base100 = [&](const char* field) {
    return entry[field] > 0 ? (entry[field] - 100) / managementDeviation : 0;
  };
  // Each yield is divided by its spread, so the factors weigh deviations and not kilos or per
  // cents. With prot_k at 20.2 and all else at nought, yields is 3.6, ilqm 112 * 3.6 = 403.2 and
  // ies 40 * 0.6 * 3.6 = 86.4.
  const double yields = 0.8 * entry["gras_k"] / 24.8 + 3.6 * entry["prot_k"] / 20.2 + 0.2 * entry["gras_p"] / 0.23 +
                        0.3 * entry["prot_p"] / 0.11;
  const double type = 0.4 * entry["igt_p"] + 1.3 * entry["ic_mam"] + 0.6 * entry["ind_ap"];
  const double fitness = base100("ind_cs") + 0.8 * base100("long") + base100("ff_ig");
  entry.set("ilqm", 112 * (yields + type + fitness));
  entry.set("ies", 40 * (0.6 * yields + 0.5 * type + 2.5 * fitness));
}

// Jersey takes this as its whole index step, while setFrisonaIndices builds on it; a field added
// here reaches both breeds.
void setSharedIndices(Entry& entry) {
  setTestStart(entry);
  if (!lacksTypeProof(entry)) {
    entry.setDeviations({"igt_p", "ic_mam"}, "udder", 0.8);
    entry.setDeviations({"ind_ap"}, "legs", 0.8);
  }
  // One bull in 19 goes without these indices. setManagement later knows him by an ff_ig of 0 and
  // gives him no functional proofs either.
  if (!entry.luck().oneIn(19, "no management proof")) {
    entry.setBase100({"ind_cs", "long", "ff_ig"}, managementDeviation, "fitness", 0.6);
    entry.setBase100({"ind_dp", "ind_mu", "bcs_ebv"}, managementDeviation);
  }
  // Must come last, as it reads the type and management indices set above.
  setTotalMerit(entry);
}

void setFrisonaIndices(Entry& entry) {
  setSharedIndices(entry);
  // Builds on ies, so the shared indices come first. An ies of 1000 and a prot_p of 0.1 give 700 +
  // 120 = 820, before a random part with a deviation of 60.
  entry.set("ic", 0.7 * entry["ies"] + 1200 * entry["prot_p"] + 60 * entry.luck().normal("ic"));
  // The marks are written only after the totals are reckoned. Set earlier, they would add 1.7 *
  // -9.99 to the type part and pull ilqm down by about 1900.
  if (lacksTypeProof(entry)) {
    entry.set("igt_p", noTypeProof);
    entry.set("ic_mam", noTypeProof);
  }
}

void setStatus(Entry& entry) {
  const Animal& bull = entry.bull();
  // Among the states of frisonaSample only PG and IG end in G, the codes for listed bulls of the
  // youngest generation.
  const bool isGenomic = bull.state().endsWith(u'G');
  // Genomic bulls all get a code here, and of the others one in five. Repeating an option gives it
  // more weight: G comes up four times in six.
  if (isGenomic || entry.luck().oneIn(5, "genotyped"))
    entry.setOneOf("genomica", {"G", "G", "G", "G", "H", "g"});
  if (isGenomic && bull.isForeign() && entry.luck().oneIn(3, "international"))
    entry.set("orig_p", "GM");
  // Bulls born at home leave the centre 330 to 389 days after birth; one in 11 keeps the field
  // unset.
  if (!bull.isForeign() && !entry.luck().oneIn(11, "still at the centre"))
    entry.set("data_ucg", bull.birth().addDays(330 + entry.luck().below("left the centre", 60)));
  // Reads disp_seme from the record, so that field has to be filled before this step.
  if (!entry.record().text("disp_seme").isEmpty())
    entry.set("attivo", "A");
  if (bull.listKind() == ListKind::third || entry.luck().oneIn(29, "no rank"))
    entry.set("rank", "");
}

void setType(Entry& entry) {
  // Returning here leaves figlie_mo unset too, and setContributions skips the type figures by the
  // same question.
  if (lacksTypeProof(entry))
    return;
  entry.setDeviations({"statura", "forza", "profon", "angol", "lar_gro"}, "frame", 0.6);
  entry.setDeviations({"ind_apost", "piedi", "ind_afunz"}, "legs", 0.65);
  entry.setDeviations({"ma_fo_ant", "ma_al_pos", "ma_la_pos", "legam", "ma_pro", "po_capez"}, "udder", 0.6);
  entry.setDeviations({"ang_gro", "arti", "di_capez"});
  entry.setProof({"attend_mo", "allev_mo", "figlie_mo", "orig_mo", "data_mo"}, 0.7);
  // The fields go by position: reliability, herds, daughters, origin, date. The nullptr holds the
  // place of the origin, which this proof lacks, so that data_ap lands in the date.
  entry.setProof({"attend_ap", "allev_ap", "figlie_ap", nullptr, "data_ap"}, 0.65);
  // Only bulls with scored daughters have a mean score; an igt_p of 1 gives 81.3.
  if (entry["figlie_mo"] > 0)
    entry.set("mdpunt_f", 80.5 + 0.8 * entry["igt_p"]);
}

void setDaughterYields(Entry& entry, const Yields& lactation) {
  if (entry["figlie_p"] == 0)
    return;
  // Daughters get half of the sire's index on top of the breed's average: a latte of 600 adds 300
  // kg. The herd level sways the milk alone.
  entry.set("evm_l", lactation.milk + entry["latte"] / 2 + 150 * entry.luck().normal("herd level"));
  entry.set("evm_g", lactation.fat + entry["gras_k"] / 2);
  entry.set("evm_p", lactation.protein + entry["prot_k"] / 2);
  entry.setBetween("per_lat_c", 3, 45);
  if (entry.bull().isForeign())
    entry.setBetween("peso_it", 2, 30);
}

// The fields of the sire, the dam, the daughters and the daughters' dams.
using Relatives = std::array<const char*, 4>;

// The weighted figures of the relatives make up the bull's index but for a small rest.
void setContributions(Entry& entry, const char* index, double deviation, const Relatives& figures,
                      const Relatives& weights) {
  // The spread is a share of the trait's deviation, so one set of shares serves kilos of milk as
  // well as type scores. Each field name is a question of its own, so the figures vary apart.
  const auto around = [&](const char* question, double middle, double spread) {
    return middle + spread * deviation * entry.luck().normal(question);
  };
  const double own = entry[index];
  // With daughters to count, the parents are set to 0.7 of the bull's own index, which leaves the
  // daughters to explain the rest.
  const double parent = entry[weights[2]] > 0 ? 0.7 * own : own;
  // The sire gets this gap added and the dam has it taken away, so the two average close to the
  // parent value.
  const double parentGap = around(figures[0], 0, 0.4);
  entry.set(figures[0], parent + parentGap);
  entry.set(figures[1], around(figures[1], parent - parentGap, 0.1));
  // Without daughters the parents' weights are a half each and explain the index alone. The return
  // also keeps the last line from dividing by zero.
  if (entry[weights[2]] == 0)
    return;
  entry.set(figures[3], around(figures[3], 0, 0.2));
  // Solves the weighted sum for the daughters' figure, after the other three are known. For an
  // index of 600 and weights 0.05, 0.05, 1.8 and -0.9, parents at 420 and dams at 0 leave 600 - 42
  // = 558, and 558 / 1.8 = 310.
  double rest = around(figures[2], own, 0.04);
  for (size_t group : {0, 1, 3})
    rest -= entry[figures[group]] * entry[weights[group]];
  entry.set(figures[2], rest / entry[weights[2]]);
}

// The more daughters, the less the parents count.
void setWeights(Entry& entry, const Relatives& weights, double daughters) {
  // Twelve daughters give a trust of 0.5 and so the weights 0.25, 0.25, 1 and -0.5; none give 0.5,
  // 0.5, 0 and 0. The four add up to 1 for any trust.
  const double trust = roundTo(daughters / (daughters + 12), 2);
  entry.set(weights[0], (1 - trust) / 2);
  entry.set(weights[1], (1 - trust) / 2);
  entry.set(weights[2], 2 * trust);
  entry.set(weights[3], -trust);
}

// Each group of traits needs its setWeights first, because the figures are solved from the stored
// weights. The type group counts the daughters in figlie_mo, so setType has to run before this.
void setContributions(Entry& entry, const Yields& deviation) {
  const Relatives yields{"peso_pa", "peso_ma", "peso_fi", "peso_ac"};
  setWeights(entry, yields, entry["figlie_p"]);
  setContributions(entry, "latte", deviation.milk, {"cp_latte", "cm_latte", "cf_latte", "ca_latte"}, yields);
  setContributions(entry, "gras_k", deviation.fat, {"cp_gr", "cm_gr", "cf_gr", "ca_gr"}, yields);
  setContributions(entry, "prot_k", deviation.protein, {"cp_pr", "cm_pr", "cf_pr", "ca_pr"}, yields);
  if (lacksTypeProof(entry))
    return;
  const Relatives type{"peso_pa_m", "peso_ma_m", "peso_fi_m", "peso_ac_m"};
  setWeights(entry, type, entry["figlie_mo"]);
  // Type traits are in deviations already, hence a deviation of 1.
  setContributions(entry, "ma_pro", 1, {"cp_pro", "cm_pro", "cf_pro", "ca_pro"}, type);
  setContributions(entry, "legam", 1, {"cp_leg", "cm_leg", "cf_leg", "ca_leg"}, type);
  setContributions(entry, "arti", 1, {"cp_arl", "cm_arl", "cf_arl", "ca_arl"}, type);
  setContributions(entry, "piedi", 1, {"cp_anp", "cm_anp", "cf_anp", "ca_anp"}, type);
}

// Most bulls are tested free, a few are carriers and some were never tested.
void setTest(Entry& entry, const char* field, const char* free, const char* carrier) {
  // Of the 20 draws, 0 makes a carrier, 1 to 16 a free bull and 17 to 19 leave the field blank.
  const int draw = entry.luck().below(field, 20);
  entry.set(field, draw == 0 ? carrier : draw < 17 ? free : "");
}

// The order matters: setContributions reads the type traits and daughter counts that setType
// fills.
void setSharedDetails(Entry& entry, const Yields& lactation, const Yields& deviation) {
  setUse(entry);
  setStatus(entry);
  setType(entry);
  setDaughterYields(entry, lactation);
  setContributions(entry, deviation);
  setTest(entry, "blad", "TL", "BL");
  setTest(entry, "mulefoot", "TM", "MF");
  setTest(entry, "cvm", "TV", "CV");
  setTest(entry, "bulldog", "TB", "BD");
}

void setManagement(Entry& entry) {
  // An ff_ig of 0 marks the bulls that setSharedIndices left without management proof.
  if (entry["ff_ig"] == 0)
    return;
  entry.setBase100({"fpf_ig", "i_fert_t"}, managementDeviation);
  entry.setBase100({"mst_ebv"}, managementDeviation, "fitness", 0.7);
  entry.setProof({"attend_dp", "allev_dp", "figlie_dp", "orig_dp", "data_dp"}, 2.2);
  entry.setProof({"fpf_at", "fpf_all", "fpf_nf", "fpf_oc"}, 0.75);
  entry.setProof({"attend_mu", "allev_mu", "figlie_mu"}, 0.55);
  entry.setProof({"attend_cs", "allev_cs", "figlie_cs", "or_cs"}, 0.97);
  entry.setProof({"mst_att", "mst_all", "mst_f", "mst_or"}, 0.6);
  entry.setProof({"at_long", "al_long", "fi_long", "or_long"}, 0.9);
  entry.setProof({"ff_at", "ff_all", "ff_nf", "ff_oc", "ff_dc"}, 0.85);
  entry.setProof({"bcs_att", "bcs_all", "bcs_f", "or_bcs", "data_bcs"}, 0.5);
  // Naming the slots leaves out the herds and daughters, for which this proof has no fields.
  entry.setProof({.reliability = "at_ercr", .origin = "or_ercr", .date = "d_ercr"}, 3);
  entry.set("fec_ercr", 0.6 * entry["n_totfec"]);
  if (entry["figlie_p"] == 0)
    return;
  entry.set("test_day", entry["figlie_cs"] * entry.luck().between("cell counts", 12, 17));
  entry.set("fi_e_long", entry["fi_long"] * entry.luck().between("culled", 0.25, 0.7));
  // An index of 100 stands for 2.3 and one of 110 for 2.7; nml_e_long then stays 0.1 to 0.5 below.
  entry.set("nml_long", 2.3 + 0.04 * (entry["long"] - 100));
  entry.set("nml_e_long", entry["nml_long"] - entry.luck().between("nml_e_long", 0.1, 0.5));
  entry.set("m_bcs_f", 3 + 0.02 * (entry["bcs_ebv"] - 100));
}

// The three lactations average to the overall index, and the later ones rise with the maturity.
void setLactationIndices(Entry& entry, const char* overall, double deviation, const char* maturity,
                         const std::array<const char*, 3>& lactations) {
  entry.setBase100({maturity}, managementDeviation, "maturity", 0.7);
  // The shifts -1, 0.3 and 0.7 add up to 0, which keeps the mean. With a deviation of 621 and a
  // maturity of 105 the step is 124.2, and an overall 600 becomes 475.8, 637.26 and 686.94.
  const double step = 0.04 * deviation * (entry[maturity] - 100);
  entry.set(lactations[0], entry[overall] - step);
  entry.set(lactations[1], entry[overall] + 0.3 * step);
  entry.set(lactations[2], entry[overall] + 0.7 * step);
}

void setTestDays(Entry& entry, const Yields& deviation) {
  // Proven bulls without daughters, the genomic ones, go on and get lactation indices, but stop at
  // the later test before anything counted from daughters.
  if (entry["figlie_p"] == 0 && entry.bull().listKind() != ListKind::proven)
    return;
  setLactationIndices(entry, "latte", deviation.milk, "im_lat", {"i_latte1", "i_latte2", "i_latte3"});
  setLactationIndices(entry, "prot_k", deviation.protein, "im_kgp", {"i_kgpr1", "i_kgpr2", "i_kgpr3"});
  setLactationIndices(entry, "gras_k", deviation.fat, "im_kgg", {"i_kggr1", "i_kggr2", "i_kggr3"});
  setLactationIndices(entry, "prot_p", 0.11, "im_pp", {"i_ppr1", "i_ppr2", "i_ppr3"});
  setLactationIndices(entry, "gras_p", 0.23, "im_pg", {"i_pgr1", "i_pgr2", "i_pgr3"});
  // Without this test an absent index would yield three lactation figures scattered around 0.
  if (entry["ind_cs"] > 0)
    setLactationIndices(entry, "ind_cs", managementDeviation, "im_cel", {"i_cel1", "i_cel2", "i_cel3"});
  entry.setBase100({"pers_1lat", "pers_2lat", "pers_3lat"}, managementDeviation, "persistency", 0.9);
  entry.set("pers_tot", (entry["pers_1lat"] + entry["pers_2lat"] + entry["pers_3lat"]) / 3);
  entry.set("im_mu", entry["im_kgp"]);
  if (entry["figlie_p"] == 0)
    return;

  // Gives the test days per daughter for each lactation, which the next lines multiply by the
  // daughters.
  const auto days = setDaughtersByLactation(entry);
  entry.set("td_1lat", entry["f_1_lat"] * days[0]);
  entry.set("td_2lat", entry["f_2_lat"] * days[1]);
  entry.set("td_3lat", entry["f_3_lat"] * days[2]);
  entry.set("s_td3lat", entry["td_1lat"] + entry["td_2lat"] + entry["td_3lat"]);
  // The same curve as the trust in setWeights: 12 daughters give 0.5 and none give 0, with no
  // division by zero.
  entry.set("p_f_i1lat", entry["f_1_lat"] / (entry["f_1_lat"] + 12));
  entry.set("p_f_i2lat", entry["f_2_lat"] / (entry["f_2_lat"] + 12));
  entry.set("p_f_i3lat", entry["f_3_lat"] / (entry["f_3_lat"] + 12));
  entry.setBetween("lm_1lat", 265, 305);
  entry.setBetween("lm_lat", 255, 300);
  entry.setBetween("p_f180", 72, 97);
  // Taken from p_f180 rather than drawn freely, so that it stays 5 to 14 below.
  entry.set("p_l240", entry["p_f180"] - entry.luck().between("p_l240", 5, 14));
}

// The members are milk, fat and protein in kg. setTotalMerit repeats the 24.8 and 20.2 as plain
// numbers for both breeds, so a change here does not reach it.
constexpr Yields frisonaLactation{9800, 368, 326};
constexpr Yields frisonaDeviation{621, 24.8, 20.2};
constexpr Yields jerseyLactation{6300, 315, 252};
constexpr Yields jerseyDeviation{450, 21, 15.5};

void setFrisonaDetails(Entry& entry) {
  setSharedDetails(entry, frisonaLactation, frisonaDeviation);
  setManagement(entry);
  setTestDays(entry, frisonaDeviation);
  if (!lacksTypeProof(entry)) {
    entry.setDeviations({"c_ig"}, "frame", 0.8);
    entry.setDeviations({"pcp_ig"}, "udder", 0.5);
  }
  entry.setProof({.reliability = "ic_att", .date = "ic_data"}, 0.8);
  setTest(entry, "brachi", "TY", "BY");
  setTest(entry, "hcd", "TC", "CD");
  entry.setOneOf("toro_r", {"TR", "TR", "TR", "TR", "RC", "R", ""});
  entry.setOneOf("polled", {"TP", "TP", "TP", "TP", "TP", "PC", "PP", ""});
  entry.setOneOf("blatt", {"AA", "AB", "AB", "BB"});
  entry.setOneOf("bcasa1a2", {"A1A1", "A1A2", "A1A2", "A2A2", "A2A2"});
  entry.set("vm", entry.record().text("disp_seme") == "***" ? "V" : "M");
  // Applies to the pedigree bulls with the state AV; the date is counted from data_app, which must
  // be there already.
  if (entry.bull().state() == "AV")
    entry.set("data_av", entry.record().date("data_app").addMonths(6));
}

void setJerseyDetails(Entry& entry) {
  setSharedDetails(entry, jerseyLactation, jerseyDeviation);
  // The test for 0 keeps bulls without the index from being classed as D. The bounds belong to the
  // lower class: 102 gives M and 96 gives D.
  if (const double ease = entry["ind_dp"]; ease > 0)
    entry.set("clapar", ease > 102 ? "F" : ease > 96 ? "M" : "D");
}

}  // namespace

// jerseySample starts from a copy of this, so whatever is added here also holds for Jersey unless
// it is replaced there. Codes repeated in a state list are met more often, since Animal::state
// steps through the list by number.
BreedSample frisonaSample() {
  return {
      .razza = "02",
      .titles = {"Frisona", "Friesian", "Schwarzbunte", "Frisonne", "Frisona"},
      .thirdListNames = {"Tori non abilitati", "Bulls not enabled", "Nicht zugelassene Stiere", "Taureaux non agréés",
                         "Toros no habilitados"},
      .states = {.proven = {"PR", "PR", "IS", "PR"},
                 .genomic = {"PG", "IG"},
                 .pedigree = {"PP", "AV", "PP", "NA"},
                 .third = {"NI"}},
      .lactation = frisonaLactation,
      .deviation = frisonaDeviation,
      .isOnBase100 = false,
      .setIndices = setFrisonaIndices,
      .rankings = dairyRankings(),
      .setDetails = setFrisonaDetails,
      // The Jersey lists share these, so they name only fields that both breeds have.
      .filters = {{"LATTE E TITOLI", {{"latte", ">", "300"}, {"gras_p", ">", "0"}, {"prot_p", ">", "0"}}},
                  {"MAMMELLE SANE", {{"ic_mam", ">", "1"}, {"ind_cs", ">", "102"}}},
                  {"PER LE MANZE", {{"ind_dp", ">", "103"}}},
                  {"K-CASEINA BB", {{"kcas", "=", "BB"}}}},
      .prints = {{"PRODUZIONE",
                  {"nome_sog_c", "m_sogg", "ilqm", "rank", "attend_p", "latte", "gras_k", "gras_p", "prot_k",
                   "prot_p"}},
                 {"MORFOLOGIA", {"nome_sog_c", "igt_p", "ic_mam", "ind_ap", "statura", "forza", "legam", "ma_pro"}},
                 {"GESTIONALE", {"nome_sog_c", "centro_fa", "ies", "ind_cs", "long", "ff_ig", "ind_dp", "ind_mu"}}},
  };
}

BreedSample jerseySample() {
  BreedSample sample = frisonaSample();
  sample.razza = "03";
  sample.titles = {"Jersey", "Jersey", "Jersey", "Jersiaise", "Jersey"};
  sample.thirdListNames.clear();
  // The empty list also tells Population to make no third-list bulls, so no animal looks for a
  // code in it.
  sample.states.third.clear();
  sample.lactation = jerseyLactation;
  sample.deviation = jerseyDeviation;
  // Without the Frisona step, Jersey entries get neither an ic nor the marks for a missing type
  // proof.
  sample.setIndices = setSharedIndices;
  sample.setDetails = setJerseyDetails;
  return sample;
}

}  // namespace vobrant::sample
