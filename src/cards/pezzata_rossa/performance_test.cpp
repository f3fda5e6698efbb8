#include "cards/pezzata_rossa/performance_test.h"

#include "cards/bar_strings.h"

namespace vobrant::cards::pezzata_rossa {

double measureBarValue(const Bull& bull, const QString& field) {
  return field == "ds_pelle" ? -bull.number(field) : bull.number(field);
}

ReportValues performanceTestValues(const Bull& bull) {
  QVariantList indices;
  std::vector<BarStrings> indexBars, measureBars;
  for (const char* field : {"igt_c", "i_incr", "i_taglia", "i_muscol", "i_ap"}) {
    indices << bull.number(field);
    indexBars.push_back(base100Strings(bull.number(field)));
  }
  for (const char* field : {"ds_garrese", "ds_sacro", "ds_ctorace", "ds_ptorace", "ds_pelle", "ds_spirale"})
    measureBars.push_back(productionStrings(measureBarValue(bull, field)));

  ReportValues values{{"nVal", indices}};
  values.insert(barValues("cBarra", indexBars));
  values.insert(barValues("cBarraP", measureBars));
  return values;
}

}  // namespace vobrant::cards::pezzata_rossa
