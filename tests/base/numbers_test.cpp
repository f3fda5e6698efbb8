/*
 * Checks rounding to decimals, reading numbers from text and padding with zeros, by tables of
 * inputs with their expected results.
 */
#include "base/numbers.h"

#include "support/expectations.h"

namespace vobrant {
namespace {

TEST(Rounding, TakesDecimalHalvesAwayFromZero) {
  struct Case {
    double value;
    int decimals;
    const char* written;
  };
  // As a double, 1.005 lies just below its half, and 1000.005 - 1000 gives about
  // 0.004999999999995, yet both round up as the decimals suggest. 1.00499999 is truly below and
  // rounds down. What rounds to zero loses its minus.
  for (auto [value, decimals, written] : {Case{1.005, 2, "1.01"},
                                          {-1.005, 2, "-1.01"},
                                          {0.29 * 0.5, 2, "0.15"},
                                          {1000.005 - 1000, 2, "0.01"},
                                          {2.5, 0, "3"},
                                          {-2.5, 0, "-3"},
                                          {1.00499999, 2, "1.00"},
                                          {-0.004, 2, "0.00"},
                                          {1234567.895, 2, "1234567.90"}})
    EXPECT_EQ(plainNumber(value, decimals), written) << value;
}

TEST(NumberInText, IsTheLeadingNumberOrTheWholeText) {
  struct Case {
    const char* text;
    std::optional<double> leading;
    std::optional<double> whole;
  };
  // An empty result means that there is no number, which differs from 0. The comma and the
  // exponent end a number, so "1e3" leads with 1. The low byte of ĵ (U+0135) equals the digit 5,
  // so a reader that narrowed characters to bytes would find a number there.
  for (auto [text, leading, whole] : {Case{" 1.15 ", 1.15, 1.15},
                                      {"-.5", -0.5, -0.5},
                                      {"+104", 104, 104},
                                      {"12x", 12, {}},
                                      {"1,5", 1, {}},
                                      {"1e3", 1, {}},
                                      {"-----", {}, {}},
                                      {"  .  ", {}, {}},
                                      {"--.--", {}, {}},
                                      {"7½", 7, {}},
                                      {"ĵ0", {}, {}},
                                      {"", {}, {}}}) {
    EXPECT_EQ(leadingNumber(QString(text)), leading) << text;
    EXPECT_EQ(parseNumber(QString(text)), whole) << text;
  }
}

TEST(Str0, PadsInFrontOfTheSignAndNeverCuts) {
  // Rounding comes before padding: 6.5 becomes 7, then 07.
  EXPECT_EQ(str_0(6.5, 2), "07");
  EXPECT_EQ(str_0(145, 2), "145");
  EXPECT_EQ(str_0(-5, 3), "0-5");
}

}  // namespace
}  // namespace vobrant
