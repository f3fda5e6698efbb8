#pragma once

#include "base/failure.h"
#include "store/sql.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <chrono>
#include <memory>

namespace vobrant {

/// The SQLite connection under a Database, and the way values cross it. Private to the store.
class Connection {
public:
  using Computation = std::function<double(RowId)>;

  Connection(QString path, int openFlags, std::chrono::milliseconds patience);

  const QString& path() const { return m_path; }
  SQLite::Database& handle() { return m_handle; }

  SQLite::Statement prepare(const sql::Command& command);
  void execute(const sql::Command& command) { prepare(command).exec(); }
  /// For a command with computed fields, which finds their computations by place.
  void execute(const sql::Command& command, std::vector<Computation>& computations);

  /// Runs `work`, turning SQLite's errors into a Failure that names the file and the reason.
  template <typename Work>
  auto guarded(Work&& work) {
    try {
      return work();
    } catch (const SQLite::Exception& error) {
      throw failureOf(m_path, error);
    }
  }

  static Failure failureOf(const QString& path, const SQLite::Exception& error);

private:
  QString m_path;
  SQLite::Database m_handle;
};

/// Binds from the first parameter on. Dates are stored as the number YYYYMMDD, and no date as 0.
void bindValues(SQLite::Statement& statement, const std::vector<Value>& values);

/// Appends rows to a table. An import passes millions of values through it, so it allocates nothing for them.
class Inserter {
public:
  Inserter(Connection& connection, const Layout& table);
  ~Inserter();
  Q_DISABLE_COPY_MOVE(Inserter)

  void insert(const Record& row);

private:
  sqlite3_stmt* m_statement = nullptr;
  std::vector<std::vector<char>> m_texts;  ///< By field; SQLite reads them in place.
};

/// Reads the rows of a query: the row id, then the fields of a layout. A scan passes millions of values through it, so
/// it takes them from SQLite directly.
class Reader {
public:
  Reader(Connection& connection, const sql::Command& command, Layout columns);

  /// Moves to the next row; false after the last one.
  bool step();
  /// Runs the query again from its first row, with `id` as its one parameter.
  void restart(RowId id);

  RowId id() const;
  Record record() const;
  /// The same into a record of the columns, which a scan reuses for every row: a text is written over the one before
  /// it, and allocates nothing while it fits.
  void read(Record& row) const;

private:
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const;
  };

  std::unique_ptr<sqlite3_stmt, Finalize> m_statement;
  Layout m_columns;
};

}  // namespace vobrant
