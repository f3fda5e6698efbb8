#pragma once

#include "lists/vista_lista.h"
#include "printing/print_column.h"

namespace vobrant {

/// Visits the bulls to print, in their order, reading the named fields.
using ReadBulls = std::function<void(const QStringList& fields, const Database::Visit& visit)>;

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
