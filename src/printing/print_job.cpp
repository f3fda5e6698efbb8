/*
 * Binds a row limit and a view, captured by reference, into a reader, so the view must outlive
 * that reader.
 */
#include "printing/print_job.h"

namespace vobrant {

ReadBulls firstBullsOf(VistaLista& view, int count) {
  return [&view, count](const QStringList& fields, const Database::Visit& visit) {
    view.forEach(fields, count, visit);
    view.goTo(count);
  };
}

}  // namespace vobrant
