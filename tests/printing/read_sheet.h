#pragma once

#include "printing/spreadsheet/sheet.h"

#include <freexl.h>

namespace vobrant {

struct SheetOnDisk {
  unsigned version = 0;  ///< FREEXL_BIFF_VER_2 and so on; 0 for a file that is no spreadsheet.
  std::vector<std::vector<SheetCell>> rows;
};

/// The file as an independent reader finds it.
SheetOnDisk readSheet(const QString& path);

}  // namespace vobrant
