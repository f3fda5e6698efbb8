/*
 * Checks how values become text: numbers and texts through masks, dates by language, and
 * characters through Windows-1252.
 */
#include "base/mask.h"
#include "base/windows_1252.h"
#include "support/expectations.h"

namespace vobrant {
namespace {

TEST(Mask, WritesNumbersWholeInTheLanguagesSigns) {
  struct Case {
    Mask mask;
    double value;
    Language language;
    const char* written;
  };
  using enum Language;
  // A number wider than its mask keeps all its digits. In German 1234.55 becomes 1.234.6, rounded
  // to one decimal, with a point for both signs.
  for (const auto& [mask, value, language, written] : {Case{Mask("99,999"), 1234, it, "1.234"},
                                                       {Mask("99,999"), -123, en, "-123"},
                                                       {Mask("99,999"), -1234567, en, "-1,234,567"},
                                                       {Mask("9,999.9"), 1234.55, de, "1.234.6"},
                                                       {Mask("99"), 1234, it, "1234"},
                                                       {Mask("9.99"), 0, it, "0.00"},
                                                       {Mask("9.99").blankAtZero(), 0, it, ""}})
    EXPECT_EQ(mask.format(value, Formats::of(language)), written);
}

TEST(Mask, CutsTextsOnlyByATextMask) {
  // The exclamation mark raises the letter in its place, and three places leave out the fourth
  // letter.
  EXPECT_EQ(Mask("X!X").format("gebv"), "gEb");
  EXPECT_EQ(Mask("999").format("-----"), "-----");
}

TEST(Dates, AreWrittenByLanguageAndReadDayFirst) {
  const QDate day(2018, 12, 6);
  EXPECT_EQ(Formats::of(Language::en).date(day), "12/06/2018");
  EXPECT_EQ(Formats::of(Language::sp).date(day), "06-12-2018");
  EXPECT_EQ(Formats{}.date({}), "");
  EXPECT_EQ(parseDayFirst("6/12/2018"), day);
  // An impossible day gives a null date and does not roll over into March.
  EXPECT_EQ(parseDayFirst("31-02-2018"), QDate());
}

TEST(Windows1252, KeepsEveryByte) {
  QByteArray bytes;
  // The counter is an int because a char could not reach 256, and the loop would not end.
  for (int code = 0; code < 256; ++code)
    bytes += static_cast<char>(code);
  EXPECT_EQ(toWindows1252(fromWindows1252(bytes)), bytes);
  EXPECT_EQ(fromWindows1252(QByteArray("\x80\x82\xe0")), "€‚à");
  // The arrow has no code in Windows-1252, so a question mark takes its place.
  EXPECT_EQ(toWindows1252(u"→"), "?");
}

}  // namespace
}  // namespace vobrant
