#pragma once

#include "store/query.h"

/// The SQL text for layouts and queries. Private to the store. Every name in it comes from a layout.
namespace vobrant::sql {

/// The connection's function for Reading::asNumber.
inline constexpr char numberFunction[] = "number_in";
/// Its function for a computed field, which takes the field's place and a row id.
inline constexpr char computedFunction[] = "computed";

struct Command {
  QString text;
  std::vector<Value> parameters;
};

/// How to reach the rows. A subset of a large table is read several times faster by scanning and sorting than by
/// walking an index, which jumps about the file.
enum class Access { any, scan };

QString quoted(const QString& name);

QString createTable(const Layout& layout, bool temporary);
QString addColumn(const Layout& layout, const Field& field);
QString createIndex(const Layout& layout, const Tag& tag);

/// Gives the row id and then the columns.
Command select(const Layout& layout, const Fields& columns, const Query& query, Access access);
QString selectById(const Layout& layout, const Fields& columns);
Command count(const Layout& layout, const Condition& condition);

QString insert(const Layout& layout);
Command derive(const Layout& layout, const Layout& source, const Derivation& derivation);
Command copy(const Layout& source, const Condition& condition, const QStringList& fields, const Layout& target,
             const Assignments& constants);
Command update(const Layout& layout, const Assignments& assignments, const Condition& condition);
QString updateById(const Layout& layout);
Command remove(const Layout& layout, const Condition& condition);

}  // namespace vobrant::sql
