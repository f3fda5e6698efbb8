/*
 * Checks the chart code from text to pixels. Values go into a tab-separated data sheet and come
 * back as bars, an axis is chosen for a range of values, chart templates are loaded, and a view
 * paints the bars. The last test joins these steps by painting a sheet with a template and
 * measuring the image.
 */
#include "ui/chart.h"

#include "support/expectations.h"
#include "ui/chart_axis.h"
#include "ui/chart_view.h"

namespace vobrant {
namespace {

TEST(DataSheet, WritesCellsWithADecimalCommaAndNeverCutsThem) {
  // The second argument is the least width, the third the decimals. So -12.5 in six places becomes
  // "   -13", -0.004 loses its sign along with its digits, and -1234 outgrows its three places.
  const QStringList cells{dataSheetCell(0.5, 5, 2), dataSheetCell(-12.5, 6), dataSheetCell(-0.004, 5, 2),
                          dataSheetCell(-1234, 3)};
  EXPECT_EQ(dataSheet({"a", "", "c", "d"}, cells), "\ta\t\tc\td\r\n\t 0,50\t   -13\t 0,00\t-1234");
}

TEST(DataSheet, KeepsEachLabelWithItsValue) {
  const QList<ChartBar> bars{{"Gr %", -0.05, "-0.05"}, {"", 0.1, "0.10"}};
  EXPECT_EQ(barsOf("\tGr %\t\t\r\n\t-0,05\t 0,10"), bars);
  // A tab within a label would otherwise split it over two columns and shift the values; it comes
  // back as a blank.
  EXPECT_EQ(barsOf(dataSheet({"Gr\t%", ""}, {"-0,05", " 0,10"})), bars);
}

TEST(ChartAxis, HoldsZeroAndEveryValueInRoundSteps) {
  struct Case {
    double lowest, highest;
    int decimals;
    double step;
    int first, last;
  };
  for (const Case& c : {Case{-24, 412, 0, 100, -1, 5},
                        {35, 120, 0, 20, 0, 6},
                        {-0.3, -0.1, 2, 0.05, -6, 0},
                        {0, 1, 0, 1, 0, 1},
                        {0, 0, 2, 1, -1, 1}}) {
    const ChartAxis axis = tidyAxis(c.lowest, c.highest, c.decimals);
    EXPECT_DOUBLE_EQ(axis.step, c.step) << c.highest;
    EXPECT_EQ(std::pair(axis.firstLine, axis.lastLine), std::pair(c.first, c.last)) << c.highest;
  }
}

TEST(ChartTemplate, EachDeliveredChartIsComplete) {
  for (const auto& [name, charts] : {std::pair{"graph2", 1}, {"grafo_b", 2}, {"grafo_pr", 3}}) {
    for (int record = 1; record <= charts; ++record) {
      const ChartTemplate look = chartTemplate(name, record);
      EXPECT_TRUE(!look.size.isEmpty() && look.textSize > 0 && look.positive.isValid() && look.negative.isValid());
    }
    EXPECT_THROW(chartTemplate(name, charts + 1), Failure);
  }
}

TEST(ChartView, DrawsBarsInProportionOnEitherSideOfZero) {
  ChartView view({chartTemplate("grafo_pr"), barsOf("\tIDA\tLatte\r\n\t  120\t  -40")});
  view.resize(1000, 600);
  const QImage image = view.grab().toImage();
  const auto extentOf = [&](const QColor& colour) {
    QRect extent;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == colour.rgb())
          extent |= QRect(x, y, 1, 1);
      }
    }
    return extent;
  };
  const QRect up = extentOf(view.chart().look.positive);
  const QRect down = extentOf(view.chart().look.negative);
  // Two colours that were never painted would give empty extents and pass the next check, so the
  // height is tested first.
  EXPECT_GT(down.height(), 50);
  EXPECT_NEAR(up.height(), 3 * down.height(), 8);
  EXPECT_NEAR(up.bottom(), down.top(), 5);
  EXPECT_LT(up.right(), down.left());
}

}  // namespace
}  // namespace vobrant
