/*
 * Runs the store's reads and writes on one SQLite file. Reads build a query, step a Reader through
 * it and hand out records; writes pass through write, which opens a transaction and raises the
 * table's revision, unless the table belongs to this copy alone. Transactions may nest: enclose
 * begins a real one at the outermost call and a savepoint inside it, so larger operations are
 * composed of smaller ones and still succeed or fail as a whole. Replacing a table's rows rebuilds
 * the table and its tags within one such transaction.
 */
#include "store/database.h"

#include "base/numbers.h"
#include "store/connection.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUuid>

#include <sqlite3.h>

namespace vobrant {
namespace {

// A query that names no fields means the whole table.
Layout columnsOf(const Layout& table, const Query& query) {
  return query.fields.isEmpty() ? table : table.only(query.fields);
}

void visitRows(Connection& connection, const Layout& table, const Query& query, sql::Access access,
               const Database::Visit& visit) {
  connection.guarded([&] {
    const Layout columns = columnsOf(table, query);
    Reader rows(connection, sql::select(table, columns.fields(), query, access), columns);
    // One record serves the whole scan and is overwritten by the next row, so a visitor that wants
    // to keep a row must copy it.
    Record row(columns);
    while (rows.step()) {
      rows.read(row);
      visit(row);
    }
  });
}

std::int64_t numberFrom(Connection& connection, const sql::Command& command) {
  return connection.guarded([&] {
    auto statement = connection.prepare(command);
    // A query without a row gives 0, which is how a table missing from the revisions comes out as
    // revision 0.
    return statement.executeStep() ? statement.getColumn(0).getInt64() : 0;
  });
}

bool isDamaged(Connection& connection) {
  try {
    return connection.handle().execAndGet("PRAGMA quick_check(1)").getString() != "ok";
  } catch (const SQLite::Exception& error) {
    // Damage may stop the check itself instead of being reported by it, and that counts as damage
    // too. Other errors, such as a busy file, say nothing about the contents and go on to the
    // caller.
    if ((error.getErrorCode() & 0xff) != SQLITE_CORRUPT)
      throw;
    return true;
  }
}

// Strikes the indexes from the schema without reading them. Their pages stay lost until a VACUUM.
void forgetIndexes(Connection& connection, const Layout& table) {
  const auto version = numberFrom(connection, {"PRAGMA schema_version"});
  // RESET also makes this connection read the schema anew, so that it stops using the struck
  // indexes. The guard is set first, to switch the protection back on if a command below throws.
  const auto protectSchema = qScopeGuard([&] { connection.handle().tryExec("PRAGMA writable_schema = RESET"); });
  connection.execute({"PRAGMA writable_schema = ON"});
  // Indexes that SQLite made for a PRIMARY KEY or UNIQUE have no SQL text, and the last condition
  // spares them.
  connection.execute(
      {"DELETE FROM sqlite_schema WHERE type = 'index' AND tbl_name = ? AND sql NOTNULL", {table.name()}});
  // A changed schema version makes other connections drop the schema they have in memory.
  connection.execute({QString("PRAGMA schema_version = %1").arg(version + 1)});
}

// Large pages keep the scans of the wide bull tables short.
void createEmptyFile(const QString& path) {
  Connection connection(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, {});
  // The page size has to be set before the first table is written, as afterwards it would need a
  // VACUUM to take effect.
  connection.execute({"PRAGMA page_size = 16384"});
  connection.execute({"CREATE TABLE revisions (name TEXT PRIMARY KEY, revision INTEGER NOT NULL)"});
}

}  // namespace

Database::Database(const QString& path, std::chrono::milliseconds patience) {
  try {
    m_connection = std::make_unique<Connection>(path, SQLite::OPEN_READWRITE, patience);
    // SQLite quietly opens a write-protected file for reading only, even when asked for both. The
    // check makes that fail here and not at the first write.
    if (sqlite3_db_readonly(m_connection->handle().getHandle(), "main") == 1)
      throw SQLite::Exception("read-only", SQLITE_READONLY);
    if (!m_connection->handle().tableExists("revisions"))
      throw SQLite::Exception("not ours", SQLITE_NOTADB);
  } catch (const SQLite::Exception& error) {
    throw Connection::failureOf(path, error);
  }
}

Database::~Database() = default;

void Database::createIfMissing(const QString& path, const std::function<void(Database&)>& fill) {
  if (QFileInfo::exists(path))
    return;
  // The file is built under a name of its own and renamed when complete, so a half-filled one is
  // never found at `path`.
  const QString draft = path + '.' + QUuid::createUuid().toString(QUuid::Id128);
  // After a successful rename there is no draft left and this does nothing; otherwise it clears
  // the draft away.
  const auto removeDraft = qScopeGuard([&] { QFile::remove(draft); });
  try {
    createEmptyFile(draft);
  } catch (const SQLite::Exception& error) {
    throw Connection::failureOf(path, error);
  }
  {
    // The inner block closes the draft before the rename, since Windows does not rename an open
    // SQLite file.
    Database database(draft);
    database.transaction([&] { fill(database); });
  }
  // Renaming never replaces a file, so of two copies that start at once the second keeps the first one's.
  if (!QFile::rename(draft, path) && !QFileInfo::exists(path))
    throw Failure("Impossibile creare " + QDir::toNativeSeparators(path));
}

void Database::enclose(const char* begin, const std::function<void()>& work) const {
  m_connection->guarded([&] {
    SQLite::Database& handle = m_connection->handle();
    // Autocommit is off exactly while a transaction is open, so this tells a first call from a
    // nested one.
    const bool outermost = sqlite3_get_autocommit(handle.getHandle()) != 0;
    // A nested call ignores `begin` and depends on the lock of the outer one. The savepoints can
    // share a name because SQLite takes the most recent. ROLLBACK TO leaves its savepoint open,
    // hence the RELEASE after it below.
    handle.exec(outermost ? begin : "SAVEPOINT nested");
    try {
      work();
      handle.exec(outermost ? "COMMIT" : "RELEASE nested");
    } catch (...) {
      // After a full disk SQLite has rolled back by itself, and this finds nothing to do.
      handle.tryExec(outermost ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested");
      throw;
    }
  });
}

// IMMEDIATE takes the write lock at the start, so any waiting for another writer happens before
// the work and not halfway through it, when a read can no longer be turned into a write.
void Database::transaction(const std::function<void()>& work) {
  enclose("BEGIN IMMEDIATE", work);
}

// A plain BEGIN takes no write lock. From the first read on, all reads in `work` see the same
// state of the file.
void Database::snapshot(const std::function<void()>& work) const {
  enclose("BEGIN", work);
}

void Database::write(const Layout& table, const std::function<void()>& work) {
  // No other copy sees these tables, so they need neither a revision nor the write lock on the
  // shared file.
  if (m_ownTables.contains(table.name())) {
    enclose("BEGIN", work);
    return;
  }
  transaction([&] {
    // The first write stores revision 1 and the next makes it 2. Sharing the transaction with the
    // work, the revision goes back if the work fails.
    m_connection->execute(
        {"INSERT INTO revisions VALUES (?, 1) ON CONFLICT DO UPDATE SET revision = revision + 1", {table.name()}});
    work();
  });
}

std::int64_t Database::revision(const Layout& table) const {
  return numberFrom(*m_connection, {"SELECT revision FROM revisions WHERE name = ?", {table.name()}});
}

int Database::count(const Layout& table, const Condition& condition) const {
  return static_cast<int>(numberFrom(*m_connection, sql::count(table, condition)));
}

std::vector<RowId> Database::ids(const Layout& table, const Query& query) const {
  return m_connection->guarded([&] {
    // Without a condition a tag holds all that is needed, and the rows are not read at all.
    const auto access = query.where.keepsAll() ? sql::Access::any : sql::Access::scan;
    // The layout has no fields, so the query yields row ids alone.
    Reader rows(*m_connection, sql::select(table, {}, query, access), Layout(table.name(), {}));
    std::vector<RowId> found;
    while (rows.step())
      found.push_back(rows.id());
    return found;
  });
}

std::optional<Record> Database::first(const Layout& table, const Condition& condition) const {
  auto found = rows(table, {.where = condition, .limit = 1});
  return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
}

std::vector<Record> Database::rows(const Layout& table, const Query& query) const {
  std::vector<Record> found;
  // The copy is needed because visitRows reuses its record.
  visitRows(*m_connection, table, query, sql::Access::any, [&](const Record& row) { found.push_back(row); });
  return found;
}

void Database::forEach(const Layout& table, const Query& query, const Visit& visit) const {
  visitRows(*m_connection, table, query, sql::Access::scan, visit);
}

std::vector<Record> Database::rowsById(const Layout& table, std::span<const RowId> ids) const {
  std::vector<Record> found;
  found.reserve(ids.size());
  // The snapshot makes all rows come from one state of the table, though each is fetched by its
  // own run of the statement. The result follows the order of the ids, and a repeated id gives its
  // row again.
  snapshot([&] {
    Reader row(*m_connection, {sql::selectById(table, table.fields())}, table);
    for (RowId id : ids) {
      row.restart(id);
      if (!row.step())
        throw Failure("Una riga di " + table.name() + " non esiste più");
      found.push_back(row.record());
    }
  });
  return found;
}

void Database::insert(std::span<const Record> records) {
  if (records.empty())
    return;
  // The first record's layout names the table for them all, so the records must belong to one
  // table.
  insertAll(records.front().layout(), [&](const Visit& append) {
    for (const Record& record : records)
      append(record);
  });
}

void Database::insertAll(const Layout& table, const std::function<void(const Visit&)>& produce) {
  write(table, [&] {
    Inserter inserter(*m_connection, table);
    // The function given to `produce` refers to the local inserter and must not be kept beyond the
    // call.
    produce([&](const Record& record) { inserter.insert(record); });
  });
}

void Database::refill(const Layout& table, const std::function<void(const Visit&)>& produce) {
  replaceRows(table, [&] { insertAll(table, produce); });
}

void Database::refill(const Layout& table, const Layout& source, const Derivation& derivation) {
  // There is one slot for each field of the table, because the SQL finds a computation by the
  // field's place. Fields that are not computed leave theirs empty.
  std::vector<Connection::Computation> computations(table.fields().size());
  for (const auto& [name, compute] : derivation.computed) {
    // The reference into `derivation` holds because the command runs before this method returns.
    computations[table.indexOf(name)] = [&compute = compute, decimals = table.field(name).decimals](RowId id) {
      return roundTo(compute(id), decimals);
    };
  }
  replaceRows(table, [&] {
    write(table, [&] { m_connection->execute(sql::derive(table, source, derivation), computations); });
  });
}

void Database::replaceRows(const Layout& table, const std::function<void()>& fill) {
  // Many old rows are set aside and go last: were their pages written over, each would be copied into the journal
  // first.
  constexpr int manyRows = 5'000;
  const QString name = sql::quoted(table.name());
  const QString former = sql::quoted("former_" + table.name());
  transaction([&] {
    // A table of 5000 rows is renamed, one of 4999 is dropped at once. The table may also be
    // absent, which the DROP below allows for.
    const bool isLarge = hasTable(table) && count(table) >= manyRows;
    m_connection->execute({isLarge ? "ALTER TABLE " + name + " RENAME TO " + former : "DROP TABLE IF EXISTS " + name});
    m_connection->execute({sql::createTable(table, false)});
    fill();
    m_connection->execute({"DROP TABLE IF EXISTS " + former});
    // The tags come last. Filling a table without indexes is quicker, and a renamed table keeps
    // its indexes under their old names until it is dropped, while index names must be unique in
    // the file.
    buildTags(table);
  });
}

void Database::copy(const Layout& source, const Condition& condition, const QStringList& fields, const Layout& target,
                    const Assignments& constants) {
  write(target, [&] { m_connection->execute(sql::copy(source, condition, fields, target, constants)); });
}

void Database::update(std::span<const Record> records) {
  if (records.empty())
    return;
  const Layout& table = records.front().layout();
  write(table, [&] {
    auto statement = m_connection->prepare({sql::updateById(table)});
    for (const Record& record : records) {
      bindValues(statement, record.values());
      // The values take the parameters from the first on, and the row id takes the last.
      statement.bind(statement.getBindParameterCount(), record.id());
      statement.exec();
      // Without the reset the statement could not be bound again for the next record.
      statement.reset();
    }
  });
}

void Database::update(const Layout& table, const Assignments& assignments, const Condition& condition) {
  write(table, [&] { m_connection->execute(sql::update(table, assignments, condition)); });
}

void Database::remove(const Layout& table, const Condition& condition) {
  write(table, [&] { m_connection->execute(sql::remove(table, condition)); });
}

bool Database::hasTable(const Layout& table) const {
  return numberFrom(*m_connection, {"SELECT count(*) FROM pragma_table_info(?)", {table.name()}}) > 0;
}

void Database::createTable(const Layout& table, Sharing sharing) {
  const bool temporary = sharing == Sharing::thisCopy;
  // The name is noted before the call to write, which then treats the table as private from its
  // very creation.
  if (temporary)
    m_ownTables << table.name();
  write(table, [&] {
    // The prefix confines the DROP to the temporary tables, so a shared table of the same name
    // stays.
    m_connection->execute({QString("DROP TABLE IF EXISTS ") + (temporary ? "temp." : "") + sql::quoted(table.name())});
    m_connection->execute({sql::createTable(table, temporary)});
    buildTags(table);
  });
}

void Database::dropTags(const Layout& table) {
  transaction([&] {
    QStringList indexes;
    // Origin 'c' marks indexes made by CREATE INDEX; those behind a PRIMARY KEY or UNIQUE cannot
    // be dropped. The names are gathered first, as SQLite refuses to drop an index while a query
    // is still being read.
    auto listing = m_connection->prepare({"SELECT name FROM pragma_index_list(?) WHERE origin = 'c'", {table.name()}});
    while (listing.executeStep())
      indexes << QString::fromUtf8(listing.getColumn(0).getText());
    for (const QString& index : indexes)
      m_connection->execute({"DROP INDEX " + sql::quoted(index)});
  });
}

void Database::buildTags(const Layout& table) {
  transaction([&] {
    for (const Tag& tag : table.tags())
      m_connection->execute({sql::createIndex(table, tag)});
  });
}

void Database::rebuildTags(const std::vector<Layout>& tables) {
  // The check looks at the whole file, so one damaged place sends every table down the same path.
  const bool damaged = m_connection->guarded([&] { return isDamaged(*m_connection); });
  transaction([&] {
    for (const Layout& table : tables) {
      // Dropping an index walks its pages, which may be the damaged ones, so here the indexes are
      // struck from the schema instead.
      if (damaged)
        forgetIndexes(*m_connection, table);
      else
        dropTags(table);
      buildTags(table);
    }
  });
  // VACUUM cannot run inside a transaction, so it waits until the new tags are committed.
  if (damaged)
    m_connection->guarded([&] { m_connection->execute({"VACUUM"}); });
}

std::optional<int> Database::storedWidth(const Layout& table, const QString& field) const {
  return m_connection->guarded([&]() -> std::optional<int> {
    // The width is read from the declared type: of TEXT(12) the part after the bracket is "12)",
    // and the cast stops at the first character that is no digit, giving 12. A type without a
    // bracket gives 0, and a missing column gives no value.
    auto declaration = m_connection->prepare(
        {"SELECT CAST(substr(type, instr(type, '(') + 1) AS INTEGER) FROM pragma_table_info(?) WHERE lower(name) = ?",
         {table.name(), field.toLower()}});
    return declaration.executeStep() ? std::optional(declaration.getColumn(0).getInt()) : std::nullopt;
  });
}

// The layout must already describe the field, since its declaration is taken from there.
void Database::addField(const Layout& table, const QString& field) {
  write(table, [&] { m_connection->execute({sql::addColumn(table, table.field(field))}); });
}

}  // namespace vobrant
