#pragma once

#include "cards/card.h"
#include "report/report.h"
#include "ui/pictures.h"

namespace vobrant::cards {

/// All that the card's layout reads about one bull; docs/cards.md lists it. No card needs to be open.
ReportValues cardValues(const Card& card, const Bull& bull);

/// One page for each of the records.
Report cardReport(const Card& card, const CardSources& sources, const Pictures& pictures,
                  const std::vector<Record>& records);

/// `cproduzione`, `cmorfologia` and `callev`: the headings that a report makes from the captions p02, p03 and o14.
ReportValues reportHeadings(const Dictionary& texts, KeyFamily keys);

/// A report's line of the texts that a card's header shows beside the names, in the header's order: the texts that are
/// there, parted by " · ".
QString statusLine(QStringList texts);

/// `eticon` holds the texts of the contribution labels c01 to c28. A card without them hands on as many unfilled
/// texts, for a layout that reads the list.
inline constexpr int contributionLabelCount = 28;

/// The dictionary's texts of a run of keys; a missing key gives `missing`.
QStringList textRun(const Dictionary& texts, KeyFamily keys, char letter, int count, const QString& missing = {});

}  // namespace vobrant::cards
