#pragma once

#include <QStringList>

namespace vobrant::sample {

/// Invented names. Those of animals repeat only after a thousand numbers.
QString bullName(int number);
QString cowName(int number);
QString farmName(int number);

const QStringList& centreNames();

}  // namespace vobrant::sample
