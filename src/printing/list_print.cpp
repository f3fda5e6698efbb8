/*
 * Turns a print job into text and the text into a paged report. listPrint reads the bulls once and
 * uses them twice, for the averages in the footer and for the numbered lines; listReport then
 * hands title, header, lines and footer to a named layout.
 */
#include "printing/list_print.h"

#include "printing/print_profile.h"

namespace vobrant {

ListPrint listPrint(const PrintJob& job, Language language, const Formats& formats) {
  const Layout& table = bullLayout(job.list);
  const PrintProfile profile = printProfile(breedOf(job.list));
  const Footer footer = profile.footer(language);
  std::vector<Record> bulls;
  // The footer's fields are read along with the columns', since a list may average fields that it
  // does not print.
  job.readBulls(fieldsOf(job.columns, table) + footer.fields(), [&](const Record& bull) { bulls.push_back(bull); });

  const ListLines lines(table, job.columns, profile.lines, formats);
  ListPrint print{.title = job.title.trimmed(), .header = lines.header(), .footer = footer.text(bulls, formats)};
  for (int number = 1; const Record& bull : bulls)
    print.testo << lines.bull(number++, bull);
  return print;
}

Report listReport(const QString& layout, const ListPrint& print, ReportValues values) {
  values.insert({{"RIGAI1", print.title}, {"RIGAI2", print.header}});
  for (int number = 1; const QString& line : print.footer)
    values.insert("RIGAF" + QString::number(number++), line);

  // The report is told the length of the longest line among header and bulls; title and footer are
  // not measured.
  qsizetype longest = print.header.size();
  for (const QString& line : print.testo)
    longest = std::max(longest, line.size());

  // The function holds its own copy of the lines and does not depend on `print`. Rows count from
  // 0, so the second, fourth and so on are shaded.
  const auto row = [testo = print.testo](int index) {
    return ReportValues{{"campo", testo[index]}, {"shaded", index % 2 == 1}};
  };
  return Report::paged(ReportLayout::named(layout), values,
                       {static_cast<int>(print.testo.size()), row, static_cast<int>(longest)});
}

}  // namespace vobrant
