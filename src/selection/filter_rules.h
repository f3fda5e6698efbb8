#pragma once

#include "selection/filter_profile.h"
#include "store/query.h"

#include <span>

namespace vobrant {

/// The value that stands for the missing-value mark, where the dialog offers it.
inline const QString missingValueSign = QStringLiteral("§");

/// The filter that a condition list describes: rows with `nome`, `campo`, `tipo`, `tipo2`, `operatore` and `valore`,
/// all of which must hold. Rows without a name are skipped. Throws a Failure that names the first row that is no
/// comparison on `bulls`.
Condition filterOf(std::span<const Record> conditions, const Layout& bulls, const FilterProfile& profile);

/// What the list context calls a filter that was run under this title.
QString filterName(const QString& title);

}  // namespace vobrant
