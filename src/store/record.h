#pragma once

#include "base/mask.h"
#include "store/layout.h"

#include <QDate>

#include <cstdint>
#include <variant>

namespace vobrant {

using RowId = std::int64_t;

/// The content of a field. A blank one holds the empty text, 0, the null date or false.
struct Value : std::variant<QString, double, QDate, bool> {
  using variant::variant;
  Value(const char* text) : variant(QString(text)) {}
  Value(int number) : variant(static_cast<double>(number)) {}
};

Value blankValue(FieldType type);

/// A date as the number YYYYMMDD, and back. No date is 0.
int digitsOf(QDate day);
QDate dateOf(int digits);

/// Fields and their values, as in {{"stato", "PR"}, {"ilqm", 3100}}.
using Assignments = std::vector<std::pair<QString, Value>>;

/// The values of one row. Naming a field that the layout lacks throws a Failure.
class Record {
public:
  /// A row that is blank but for the assignments.
  explicit Record(Layout layout, const Assignments& assignments = {});
  /// A row as a reader found it: one value for each field, of that field's type.
  Record(Layout layout, RowId id, std::vector<Value> values);

  const Layout& layout() const { return m_layout; }
  RowId id() const { return m_id; }
  const std::vector<Value>& values() const { return m_values; }
  const Value& value(const QString& field) const { return m_values[m_layout.indexOf(field)]; }

  /// A text with its leading blanks and without its trailing ones; a number in plain digits.
  QString text(const QString& field) const;
  QString trimmed(const QString& field) const { return text(field).trimmed(); }
  /// A number, or the number that a text reads as.
  double number(const QString& field) const;
  QDate date(const QString& field) const;
  bool flag(const QString& field) const;

  /// The value as the user reads it, whatever its type.
  QString shown(const QString& field, const Formats& formats, const Mask& mask = {}) const;

  /// Cuts a text to the field's width and rounds a number to its decimals. A number is never cut.
  void set(const QString& field, Value value) { set(m_layout.indexOf(field), std::move(value)); }
  void set(size_t place, Value value);

  /// This row in another layout: fields are copied by name, and the others stay blank.
  Record as(const Layout& other) const;

private:
  friend class LineParser;
  friend class Reader;

  Layout m_layout;
  RowId m_id = 0;
  std::vector<Value> m_values;
};

}  // namespace vobrant
