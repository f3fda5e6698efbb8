#pragma once

#include "store/record.h"

#include <functional>
#include <map>

namespace vobrant {

enum class Comparison { equal, different, less, greater };

/// Which rows to keep, as a value: fields are looked up in a layout when it runs, and operands are only ever data.
/// The default condition keeps every row. Written as `where("stato").is("IG") && !where("orig_p").isBlank()`.
struct Condition {
  enum class Kind { allOf, anyOf, negation, compare, compareStart, endsWith, contains, blank };

  Kind kind = Kind::allOf;
  std::vector<Condition> parts;
  QString field;
  Reading reading = Reading::asStored;
  Comparison comparison = Comparison::equal;
  Value operand;

  bool keepsAll() const { return kind == Kind::allOf && parts.empty(); }
};

Condition operator&&(Condition first, Condition second);
Condition operator||(Condition first, Condition second);
Condition operator!(Condition condition);

/// The conditions on one field. Texts compare character by character, letter case counting.
class FieldTest {
public:
  explicit FieldTest(QString field) : m_field(std::move(field)) {}

  /// Tests the number that the field's text reads as.
  FieldTest asNumber() const;

  Condition compare(Comparison comparison, Value operand) const;
  Condition is(Value operand) const { return compare(Comparison::equal, std::move(operand)); }
  Condition isAbove(Value operand) const { return compare(Comparison::greater, std::move(operand)); }
  /// The empty text, 0, no date or false.
  Condition isBlank() const;

  /// Compares as many characters of the blank-filled field as the text has.
  Condition compareStart(Comparison comparison, const QString& text) const;
  Condition beginsWith(const QString& text) const { return compareStart(Comparison::equal, text); }
  /// At the field's full width: a two-character "G " does not end with "G".
  Condition endsWith(const QString& text) const;
  Condition contains(const QString& text) const;

private:
  Condition test(Condition::Kind kind, Comparison comparison, Value operand) const;

  QString m_field;
  Reading m_reading = Reading::asStored;
};

inline FieldTest where(QString field) {
  return FieldTest(std::move(field));
}

/// How rows of one table become rows of another. A field that is not named here is copied from the field of its name.
struct Derivation {
  Condition where;
  std::map<QString, QString> renamed;  ///< A field, and the source's field that fills it.
  std::map<QString, std::function<double(RowId source)>> computed;
};

struct Query {
  Condition where;
  Order order;
  QStringList fields;  ///< The fields to read; all of them when empty.
  std::optional<int> limit;
};

}  // namespace vobrant
