#include "printing/print_job.h"

namespace vobrant {

ReadBulls firstBullsOf(VistaLista& view, int count) {
  return [&view, count](const QStringList& fields) {
    std::vector<Record> bulls;
    view.forEach(fields, count, [&](const Record& bull) { bulls.push_back(bull); });
    view.goTo(static_cast<int>(bulls.size()));
    return bulls;
  };
}

}  // namespace vobrant
