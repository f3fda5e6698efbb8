#pragma once

#include "report/report.h"

#include <QSet>

namespace vobrant {

/// A paged report of the lines "toro 1;" to "toro <count>;", which notes in `asked` the rows that it was asked for.
inline Report numberedReport(int count, QSet<int>* asked = nullptr) {
  const ReportLayout layout("elenco", R"(<p class="heading">{{title}}</p>
      {{#rows}}<p class="fixed">{{campo}}</p>{{/rows}}
      {{#lastPage}}<p>Media<br>2<br>3<br>4<br>Fine</p>{{/lastPage}}
      {{> footer right="pagina {page}/{pages}"}})");
  const auto row = [asked](int index) {
    if (asked)
      asked->insert(index);
    return ReportValues{{"campo", QString("toro %1;").arg(index + 1)}};
  };
  return Report::paged(layout, {{"title", "Elenco"}}, {count, row, 20});
}

}  // namespace vobrant
