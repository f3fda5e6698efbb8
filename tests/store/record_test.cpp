/*
 * Checks that the mark for a blank that sorts last is stored unchanged but displayed as nothing.
 */
#include "store/record.h"

#include "store/blank_mark.h"

#include <gtest/gtest.h>

namespace vobrant {
namespace {

TEST(Record, KeepsTheBlankThatSortsLastAndShowsNothingForIt) {
  const Layout layout("tori", {chars("centro_fa", 16)});
  const QString mark(blankSortingLast);
  // Only a value made of the mark alone is hidden; with text after it, everything is shown.
  for (const auto& [stored, shown] : {std::pair{mark, QString()}, {mark + "ALPE", mark + "ALPE"}}) {
    const Record bull(layout, {{"centro_fa", stored}});
    EXPECT_EQ(bull.text("centro_fa").toStdString(), stored.toStdString());
    EXPECT_EQ(bull.shown("centro_fa", {}).toStdString(), shown.toStdString());
  }
}

}  // namespace
}  // namespace vobrant
