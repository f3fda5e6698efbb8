/*
 * Checks the two forms of a bar, as a place and width for drawing and as strings of blanks and
 * glyphs for printing, along with the confidence range and the colours of deviations. Scales turn
 * a value into a Bar; the string functions turn it into a left and a right side of 24 columns.
 * barRuns reads such strings back into runs, which ties the strings to the bar that is printed.
 */
#include "cards/bar_strings.h"
#include "cards/production.h"
#include "cards/profile.h"
#include "report/bar_string.h"
#include "support/expectations.h"

namespace vobrant::cards {
namespace {

struct BarCase {
  double value;
  Bar bar;
};

// Places and widths may carry a small binary error, hence the tolerance; the side of the cut is
// compared exactly.
void expectBars(const BarScale& scale, std::initializer_list<BarCase> cases) {
  for (const auto& [value, expected] : cases) {
    const Bar bar = scale.barOf(value);
    EXPECT_NEAR(bar.left, expected.left, 1e-9) << value;
    EXPECT_NEAR(bar.width, expected.width, 1e-9) << value;
    EXPECT_EQ(bar.cut, expected.cut) << value;
  }
}

QString glyphs(int count, int blanksBefore = 0) {
  return QString(blanksBefore, u' ') + QString(count, u'g');
}

// An empty side is often written as 24 blanks, which a comparison tells apart from an empty
// string.
const QString blanks = glyphs(0, 24);

TEST(BarScale, CutsOnlyBeyondThreeSteps) {
  // One deviation is 50 wide, so -1.5 starts at -75 and is 75 wide. Beyond 3 the bar no longer
  // grows but takes a fixed place and width with a cut.
  expectBars(BarScale::ofDeviations(), {{3, {0, 150}},
                                        {3.01, {0, 145, Cut::Right}},
                                        {0, {0, 0}},
                                        {-1.5, {-75, 75}},
                                        {-3, {-150, 150}},
                                        {-3.01, {-142, 144, Cut::Left}}});
  expectBars(deviationProfile({}, {}).scale, {{3.01, {0, 144, Cut::Right}}, {-9.99, {-142, 144, Cut::Left}}});
  // Each point away from 100 is 4.17 wide, so 136 gives 36 × 4.17 = 150.12, and 137 is cut. A
  // value of 0 draws nothing, although it lies far below 100.
  expectBars(BarScale::ofBase100(), {{136, {0, 150.12}},
                                     {137, {0, 144, Cut::Right}},
                                     {64, {-150.12, 150.12}},
                                     {63, {-143, 145, Cut::Left}},
                                     {0, {0, 0}}});
}

TEST(BarStrings, FollowTheRuleOfEachKindOfValue) {
  // A cut side has 23 glyphs, a blank and a last glyph, 25 characters in all, one more than a full
  // side.
  const QString cutRight = glyphs(22) + "g g";
  const QString cutLeft = "g g" + glyphs(22);
  // Production takes 8 glyphs a deviation and drops the fraction: 1.87 gives 14.96, so 14, where
  // deviationStrings rounds to 15. Functional values take 1.6 glyphs a point, rounded: 108 gives
  // 12.8, so 13. Base 100 values reach a full side at 36 points and are not cut beyond it, as 150
  // shows.
  const std::pair<BarStrings, BarStrings> cases[] = {
      {productionStrings(3), {blanks, glyphs(24)}},
      {productionStrings(3.2), {blanks, cutRight}},
      {productionStrings(1.87), {blanks, glyphs(14)}},
      {productionStrings(-0.75), {glyphs(6, 18), blanks}},
      // The blanks are the whole part of 24 - 14.08, or on a Bruna card what the 14 glyphs leave of 24.
      {productionStrings(-1.76), {glyphs(14, 9), blanks}},
      {productionStrings(-1.76, LeftPadding::toFullSide), {glyphs(14, 10), blanks}},
      {productionStrings(-1.26, LeftPadding::toFullSide), {glyphs(10, 14), blanks}},
      {productionStrings(-3, LeftPadding::toFullSide), {glyphs(24), blanks}},
      {productionStrings(-3.2), {cutLeft, blanks}},
      {productionStrings(0), {blanks, blanks}},
      {productionStrings(std::nullopt), {blanks, blanks}},
      {deviationStrings(1.87), {blanks, glyphs(15)}},
      {deviationStrings(-3), {glyphs(24), blanks}},
      {deviationStrings(3.01), {blanks, cutRight}},
      {functionalStrings(108), {"", glyphs(13)}},
      {functionalStrings(100), {blanks, ""}},
      {functionalStrings(99), {glyphs(2, 22), ""}},
      {functionalStrings(115), {"", glyphs(24)}},
      {functionalStrings(116), {"", cutRight}},
      {functionalStrings(84), {cutLeft, ""}},
      {functionalStrings(0), {"", ""}},
      {base100Strings(65), {glyphs(23, 1), ""}},
      {base100Strings(150), {"", glyphs(24)}},
  };
  for (const auto& testCase : cases) {
    // The loop holds a reference into the array, so subtracting the array's start gives the number
    // of the case.
    EXPECT_EQ(testCase.first.left, testCase.second.left) << "case " << &testCase - cases;
    EXPECT_EQ(testCase.first.right, testCase.second.right) << "case " << &testCase - cases;
  }
}

TEST(BarStrings, OfProductionPrintTheSameBarWithEitherPaddingOnTheLeft) {
  // The two paddings can differ by one blank, yet the run must end at 0 in both, with the whole
  // glyphs as its length: 2.99 × 8 = 23.92 gives 23.
  for (const auto& [value, length] : {std::pair{-0.13, 1}, {-1.76, 14}, {-2.99, 23}}) {
    for (const LeftPadding padding : {LeftPadding::wholePartOfRest, LeftPadding::toFullSide}) {
      const BarStrings strings = productionStrings(value, padding);
      EXPECT_EQ(barRuns(strings.left, strings.right), (QList<BarRun>{{-length, 0}})) << value;
    }
  }
}

TEST(ConfidenceRange, ShrinksWithTheReliabilityDownToNothing) {
  // The figures follow the square root of the missing reliability: at 90 it is 555 × √0.10 =
  // 175.5, so 176. Above 100 the range stays 0, where a root would have no value.
  for (const auto& [reliability, range] : {std::pair{0, 555}, {90, 176}, {99, 56}, {100, 0}, {120, 0}})
    EXPECT_EQ(confidenceRange(reliability, 555), range) << reliability;
}

TEST(DeviationLook, PutsItsBoundariesInTheStrongerClass) {
  struct Case {
    double value;
    QColor ink;
    Pole pole;
  };
  // The sign does not change the ink, only the pole, and a pole is set just from 2 on, together
  // with red.
  for (const auto& [value, ink, pole] : {Case{0.99, pureWhite, Pole::None},
                                         {1, pureGreen, Pole::None},
                                         {-1, pureGreen, Pole::None},
                                         {-1.99, pureGreen, Pole::None},
                                         {2, pureRed, Pole::Right},
                                         {-2, pureRed, Pole::Left}})
    EXPECT_EQ(deviationLook(value), (TraitLook{.name = ink, .value = ink, .isBold = ink != pureWhite, .pole = pole}))
        << value;
}

}  // namespace
}  // namespace vobrant::cards
