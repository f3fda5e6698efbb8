/*
 * Reads and writes fixed-width text records through an in-memory file. `recordsIn` takes lines
 * from the reader and parses each into a Record, and `rewritten` turns the records back into
 * lines, so different spellings of a row can be compared with one normal form.
 */
#include "store/fixed_width.h"

#include "support/expectations.h"

#include <QBuffer>

namespace vobrant {
namespace {

const Layout cows("COWS.DAT", {chars("nome", 5), number("peso", 6, 2), date("nata"), logical("viva")});

std::vector<Record> recordsIn(QByteArray bytes) {
  QBuffer file(&bytes);
  file.open(QIODevice::ReadOnly);
  LineReader reader(file, cows);
  const LineParser parser(cows, cows);
  std::vector<Record> records;
  // A single Record is filled again for each line and copied into the result, so the parser must
  // also reset fields that a short line does not reach.
  for (Record cow(cows); const auto line = reader.next(); records.push_back(cow))
    parser.parse(*line, cow);
  return records;
}

QByteArray rewritten(const QByteArray& bytes) {
  QByteArray lines;
  for (const Record& record : recordsIn(bytes))
    lines += fixedWidthLine(record);
  return lines;
}

TEST(FixedWidth, ReadsEachTypeAndWritesItBack) {
  // In Windows-1252, E8 is è and 80 is the euro sign. Leading blanks belong to the text; trailing
  // ones are padding.
  const QByteArray line = " \xe8\x80   -1.5020240229T\r\n";
  const Record cow = recordsIn(line).at(0);
  EXPECT_EQ(cow.text("nome"), " è€");
  EXPECT_EQ(cow.number("peso"), -1.5);
  EXPECT_EQ(cow.date("nata"), QDate(2024, 2, 29));
  EXPECT_TRUE(cow.flag("viva"));
  EXPECT_EQ(fixedWidthLine(cow), line);
  // With two decimals, 1000 needs seven characters and the field has six.
  EXPECT_THAT(failureOf([] { fixedWidthLine(Record(cows, {{"peso", 1000}})); }), HasText("campo peso"));
}

TEST(FixedWidth, TakesEveryAllowedFormOfALine) {
  const QByteArray line = "LOLA   1.01        F\r\n";
  const QByteArray blanks(200'000, ' ');
  // 1.005 must round to 1.01 although its binary value lies just below. Blank lines and the 1A end
  // mark give no record, and fields missing after a line end become blank, or F for the logical
  // one.
  for (const QByteArray& form : std::initializer_list<QByteArray>{
           "LOLA  1.005\n", "LOLA +1.01\r\n\x1a", "\n  \r\nLOLA   1.01\r\n\r\n ", "LOLA   1.01        F",
           "LOLA   1.01        F\x1a", "LOLA   1.01        F" + blanks + "\r\n" + blanks})
    EXPECT_EQ(rewritten(form), line) << form.left(40).toStdString();
  // Enough lines for the ends of the reader's blocks to fall on every place of one.
  const QByteArray odd = "LOLA   1.01\r\n";
  EXPECT_EQ(rewritten(odd.repeated(70'000)), line.repeated(70'000));
}

TEST(FixedWidth, RefusesWithFileLineAndField) {
  const QByteArray blanks(200'000, ' ');
  for (const auto& [line, message] : std::initializer_list<std::pair<QByteArray, QString>>{
           {"LOLA   1,50\n", "peso: \"1,50\" non è un numero"},
           {"LOLA   1 50\n", "peso: \"1 50\" non è un numero"},
           {"LOLA 1 1.50\n", "peso: \"1 1.50\" non è un numero"},
           {"LOLA --1.50\n", "peso: \"--1.50\" non è un numero"},
           {"LOLA    1e3\n", "peso: \"1e3\" non è un numero"},
           {"LOLA      -\n", "peso: \"-\" non è un numero"},
           {"LOLA       20230229\n", "nata: \"20230229\" non è una data"},
           {"LOLA       2023011\n", "nata: \"2023011\" non è una data"},
           {"LOLA               S\n", "viva: \"S\" non è T o F"},
           {"LOLA               Tx\n", "viva: testo oltre la fine del record"},
           {blanks + 'x' + blanks + '\n', "viva: testo oltre la fine del record"},
           {"LOLA   1.5", "peso: il file è troncato"},
       })
    EXPECT_EQ(failureOf([&] { recordsIn("BIGIA\n\n" + line); }), "COWS.DAT, riga 3, campo " + message);
}

}  // namespace
}  // namespace vobrant
