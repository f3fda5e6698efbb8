/*
 * Makes the parts that cards of different breeds start from; the caller's key family decides which
 * dictionary labels they carry.
 */
#include "cards/card.h"

namespace vobrant::cards {

Facts headerFacts(KeyFamily keys) {
  return {
      {{}, "centro_fa"},
      {keys("o01", "Or. Dati"), "orig_p"},
      {keys("o02", "Nascita").reportedAs("cnascita"), "nascita"},
      {keys("o03", "D.1 Pub.").reportedAs("cdata1pu"), "data_1pu"},
  };
}

Figure semenText(KeyFamily keys) {
  // The last entry is the empty code; a code outside these four shows an empty text.
  return Figure::coded("Text9", "disp_seme",
                       {{"***", keys("ds1")}, {"**", keys("ds2")}, {"*", keys("ds3")}, {"", keys("ds4")}});
}

Card blankCard(List list, KeyFamily keys) {
  return {.name = nameOf(list) + "_dati",
          .list = list,
          .exitTip = keys("i01"),
          .previewTip = keys("i02", "Anteprima di Stampa"),
          .printTip = keys("i03", "Stampa")};
}

}  // namespace vobrant::cards
