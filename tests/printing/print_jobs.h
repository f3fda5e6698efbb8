#pragma once

#include "printing/print_job.h"

namespace vobrant {

/// A job on bulls that are in no table. Like a view, it hands out only the fields asked for.
inline PrintJob jobOf(List list, const PrintColumns& columns, const std::vector<Assignments>& bulls) {
  return {list, "I MIGLIORI", columns, [=](const QStringList& fields, const Database::Visit& visit) {
            const Layout read = bullLayout(list).only(fields);
            for (const Assignments& bull : bulls)
              visit(Record(bullLayout(list), bull).as(read));
          }};
}

}  // namespace vobrant
