/*
 * Exports lists to a temporary folder in both sheet formats and reads the files back to compare
 * cell types and values. It also covers the size limits, the refusals and the file name made from
 * a title. Each test gets its own folder, but successive writes within a test go to the same file.
 */
#include "printing/list_export.h"

#include "print_jobs.h"
#include "read_sheet.h"
#include "support/expectations.h"

#include <QTemporaryDir>

namespace vobrant {
namespace {

using Row = std::vector<SheetCell>;

class Export : public testing::TestWithParam<SheetFormat> {
protected:
  void write(const PrintColumns& columns, const std::vector<Assignments>& bulls) {
    exportList(jobOf(List::frpr, columns, bulls), GetParam(), m_folder.path());
  }
  SheetOnDisk written() const { return readSheet(m_folder.filePath("I_MIGLIORI.xls")); }

  QTemporaryDir m_folder;
};

INSTANTIATE_TEST_SUITE_P(BothFormats, Export, testing::Values(SheetFormat::biff2, SheetFormat::biff5));

TEST_P(Export, KeepsEveryValueAndItsType) {
  // The heading "Gr" and the zero decimals of the third column must not reach the sheet: cells are
  // headed by field name and -0.07 stays unrounded.
  write({{"nome_sog_c"}, {"nascita"}, {"gras_p", "Gr", "N", 2, 0}, {"RANK"}, {"gras_p"}},
        {{{"nome_sog_c", "MÜLLER È €"}, {"nascita", QDate(2012, 2, 29)}, {"gras_p", -0.07}, {"rank", "09"}},
         {{"nome_sog_c", "=1+1"}, {"nascita", QDate(1899, 1, 2)}, {"rank", "--"}},
         {{"gras_p", 12.5}}});

  const SheetOnDisk sheet = written();
  EXPECT_EQ(sheet.version, GetParam() == SheetFormat::biff2 ? FREEXL_BIFF_VER_2 : FREEXL_BIFF_VER_5);
  // 1899 lies before the first day of Excel's calendar, so that date becomes text. An unset number
  // reads 0.0, an unset text or date an empty cell.
  EXPECT_THAT(sheet.rows, testing::ElementsAre(Row{"nome_sog_c", "nascita", "gras_p", "rank", "gras_p"},
                                               Row{"MÜLLER È €", QDate(2012, 2, 29), -0.07, "09", -0.07},
                                               Row{"=1+1", "1899-01-02", 0.0, "--", 0.0}, Row{"", "", 12.5, "", 12.5}));
}

TEST_P(Export, FillsTheSheetToItsLimitsAndRefusesMoreWithoutTouchingTheFile) {
  write(PrintColumns(256, {"latte"}), {{{"latte", 7}}});
  EXPECT_EQ(written().rows.at(1), Row(256, 7.0));

  // With the heading row, 16,383 bulls fill exactly 16,384 rows.
  std::vector<Assignments> bulls(16'383);
  bulls.back() = {{"latte", 8}};
  write({{"latte"}}, bulls);

  bulls.emplace_back();
  EXPECT_THAT(failureOf([&] { write({{"latte"}}, bulls); }), HasText("Troppi tori"));
  EXPECT_THAT(failureOf([&] { write(PrintColumns(257, {"latte"}), {}); }), HasText("Troppe colonne"));
  EXPECT_THAT(failureOf([&] { write({{.campo = "taglia", .nome = "Taglia"}}, {}); }), HasText("\"Taglia\" (taglia)"));
  // Still the sheet of the last successful write, so none of the three refusals replaced it.
  const SheetOnDisk sheet = written();
  ASSERT_EQ(sheet.rows.size(), 16'384);
  EXPECT_EQ(sheet.rows.back(), Row{8.0});
}

TEST(SheetFileName, StaysInItsFolder) {
  // Outer blanks go, and each inner blank or forbidden character becomes one underscore. CON is a
  // device name on Windows, so it gets an underscore only when it is the whole title.
  for (const auto& [title, name] : {std::pair{"  I TORI  PIÙ ", "I_TORI__PIÙ.xls"},
                                    {"", ".xls"},
                                    {"../A\\B", ".._A_B.xls"},
                                    {"C:<1>*?\"|", "C__1_____.xls"},
                                    {"CON", "CON_.xls"},
                                    {"CON MEDIA", "CON_MEDIA.xls"}})
    EXPECT_EQ(sheetFileName(title), name);
}

}  // namespace
}  // namespace vobrant
