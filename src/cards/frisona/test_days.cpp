/*
 * Derives figures from the test-day fields of a bull's record, returning 0 without an Italian
 * proof and nothing when a divisor is zero.
 */
#include "cards/frisona/test_days.h"

#include "base/numbers.h"

namespace vobrant::cards::frisona {
namespace {

double testDays(const Bull& bull, int lactation) {
  return bull.number(QString("td_%1lat").arg(lactation));
}

}  // namespace

// The count is rounded before it is compared: 99 daughters at 30 per cent make 29.7, which becomes
// 30 and is kept, while 98 make 29.4 and give 0.
double figlie_120(const Bull& bull) {
  const double daughters = roundTo(bull.number("figlie_p") * bull.number("p_f180") / 100);
  return daughters < 30 ? 0 : daughters;
}

std::optional<double> testDaysPerDaughter(const Bull& bull, int lactation) {
  if (!hasItalianProof(bull))
    return 0;
  const auto mean = quotient(testDays(bull, lactation), bull.number(QString("f_%1_lat").arg(lactation)));
  return mean ? std::optional(roundTo(*mean, 1)) : std::nullopt;
}

std::optional<double> shareOfTestDays(const Bull& bull, int lactation) {
  if (!hasItalianProof(bull))
    return 0;
  const double total = bull.number("s_td3lat");
  if (total == 0)
    return std::nullopt;
  // Three equal lactations round to 33 each, so the third is given 100 - 33 - 33 = 34 and the
  // column adds up to 100.
  const auto share = [&](int which) { return roundTo(testDays(bull, which) * 100 / total); };
  return lactation < 3 ? share(lactation) : 100 - share(1) - share(2);
}

}  // namespace vobrant::cards::frisona
