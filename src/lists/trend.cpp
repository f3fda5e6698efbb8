/*
 * Holds the table of trend codes with their pictures and texts, and looks codes up in it.
 * `trendOf` finds exact codes only, and its two callers each settle what an unknown code becomes.
 */
#include "lists/trend.h"

#include <algorithm>

namespace vobrant {
namespace {

constexpr int noEarlierPublication = 0;
constexpr int noLongerApproved = 20;

const Trend* trendOf(int code) {
  const auto found = std::ranges::find(trends(), code, &Trend::code);
  return found == trends().end() ? nullptr : &*found;
}

}  // namespace

std::span<const Trend> trends() {
  // Built at the first call and kept until the program ends, so spans and pointers to its entries
  // stay valid.
  static const std::vector<Trend> all{
      {80, "face02.ico", "1° pubblicazione positiva", {"legendae01", "Prima pubblicazione positiva"}},
      {70, "arwdsu.ico", "miglioramento significativo", {"legendae02", "Miglioramento significativo"}},
      {60, "arwdgiu.ico", "peggioramento significativo", {"legendae03", "Peggioramento significativo"}},
      {50, "arw05up.ico", "miglioramento poco significativo", {"legendae04", "Miglioramento poco significativo"}},
      {40, "arw05dn.ico", "peggioramento poco significativo", {"legendae05", "Peggioramento poco significativo"}},
      {30, "face01.ico", "Stabile", {"legendae06", "Stabile"}},
      {20, "exclem.ico", "non più autorizzato", {"legendae07", "Non più autorizzato rispetto al giro precedente"}},
      {10, "face04.ico", "1° pubblicazione negativa", {"legendae08", "Prima pubblicazione negativa"}},
  };
  return all;
}

const Trend* trendShownFor(int code) {
  if (code == noEarlierPublication)
    return nullptr;
  const Trend* known = trendOf(code);
  // An unknown 55 is shown as the entry of 20, which must therefore stay in the table.
  return known ? known : trendOf(noLongerApproved);
}

QString trendLegendKey(int code) {
  // The code 0 has no entry either, so it gets the fallback key.
  const Trend* known = trendOf(code);
  return known ? known->legend.key : "legendae10";
}

}  // namespace vobrant
