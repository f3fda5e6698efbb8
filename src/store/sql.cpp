/*
 * Turns layouts, conditions and queries into SQLite statements, without running any. Names are
 * written into the text through quoted(), while operands and assigned values travel as positional
 * parameters in Command. A placeholder finds its value by position alone, so values must be pushed
 * in the order in which their question marks appear. Commands that take a condition pass through
 * restricted(), which appends the WHERE clause and puts its parameters after those already
 * collected.
 */
#include "store/sql.h"

#include "base/failure.h"
#include "base/fixed_text.h"

#include <array>

namespace vobrant::sql {
namespace {

using Kind = Condition::Kind;

// SQLite adds a NOT NULL column to an existing table only when it has a default other than NULL,
// so addColumn() depends on these defaults.
QString columnDefinition(const Field& field) {
  const QString name = quoted(field.name);
  switch (field.type) {
    case FieldType::number:
      return name + QString(" NUMERIC(%1,%2) NOT NULL DEFAULT 0").arg(field.width).arg(field.decimals);
    case FieldType::date:
      return name + " DATE NOT NULL DEFAULT 0";
    case FieldType::logical:
      return name + " BOOLEAN NOT NULL DEFAULT 0";
    case FieldType::text:
      break;
  }
  return name + QString(" CHAR(%1) NOT NULL DEFAULT ''").arg(field.width);
}

QStringList namesOf(const Fields& fields) {
  QStringList names;
  for (const Field& field : fields)
    names << quoted(field.name);
  return names;
}

// Conditions, sort keys and index keys all get their text here. SQLite uses an index on an
// expression only where the query repeats that expression, so a change here also leaves existing
// indexes unused until they are rebuilt.
QString expression(const Field& field, Reading reading) {
  const QString column = quoted(field.name);
  if (reading == Reading::asNumber && field.type == FieldType::text)
    return QString(numberFunction) + '(' + column + ')';
  // Rounds and pads on the left to five characters: 42.4 becomes "   42". A longer number keeps
  // all its digits.
  if (reading == Reading::asWholeText)
    return "printf('%5d', round(" + column + "))";
  return column;
}

QStringList keysOf(const Layout& layout, const Order& order) {
  QStringList keys;
  for (const SortKey& key : order)
    keys << expression(layout.field(key.field), key.reading) + (key.isDescending ? " DESC" : "");
  return keys;
}

// Writes one test and pushes exactly one parameter for its one placeholder, on every path that
// returns.
QString fieldTest(const Layout& layout, const Condition& test, std::vector<Value>& parameters) {
  const Field& field = layout.field(test.field);
  const QString value = expression(field, test.reading);
  // The number of the comparison is the index here, so the signs must follow the order of its
  // enumerators.
  constexpr std::array signs{" = ?", " <> ?", " < ?", " > ?"};
  const QString comparedWithOperand = signs[static_cast<size_t>(test.comparison)];

  const bool readAsNumber = test.reading == Reading::asNumber && field.type == FieldType::text;
  // The blank value also shows which type the operand must have: the field's own, or a number for
  // a text that is read as one.
  const Value blank = blankValue(readAsNumber ? FieldType::number : field.type);
  const Value& operand = test.kind == Kind::blank ? blank : test.operand;
  // SQLite would accept operands of another type and compare them by its own conversion rules, so
  // a mismatch has to stop here.
  if (operand.index() != blank.index())
    throw Failure(QString("Il campo \"%1\" di %2 è di un altro tipo").arg(field.name, layout.name()));

  const auto* text = std::get_if<QString>(&operand);
  // Values other than texts are compared whole, whatever the kind of the test.
  if (!text) {
    parameters.push_back(operand);
    return value + comparedWithOperand;
  }
  // Texts are stored without their trailing blanks, so operands lose theirs too.
  parameters.emplace_back(test.kind == Kind::contains ? *text : withoutTrailingBlanks(*text));
  // SQLite's substr counts code points while QString::size() counts UTF-16 units, hence the
  // conversion. The length still includes the operand's trailing blanks, which the cases below
  // rely on.
  const qsizetype length = text->toUcs4().size();
  switch (test.kind) {
    // The operand "AB " has length 3 and is bound as "AB". A stored "AB CD" gives "AB ", which
    // matches only after rtrim, and "ABC" rightly differs.
    case Kind::compareStart: {
      const QString start = QString("substr(%1, 1, %2)").arg(value).arg(length);
      return (text->endsWith(u' ') ? "rtrim(" + start + ')' : start) + comparedWithOperand;
    }
    // The end is that of the full field width, not of the stored text. With width 10 and an
    // operand of 3 characters the test reads from position 8. An operand longer than the field is
    // compared from position 1.
    case Kind::endsWith:
      return QString("substr(%1, %2) = ?").arg(value).arg(std::max<qsizetype>(field.width - length + 1, 1));
    case Kind::contains:
      return "instr(" + value + ", ?) > 0";
    default:
      return value + comparedWithOperand;
  }
}

// Walks the tree depth first and joins the parts in the order visited, so parameters and
// placeholders stay in step. The parentheses keep AND, OR and NOT of different levels apart.
QString conditionText(const Layout& layout, const Condition& condition, std::vector<Value>& parameters) {
  QStringList parts;
  for (const Condition& part : condition.parts)
    parts << '(' + conditionText(layout, part, parameters) + ')';
  switch (condition.kind) {
    // Without parts, allOf is true for each row and the anyOf below is false for each row.
    case Kind::allOf:
      return parts.isEmpty() ? "1" : parts.join(" AND ");
    case Kind::anyOf:
      return parts.isEmpty() ? "0" : parts.join(" OR ");
    // A negation must carry exactly one part: front() needs one, and the parameters of a second
    // would have no placeholder.
    case Kind::negation:
      return "NOT " + parts.front();
    default:
      return fieldTest(layout, condition, parameters);
  }
}

Command restricted(Command command, const Layout& layout, const Condition& condition) {
  if (!condition.keepsAll())
    command.text += " WHERE " + conditionText(layout, condition, command.parameters);
  return command;
}

QString selectFrom(const Layout& layout, const Fields& columns) {
  return "SELECT " + (QStringList{"rowid"} + namesOf(columns)).join(", ") + " FROM " + quoted(layout.name());
}

QString updateOf(const Layout& layout, const Fields& columns) {
  // The separator carries the placeholders: columns A and B give "A" = ?, "B" = ?. At least one
  // column is needed for a valid statement.
  return "UPDATE " + quoted(layout.name()) + " SET " + namesOf(columns).join(" = ?, ") + " = ?";
}

}  // namespace

// Doubles the quotes inside the name, so that a"b becomes "a""b" and stays one identifier.
QString quoted(const QString& name) {
  return '"' + QString(name).replace('"', "\"\"") + '"';
}

QString createTable(const Layout& layout, bool temporary) {
  QStringList columns;
  for (const Field& field : layout.fields())
    columns << columnDefinition(field);
  return QString("CREATE %1TABLE %2 (%3)").arg(temporary ? "TEMP " : "", quoted(layout.name()), columns.join(", "));
}

QString addColumn(const Layout& layout, const Field& field) {
  return "ALTER TABLE " + quoted(layout.name()) + " ADD COLUMN " + columnDefinition(field);
}

QString createIndex(const Layout& layout, const Tag& tag) {
  return QString("CREATE INDEX %1 ON %2 (%3)")
      .arg(quoted(layout.name() + '_' + tag.name), quoted(layout.name()), keysOf(layout, tag.keys).join(", "));
}

Command select(const Layout& layout, const Fields& columns, const Query& query, Access access) {
  Command command =
      restricted({selectFrom(layout, columns) + (access == Access::scan ? " NOT INDEXED" : "")}, layout, query.where);
  // The row id comes last, so rows with equal keys have a fixed order, and a query without keys
  // follows the ids.
  command.text += " ORDER BY " + (keysOf(layout, query.order) << "rowid").join(", ");
  // SQLite takes a negative limit as no limit at all, so it is raised to 0, which gives no rows.
  if (query.limit)
    command.text += " LIMIT " + QString::number(std::max(*query.limit, 0));
  return command;
}

QString selectById(const Layout& layout, const Fields& columns) {
  return selectFrom(layout, columns) + " WHERE rowid = ?";
}

Command count(const Layout& layout, const Condition& condition) {
  return restricted({"SELECT count(*) FROM " + quoted(layout.name())}, layout, condition);
}

QString insert(const Layout& layout) {
  const QStringList names = namesOf(layout.fields());
  return QString("INSERT INTO %1 (%2) VALUES (%3)")
      .arg(quoted(layout.name()), names.join(", "), QStringList(names.size(), "?").join(", "));
}

// Columns and values pair up by position, so only() must give the fields of both layouts in the
// same order.
Command copy(const Layout& source, const Condition& condition, const QStringList& fields, const Layout& target,
             const Assignments& constants) {
  QStringList names = namesOf(target.only(fields).fields());
  QStringList values = namesOf(source.only(fields).fields());
  Command command;
  // These placeholders stand in the SELECT list, ahead of the WHERE clause, so their values are
  // pushed before those of the condition.
  for (const auto& [field, value] : constants) {
    names << quoted(target.field(field).name);
    values << "?";
    command.parameters.push_back(value);
  }
  command.text = QString("INSERT INTO %1 (%2) SELECT %3 FROM %4 NOT INDEXED")
                     .arg(quoted(target.name()), names.join(", "), values.join(", "), quoted(source.name()));
  return restricted(std::move(command), source, condition);
}

Command derive(const Layout& layout, const Layout& source, const Derivation& derivation) {
  QStringList values;
  for (const Field& field : layout.fields()) {
    const auto renamed = derivation.renamed.find(field.name);
    // A computed field wins over a renamed one. Its first argument is the place in the new layout,
    // counted from 0: the third field gives computed(2, rowid), with the row id of the source.
    if (derivation.computed.contains(field.name))
      values << QString("%1(%2, rowid)").arg(computedFunction).arg(values.size());
    else
      values << quoted(source.field(renamed == derivation.renamed.end() ? field.name : renamed->second).name);
  }
  // New ids are appended without a search for each, which an id of the source would need.
  Command command = restricted(
      {QString("INSERT INTO %1 (%2) SELECT %3 FROM %4 NOT INDEXED")
           .arg(quoted(layout.name()), namesOf(layout.fields()).join(", "), values.join(", "), quoted(source.name()))},
      source, derivation.where);
  // Rows are inserted in the order of the source, so the new ids rise in that order too.
  command.text += " ORDER BY rowid";
  return command;
}

Command update(const Layout& layout, const Assignments& assignments, const Condition& condition) {
  QStringList names;
  for (const auto& assignment : assignments)
    names << assignment.first;
  // The column list and the values are both read from this record, so they agree whatever the
  // order of the assignments.
  const Record changes(layout.only(names), assignments);
  return restricted({updateOf(layout, changes.layout().fields()), changes.values()}, layout, condition);
}

// Takes a value for each field in layout order, and then the row id as the last parameter.
QString updateById(const Layout& layout) {
  return updateOf(layout, layout.fields()) + " WHERE rowid = ?";
}

// A condition that keeps all rows adds no WHERE clause, so the statement then empties the table.
Command remove(const Layout& layout, const Condition& condition) {
  return restricted({"DELETE FROM " + quoted(layout.name())}, layout, condition);
}

}  // namespace vobrant::sql
