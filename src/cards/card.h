#pragma once

#include "cards/block.h"
#include "cards/production.h"

namespace vobrant::cards {

/// What stands over the pages besides the bull's names, code and line of descent.
struct Header {
  Facts facts;
  /// Short texts, each on a plate of its own. An empty one takes no room.
  std::vector<Figure> badges;
  /// Small coloured boxes, each after its label.
  Facts marks;
};

/// The AI centre, the origin of the data, the birth and the first publication, under the keys o01 to o03.
Facts headerFacts(KeyFamily keys);

/// The semen availability in words, from the keys ds1 to ds4.
Figure semenText(KeyFamily keys);

struct Page {
  QString name;
  Label caption;
  Block content;
  /// Always, without a rule.
  FromBull<bool> isEnabled;
  /// What a click on the page or on its tab opens, if anything.
  Opens opens;
};

inline bool never(const Bull&) {
  return false;
}

/// All that sets one card apart. See docs/cards.md.
struct Card {
  QString name;
  List list;
  Header header;
  /// In the order of their tabs.
  std::vector<Page> pages;

  Label exitTip;
  Label previewTip;
  Label printTip;
  /// Other names for the four controls of the navigation bar.
  QStringList navigationNames;
  /// Whether the card drops its navigation bar for the list's title when its opener asks for that.
  bool canHideNavigation = false;

  /// The name of its layout. Without one the card does not print.
  QString report;
  /// Adds to the report values that follow from the header and the pages, which it may read.
  std::function<void(ReportValues&, const Bull&)> prepareReport;
  /// Whether a label that is `reportedAs` a value hands on its fallback when the dictionary lacks its key.
  bool reportsFallbacks = true;
  ProductionReport productionReport;
  bool closesAfterReport = false;
};

/// A card of the list with the usual tooltips, under the keys i01 to i03, and nothing else yet.
Card blankCard(List list, KeyFamily keys);

}  // namespace vobrant::cards
