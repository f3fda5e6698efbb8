#pragma once

#include "data/catalogues.h"
#include "lists/custom_order.h"
#include "lists/detail_strip.h"
#include "lists/list_caption.h"

namespace vobrant {

/// The bulls of a list that a browser shows until a button chooses others.
struct Subset {
  struct Button {
    QString name;
    Caption caption;
    QString leadsTo;
  };
  /// The row of the sort catalogue that then stands as chosen, without being applied.
  enum class SortRow { first, ofItsTag, anyButFirst };

  QString id;
  Condition members;
  QString tag;
  QString nameKey;
  std::vector<Button> buttons;
  SortRow sortRow = SortRow::first;
  bool offersOrders = true;
};

/// A button that sets a filter when pressed, and drops whatever filter is in force when pressed again.
struct Toggle {
  QString name;
  Caption caption;
  Condition keeps;
};

/// A picture button that only some browsers have.
struct Tool {
  QString name;
  QString picture;
  Caption tip;
};

/// A remark under the grid, in the colours of the rows that it explains.
struct Note {
  QString name;
  QString text;
  Colours colours;
};

/// The orders whose tag begins so show this field in the position column.
struct PositionRule {
  QString tagStart;
  QString field;
};

/// A list may come back to the bull on which it was left; "or" names the bull of its first visit.
enum class OpeningBull { first, asLeftOrFirst, asLeftOrFirstStored };

enum class ShortNameFind {
  narrowSubset,      ///< Seeks in the whole subset; the first bull of the narrowed view becomes current.
  narrowWithinView,  ///< Seeks among the bulls in view; the first match by name becomes current.
  moveOnly,          ///< As the former, but sets no filter.
};

/// All that sets one list browser apart from the others.
struct BrowserProfile {
  using CaptionRule = std::function<QString(const ListContext&, const Formats&)>;

  QString name;
  List list = List::frpr;
  GenomicMode mode = GenomicMode::proven;

  // What it shows.
  std::vector<Subset> subsets;  ///< It opens on the first.
  GridColumns columns;
  RowColours (*rowColours)(const BreedRecord&) = nullptr;
  bool drawsRowLines = true;
  std::vector<Detail> furtherDetails;
  std::vector<Note> notes;
  CaptionRule caption = plainCaption;
  CaptionRule captionAfterRemovingFilter;  ///< Where it differs; it lasts until the browser is next activated.

  // Its texts.
  QString keyStem;  ///< Of labels and tooltips, as "frpro".
  bool labelsHaveTips = true;
  QString exitTip = "Esce";
  QString removeFilterTip = "Toglie Filtro";

  // Sort orders.
  QString sortGroup;
  std::vector<PositionRule> rankings;  ///< The first is the main one, whose field stands for the position in `columns`.
  int sortedPositionWidth = 38;
  QString markedOnceSorted;  ///< The field whose column turns yellow when a sort order is first chosen.

  // The custom order.
  QString offerFlag = "crea";
  bool offersInStoredOrder = false;
  CustomOrderRule customOrder = orderByValue;
  QString customColumnAfter;  ///< A field; none for the far left.
  QString orderFile;
  bool keepsOrderFile = false;  ///< Beyond a sort order and the exit.

  // The current bull.
  OpeningBull openingBull = OpeningBull::asLeftOrFirstStored;
  ShortNameFind shortNameFind = ShortNameFind::narrowSubset;
  bool partFindsMoveToFirst = false;
  bool cardNeedsBull = false;

  // Filters.
  std::vector<Toggle> toggles;
  bool filtersSetPositions = false;  ///< The dialog hides the position column, and removing the filter brings it back.
  bool recountsAfterFilterDialog = false;
  bool countsWholeList = false;  ///< On removing the filter, also the bulls that a custom order leaves out.

  // Other screens.
  std::optional<Tool> cardPrinting;
  std::optional<Tool> customIndex;
  bool hasLegend = false;
  bool hidesUnderCard = false;
  bool hidesUnderDialogs = false;
  bool focusesGridOnReturn = false;
  bool subsetButtonsKeepFocus = false;
};

BrowserProfile browserProfile(List list, GenomicMode mode);

BrowserProfile frprBrowser(GenomicMode mode);
BrowserProfile frpeBrowser();
BrowserProfile frniBrowser();
BrowserProfile jeprBrowser(GenomicMode mode);
BrowserProfile jepeBrowser();
BrowserProfile brprBrowser();
BrowserProfile brpeBrowser();
BrowserProfile brniBrowser();
BrowserProfile prprBrowser(GenomicMode mode);
BrowserProfile prpeBrowser();

/// The breed's field catalogue, in the order in which the list's browser and its print dialog offer it.
Catalogue catalogueOf(const Database& database, const BrowserProfile& profile);
Catalogue catalogueOf(const Database& database, List list);

/// The start of a description: the list's name and order file, and all its bulls in the order of a tag.
BrowserProfile wholeListBrowser(List list, const QString& tag);

/// From the position to the udder index, as the Frisona, Jersey and Bruna grids have them. `keyStem` is as "frprg".
GridColumns dairyColumns(const QString& keyStem);
/// The mask of the indices that show a thousands separator.
Mask thousands();

/// Puts columns after the one that shows a field.
void insertAfter(GridColumns& columns, const QString& field, const GridColumns& inserted);

/// The position field of a sort order; empty when it has none.
QString positionFieldOf(const std::vector<PositionRule>& rankings, const QString& tag);

}  // namespace vobrant
