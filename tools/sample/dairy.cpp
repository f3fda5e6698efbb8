/*
 * Provides the steps that dairy breeds call from their setIndices and setDetails. They work
 * together through the fields of the entry: setUse reads the data_app that setTestStart sets, and
 * setDaughtersByLactation starts from figlie_p, so those must be there first.
 */
#include "sample/dairy.h"

#include <algorithm>

namespace vobrant::sample {
namespace {

int monthNumber(QDate day) {
  // June 2015 becomes 201506.
  return day.year() * 100 + day.month();
}

}  // namespace

std::vector<Ranking> dairyRankings() {
  return {{"n_ilq", "ilqm"},   {"n_latte", "latte"},  {"n_tipo", "igt_p"},
          {"n_icm", "ic_mam"}, {"n_kgprt", "prot_k"}, {"n_kggra", "gras_k"}};
}

void setTestStart(Entry& entry) {
  entry.set("data_app", entry.bull().birth().addDays(400 + entry.luck().below("test start", 90)));
}

void setUse(Entry& entry) {
  const int daughters = entry.bull().daughters();
  const QDate first = entry.record().date("data_app").addMonths(1);
  // Use ends at least a month before the evaluation, however late the draw falls.
  const QDate last = std::min(first.addMonths(30 + entry.luck().below("last use", 90)), evaluationDay.addMonths(-1));
  // The 60 added gives a bull without daughters some inseminations too, from 300 to 540.
  const double inseminations = (daughters + 60) * entry.luck().between("inseminations", 5, 9);
  entry.set("data_1f", monthNumber(first));
  entry.set("data_uf", monthNumber(last));
  entry.set("n_totfec", inseminations);
  if (last > evaluationDay.addYears(-5))
    entry.set("n_nasu5", inseminations * entry.luck().between("births", 0.1, 0.3));

  constexpr std::array stocks{"***", "**", "***", "*", "**", "", "***"};
  entry.set("disp_seme", daughters == 0 ? "***" : stocks[entry.luck().turn("semen", stocks.size())]);
  entry.setOneOf("kcas", {"AA", "AB", "AB", "BB", "BB", "AE", ""});
}

std::array<double, 3> setDaughtersByLactation(Entry& entry) {
  const Luck& luck = entry.luck();
  const bool hasThird = entry.bull().birth().addYears(7) < evaluationDay;
  entry.set("f_1_lat", entry["figlie_p"]);
  // Each count is a share of the one before, so they never rise: 100 daughters leave 50 to 75 in
  // the second lactation and about 20 to 49 in the third.
  entry.set("f_2_lat", entry["f_1_lat"] * luck.between("second lactation", 0.5, 0.75));
  entry.set("f_3_lat", hasThird ? entry["f_2_lat"] * luck.between("third lactation", 0.4, 0.65) : 0);
  return {luck.between("days 1", 7.5, 9.5), luck.between("days 2", 6.5, 8.5), luck.between("days 3", 5.5, 8)};
}

}  // namespace vobrant::sample
