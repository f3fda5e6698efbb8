#pragma once

#include "data/dictionary.h"
#include "data/lists.h"
#include "printing/footer.h"
#include "printing/list_lines.h"
#include "printing/spreadsheet/sheet.h"

namespace vobrant {

struct ReportKind {
  Caption caption;
  QString layout;
};

/// What sets the list print of one breed apart from the others.
struct PrintProfile {
  QString screen;
  Breed dictionary;
  bool isMaximised = false;

  QString offerFlag;  ///< The catalogue flag of the rows offered; all rows are offered without one.
  bool coloursHeadings = false;
  bool picksHeadings = false;
  bool closesAfterDeleting = false;

  std::vector<ReportKind> kinds;  ///< The first is chosen at the start; a single one is no choice.
  LineStyle lines;
  Footer (*footer)(Language);
  std::optional<SheetFormat> sheetFormat;  ///< No export without one.
};

PrintProfile printProfile(Breed breed);

}  // namespace vobrant
