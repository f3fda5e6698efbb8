/*
 * Translates the rows of a condition list into one condition for a query. Each named row is
 * matched to a field of the list being filtered, tested by that field's type, and joined to the
 * others with "and". A row that cannot be translated ends the whole run with a Failure that quotes
 * it, so no partial filter is returned.
 */
#include "selection/filter_rules.h"

#include "base/failure.h"
#include "base/fixed_text.h"
#include "base/numbers.h"

#include <map>

namespace vobrant {
namespace {

// Empty parts leave no gaps in the quotation: "Latte", ">" and no value give "Latte >".
[[noreturn]] void refuse(const Record& row, const QString& reason) {
  const QStringList words{row.trimmed("nome"), row.trimmed("operatore"), row.trimmed("valore")};
  throw Failure(QString("Condizione \"%1\" non valida: %2").arg(words.join(u' ').simplified(), reason));
}

const Field& fieldOf(const Record& row, const Layout& bulls, const QString& name) {
  if (!bulls.has(name))
    refuse(row, QString("il campo \"%1\" non esiste in questa lista").arg(name));
  return bulls.field(name);
}

bool asksContains(const Record& row) {
  return row.trimmed("operatore") == "$";
}

// "$" is not among the symbols, so a number or a date that asks for it is refused here; `textTest`
// handles it before calling this.
Comparison comparisonOf(const Record& row) {
  static const std::map<QString, Comparison> symbols{
      {"=", Comparison::equal}, {"#", Comparison::different}, {"<", Comparison::less}, {">", Comparison::greater}};
  const auto found = symbols.find(row.trimmed("operatore"));
  if (found == symbols.end())
    refuse(row, asksContains(row) ? "\"Contiene\" vale solo per i testi" : "manca l'operatore");
  return found->second;
}

Condition textTest(const Record& row, const Field& field, const QString& text) {
  return asksContains(row) ? where(field.name).contains(text) : where(field.name).compareStart(comparisonOf(row), text);
}

Condition numberTest(const Record& row, const Field& field) {
  const Comparison comparison = comparisonOf(row);
  const auto figure = parseNumber(row.trimmed("valore"));
  if (!figure)
    refuse(row, "il valore non è un numero");
  return where(field.name).asNumber().compare(comparison, *figure);
}

// The list's own layout says what a field is: a saved filter may come from another list, or from an older release.
Condition ownTest(const Record& row, const Field& field, const FilterProfile& profile) {
  const QString value = row.trimmed("valore");
  // Comes before the checks by type, so that on a number field the sign gets its own message
  // rather than "not a number".
  if (profile.offersMissingValue && value.startsWith(missingValueSign)) {
    if (field.type != FieldType::text)
      refuse(row, "il campo non ammette il valore mancante");
    return textTest(row, field, "--.--");
  }
  if (field.type == FieldType::logical)
    refuse(row, "il campo non si può confrontare");
  if (field.type == FieldType::date)
    return where(field.name).compare(comparisonOf(row), parseDayFirst(value));
  // A text field can hold figures; either type mark in the row has it compared as a number, so
  // that 9 is less than 10.
  if (field.type == FieldType::number || row.text("tipo") == "N" || row.text("tipo2") == "N")
    return numberTest(row, field);

  // Text is compared by its start, so a bare "R" would also match longer codes. The padded "R "
  // matches the code alone, while "contains" still looks for "R" anywhere.
  const bool asksRedAlone = profile.hasFrisonaFieldRules && field.name == "toro_r" && !asksContains(row) &&
                            fitted(row.text("valore"), 2) == "R ";
  return textTest(row, field, asksRedAlone ? "R " : value);
}

}  // namespace

Condition filterOf(std::span<const Record> conditions, const Layout& bulls, const FilterProfile& profile) {
  Condition filter;
  for (const Record& row : conditions) {
    if (row.trimmed("nome").isEmpty())
      continue;
    const Field& field = fieldOf(row, bulls, row.trimmed("campo"));
    // Adds a second test to the row's own. A list without `ff_ig` refuses the row.
    if (profile.hasFrisonaFieldRules && field.name == "ff_oc")
      filter = std::move(filter) && where(fieldOf(row, bulls, "ff_ig").name).isAbove(0);
    filter = std::move(filter) && ownTest(row, field, profile);
  }
  return filter;
}

// A blank title gives an empty name; " Top " gives "Filtro: Top".
QString filterName(const QString& title) {
  return title.trimmed().isEmpty() ? QString() : "Filtro: " + title.trimmed();
}

}  // namespace vobrant
