/*
 * Fills the value map of two report layouts. Both entry points run the same steps: shared values
 * first, then the index bars, then the texts and labels under the short names that the layout
 * uses. Some entries are copied from others already in the map, so the card's label texts have to
 * be in it before either function is called.
 */
#include "cards/pezzata_rossa/report_values.h"

#include "cards/bar_strings.h"
#include "cards/pezzata_rossa/defects.h"
#include "cards/pezzata_rossa/performance_test.h"

namespace vobrant::cards::pezzata_rossa {
namespace {

using Names = std::initializer_list<std::pair<const char*, const char*>>;

/// Hands on the texts of the card's labels under the names that the report knows them by.
void addLabels(ReportValues& values, Names labels) {
  // Reads the same map that it writes to, so a control must already have its entry here; one
  // without an entry hands on an empty value, not an error.
  for (const auto& [name, control] : labels)
    values[name] = values.value(control);
}

// Unlike `addLabels`, looks each key up in the bull's texts, so it does not depend on what the map
// already holds.
void addTexts(ReportValues& values, const Bull& bull, Names texts) {
  for (const auto& [name, key] : texts)
    values[name] = bull.texts().text(key);
}

/// `cAltro1` and `cAltro2`: the bars of the indices on the production page.
void addIndexBars(ReportValues& values, const Bull& bull, const QStringList& fields) {
  std::vector<BarStrings> bars;
  // The order of the fields is the order of the bars, so moving a field moves its bar in the
  // report.
  for (const QString& field : fields)
    bars.push_back(base100Strings(bull.number(field)));
  values.insert(barValues("cAltro", bars));
}

void addCommonValues(ReportValues& values, const Bull& bull) {
  values.insert(defectValues(bull));
  values["cerca"] = bull.text("m_sogg");
  values["ccentro"] = KeyFamily{"report"}("o04", "Centro F.A.").text(bull.texts());
  addLabels(values, {{"cAtte", "og11"}, {"cLatte", "og8"}, {"cGrasso", "og9"}, {"cProteine", "og10"}});
}

}  // namespace

void prepareProssapr(ReportValues& values, const Bull& bull) {
  addCommonValues(values, bull);
  // Six bars starting with `igt_c`; the other layout passes eight in another order, so the same
  // bar place stands for different indices in the two.
  addIndexBars(values, bull, {"igt_c", "ind_mu", "ind_parto", "ind_cs", "ind_fert", "ind_long"});
  // These three fill the gaps that the label list below leaves between `c1` and `c20`.
  addTexts(values, bull, {{"c2", "reporto01"}, {"c3", "reporto02"}, {"c11", "reporto03"}});
  // clang-format off
  addLabels(values, {{"cFiglie", "og16"}, {"cAll", "og14"}, {"c1", "og13"},  {"c4", "og17"},  {"c5", "og21"},
                     {"c6", "og23"},      {"c7", "og24"},   {"c8", "og22"},  {"c9", "og2"},   {"c10", "og3"},
                     {"c12", "og34"},     {"c13", "og54"},  {"c14", "og55"}, {"c15", "og17"}, {"c16", "og51"},
                     {"c17", "og52"},     {"c18", "og53"},  {"c19", "og21"}, {"c20", "og50"}});
  // clang-format on
}

void prepareProssape(ReportValues& values, const Bull& bull) {
  addCommonValues(values, bull);
  addIndexBars(values, bull, {"ind_mu", "ind_parto", "igt_c", "taglia", "musc", "arti_piedi", "mammella", "ind_cs"});
  values.insert(performanceTestValues(bull));
  // The short names belong to one layout only: `c9` is `reporto01` here but the label `og2` in the
  // other, so the two lists cannot be merged.
  addTexts(values, bull, {{"c1", "prpr_datio13"}, {"c9", "reporto01"}, {"c19", "reporto03"}});
  // clang-format off
  addLabels(values, {{"c3", "og22"}, {"c4", "og23"}, {"c5", "t01"},  {"c6", "t02"},  {"c7", "t03"},  {"c8", "t04"},
                     {"c10", "m06"}, {"c11", "m07"}, {"c12", "m08"}, {"c13", "m09"}, {"c14", "m10"}, {"c15", "m11"},
                     {"c16", "m12"}, {"c17", "og2"}, {"c18", "og3"}, {"c20", "m02"}, {"c21", "m13"}, {"c22", "og34"}});
  // clang-format on
}

}  // namespace vobrant::cards::pezzata_rossa
