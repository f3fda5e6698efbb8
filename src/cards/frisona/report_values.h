#pragma once

#include "cards/bull.h"
#include "report/report_values.h"

namespace vobrant::cards::frisona {

/// "Attivo" or "Non attivo", in the card's language.
QString activityWord(const Bull& bull);

/// The two lines that sum up the cow whose code is in `codeField`; bare headings when the dam table lacks her.
QStringList damLines(const Bull& bull, const QString& codeField);

// What each layout reads beyond the labels and figures of its card.
void prepareFrisonapr(ReportValues& values, const Bull& bull);
void prepareFrisonape(ReportValues& values, const Bull& bull);
void prepareFrisonani(ReportValues& values, const Bull& bull);

}  // namespace vobrant::cards::frisona
