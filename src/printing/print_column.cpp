/*
 * Reads print columns from saved rows and checks them against the list to be printed, because a
 * saved layout may name a field that this list lacks.
 */
#include "printing/print_column.h"

#include "base/failure.h"

namespace vobrant {

PrintColumn printColumnOf(const Record& row) {
  return {.campo = row.trimmed("campo"),
          .eti = row.text("eti"),
          .tipo = row.text("tipo"),
          .dim = static_cast<int>(row.number("dim")),
          .dec = static_cast<int>(row.number("dec")),
          .nome = row.trimmed("nome")};
}

QStringList fieldsOf(const PrintColumns& columns, const Layout& list) {
  QStringList fields;
  for (const PrintColumn& column : columns) {
    if (!list.has(column.campo))
      throw Failure(QString("La colonna \"%1\" (%2) non esiste in questa lista").arg(column.nome, column.campo));
    // Passes on the name as the layout spells it, not as the saved row does.
    fields << list.field(column.campo).name;
  }
  return fields;
}

}  // namespace vobrant
