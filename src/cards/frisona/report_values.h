#pragma once

#include "cards/bull.h"
#include "cards/label.h"
#include "data/catalogues.h"
#include "report/report_values.h"

namespace vobrant::cards::frisona {

/// "Attivo" or "Non attivo", in the card's language.
QString activityWord(const Bull& bull);
/// The genomic code and the chip.
QString genomicText(const Bull& bull);
/// Both; nothing when the dictionary lacks the word.
QString activityText(const Bull& bull);

/// State, activity, chip and semen in one line, from values that hold the `reportTexts`.
QString statusLine(const ReportValues& values, const Bull& bull);

/// The AI centre's row in the field catalogue of the bull's breed.
std::optional<CatalogueRow> centreRow(const Bull& bull);

/// The headings and status texts that no label of a page hands to the report, with `etiprod` of that many labels.
ReportValues reportTexts(const Bull& bull, KeyFamily semenKeys, int productionLabels);

/// `ccontributi` and `eticon`.
ReportValues contributionTexts(const Dictionary& texts);

/// `latte_pa` to `prot_ac`, and the `contributionLabels` c01 to c16.
ReportValues productionContributions(const Bull& bull);

/// The two lines that sum up the cow whose code is in `codeField`; bare headings when the dam table lacks her.
QStringList damLines(const Bull& bull, const QString& codeField);

// What each layout reads beyond the labels and figures of its card.
void prepareFrisonapr(ReportValues& values, const Bull& bull);
void prepareFrisonape(ReportValues& values, const Bull& bull);
void prepareFrisonani(ReportValues& values, const Bull& bull);

}  // namespace vobrant::cards::frisona
