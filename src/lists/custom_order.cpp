/*
 * Turns the catalogue row that the user picked into an order, a condition on the bulls and a
 * column to show. The rules build on each other: orderAsStored makes the base, orderByValue
 * compares text as numbers where needed, frisonaOrder adds the condition on positive values, and
 * brunaOrder refines that result. pezzataRossaOrder starts again from the base and so keeps every
 * bull.
 */
#include "lists/custom_order.h"

namespace vobrant {
namespace {

bool wantsPositiveValues(const CatalogueRow& row) {
  return !row.record().trimmed("valore").isEmpty();
}

bool isOfType(const CatalogueRow& row, const char* tipo) {
  return row.record().text("tipo") == tipo;
}

}  // namespace

CustomOrder orderAsStored(const CatalogueRow& row, const Layout& list, Language language) {
  const QString field = list.field(row.campo()).name;
  const Record& record = row.record();
  // The flag beside the field asks for descending order. The width is 0 when the catalogue has no
  // `largo` field.
  return {.order = {{field, !row.ordersAscending()}},
          .field = field,
          .heading = row.shortHeading(language),
          .width = record.layout().has("largo") ? static_cast<int>(record.number("largo")) : 0};
}

CustomOrder orderByValue(const CatalogueRow& row, const Layout& list, Language language) {
  CustomOrder custom = orderAsStored(row, list, language);
  if (row.holdsNumberAsText())
    custom.order = {custom.order.front().asNumber()};
  return custom;
}

CustomOrder frisonaOrder(const CatalogueRow& row, const Layout& list, Language language) {
  CustomOrder custom = orderByValue(row, list, language);
  // A date or a name is not above or below 0, so such an order keeps every bull.
  const bool keyIsNumber = row.holdsNumberAsText() || list.field(custom.field).type == FieldType::number;
  if (keyIsNumber && wantsPositiveValues(row))
    custom.keeps = where(custom.field).asNumber().isAbove(0);
  return custom;
}

// The checks for the width run in order: type N or a number held as text gives 40, then
// `centro_fa` 150, type D 80 and the rest 100. A row with `valore` keeps the condition set by
// frisonaOrder; the one on "--.--" is for rows without it.
CustomOrder brunaOrder(const CatalogueRow& row, const Layout& list, Language language) {
  CustomOrder custom = frisonaOrder(row, list, language);
  const bool isStoredAsText = list.field(custom.field).type == FieldType::text;
  if (row.holdsNumberAsText() && isStoredAsText && !wantsPositiveValues(row))
    custom.keeps = !where(custom.field).beginsWith("--.--");

  if (isOfType(row, "N") || row.holdsNumberAsText()) {
    custom.width = 40;
  } else if (custom.field == "centro_fa") {
    // Decides between bulls with the same centre, in the same direction as the centres themselves.
    custom.order.push_back({"n_ilq", !row.ordersAscending()});
    custom.width = 150;
  } else {
    custom.width = isOfType(row, "D") ? 80 : 100;
  }
  return custom;
}

// Any width read from `largo` is replaced by 40 for type N and 80 for the rest.
CustomOrder pezzataRossaOrder(const CatalogueRow& row, const Layout& list, Language) {
  CustomOrder custom = orderAsStored(row, list, Language::it);
  custom.width = isOfType(row, "N") ? 40 : 80;
  return custom;
}

}  // namespace vobrant
