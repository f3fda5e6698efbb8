#pragma once

#include <QString>

namespace vobrant {

/// What a browser tells the screens that it opens, and they tell it. It keeps its values when the browser closes.
struct ListContext {
  QString cTitolo;     ///< The list's title.
  QString cFiltro;     ///< "Filtro: " and the title of the filter in force, or empty.
  int numerotori = 0;  ///< The count in the caption. Finds and orders leave it, so it can differ from the view's size.
  QString cTrova;      ///< The last text sought.
  QString cDel;        ///< The name of the subset in force.
};

}  // namespace vobrant
