#pragma once

#include "lists/vista_lista.h"
#include "printing/print_column.h"

namespace vobrant {

/// Reads the named fields of the bulls to print, in their order.
using ReadBulls = std::function<std::vector<Record>(const QStringList& fields)>;

/// Reading leaves the view on the bull after the last one read.
ReadBulls firstBullsOf(VistaLista& view, int count);

/// What the user has set up in the print dialog.
struct PrintJob {
  List list;
  QString title;
  PrintColumns columns;
  ReadBulls readBulls;
};

}  // namespace vobrant
