#pragma once

#include "store/record.h"

namespace vobrant {

/// One column of a list print.
struct PrintColumn {
  QString campo;  ///< The field of the list.
  QString eti;    ///< Its heading.
  QString tipo;   ///< "C", "N" or "D".
  int dim = 0;
  int dec = 0;
  QString nome;  ///< The field as the user knows it.
};

using PrintColumns = std::vector<PrintColumn>;

/// From a row of a saved layout.
PrintColumn printColumnOf(const Record& row);

/// One field for each column. Throws a Failure that names the first column whose field the list lacks.
QStringList fieldsOf(const PrintColumns& columns, const Layout& list);

}  // namespace vobrant
