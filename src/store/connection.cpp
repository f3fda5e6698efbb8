/*
 * Carries values between records and SQLite. Connection prepares commands through SQLiteCpp, while
 * Inserter and Reader call SQLite's C interface for long runs of rows. Numbers, dates and logicals
 * are bound as a double through storedNumber, and on the way back the field type of the layout
 * decides how a column is read. SQLite's errors travel as SQLite::Exception until guarded or
 * failureOf turns them into a Failure. An Inserter or a Reader works on the connection's own
 * handle, so the connection has to outlive it.
 */
#include "store/connection.h"

#include "base/numbers.h"

#include <QDir>
#include <QScopeGuard>
#include <QStringEncoder>

#include <sqlite3.h>

#include <algorithm>

namespace vobrant {
namespace {

void numberInFunction(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(*arguments));
  // An SQL NULL arrives as a null pointer and is read as an empty text. Where no number is found
  // the result is 0, so the SQL side never sees a NULL from here.
  sqlite3_result_double(context, leadingNumber(std::string_view(text ? text : "")).value_or(0));
}

// The first argument is the place of the computation in the array given as user data, the second
// is the row id handed to it.
void computedFunction(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
  const auto* computations = static_cast<const Connection::Computation*>(sqlite3_user_data(context));
  try {
    sqlite3_result_double(context, computations[sqlite3_value_int(arguments[0])](sqlite3_value_int64(arguments[1])));
  } catch (const std::exception& error) {
    // An exception must not travel through SQLite's C frames, so it becomes an error of the
    // running statement, which then fails with this message.
    sqlite3_result_error(context, error.what(), -1);
  }
}

QString reasonFor(const SQLite::Exception& error) {
  // The low byte of an extended code is its primary code: 266, a failed read, becomes 10, which is
  // SQLITE_IOERR.
  switch (error.getErrorCode() & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "il file è in uso da un altro utente";
    case SQLITE_NOTADB:
      return "il file non è un archivio di Vobrant";
    case SQLITE_CORRUPT:
      return "il file è danneggiato";
    case SQLITE_FULL:
      return "il disco è pieno";
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return "manca il permesso di scrittura";
    case SQLITE_CANTOPEN:
      return "il file non si può aprire";
    case SQLITE_IOERR:
      return "errore di lettura o scrittura sul disco";
    default:
      return QString("contenuto inatteso (%1)").arg(error.what());
  }
}

// Callers deal with texts first; a QString here would make the last std::get throw.
double storedNumber(const Value& value) {
  if (const auto* figure = std::get_if<double>(&value))
    return *figure;
  if (const auto* day = std::get_if<QDate>(&value))
    return digitsOf(*day);
  return std::get<bool>(value) ? 1 : 0;
}

Value valueOf(sqlite3_stmt* statement, int column, FieldType type) {
  switch (type) {
    case FieldType::number:
      return sqlite3_column_double(statement, column);
    case FieldType::date:
      return dateOf(sqlite3_column_int(statement, column));
    case FieldType::logical:
      return sqlite3_column_int(statement, column) != 0;
    case FieldType::text:
      break;
  }
  // The text is asked for before its size, since fetching it may convert the column to UTF-8 and
  // the size must be that of the converted bytes. A NULL column gives an empty text.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return QString::fromUtf8(text ? text : "", sqlite3_column_bytes(statement, column));
}

void readInto(Value& value, sqlite3_stmt* statement, int column, FieldType type) {
  if (type != FieldType::text) {
    value = valueOf(statement, column, type);
    return;
  }
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  const std::string_view bytes(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, column)));
  // The value must already hold a text, as it does in a record made for the same columns.
  auto& characters = std::get<QString>(value);
  // In pure ASCII each byte is one character, so the bytes are widened straight into the string's
  // present buffer. Other texts are decoded into a new string.
  if (std::ranges::all_of(bytes, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
    characters.resize(std::ssize(bytes));
    std::ranges::transform(bytes, characters.data(), [](char byte) { return QChar(QLatin1Char(byte)); });
  } else {
    characters = QString::fromUtf8(bytes.data(), std::ssize(bytes));
  }
}

void bind(sqlite3_stmt* statement, int place, const Value& value) {
  const int outcome = [&] {
    if (const auto* text = std::get_if<QString>(&value)) {
      const QByteArray utf8 = text->toUtf8();
      // The UTF-8 bytes die when this lambda returns, so SQLite is told to take its own copy.
      return sqlite3_bind_text(statement, place, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    }
    return sqlite3_bind_double(statement, place, storedNumber(value));
  }();
  if (outcome != SQLITE_OK)
    throw SQLite::Exception(sqlite3_db_handle(statement), outcome);
}

}  // namespace

// Without SQLite's mutex the connection must not be used by two threads at the same time. The
// patience is how long SQLite waits for a lock before it reports the file as busy.
Connection::Connection(QString path, int openFlags, std::chrono::milliseconds patience)
    : m_path(std::move(path)),
      m_handle(m_path.toStdString(), openFlags | SQLITE_OPEN_NOMUTEX, static_cast<int>(patience.count())) {
  // Otherwise a column that the table lacks would silently read as its own name.
  sqlite3_db_config(m_handle.getHandle(), SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(m_handle.getHandle(), SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  // Some builds of SQLite would write zeros over every page of a removed list.
  m_handle.exec("PRAGMA secure_delete = FAST");
  // The function is declared deterministic, which SQLite demands of functions used in an index.
  m_handle.createFunction(sql::numberFunction, 1, true, nullptr, numberInFunction);
}

SQLite::Statement Connection::prepare(const sql::Command& command) {
  SQLite::Statement statement(m_handle, command.text.toStdString());
  bindValues(statement, command.parameters);
  return statement;
}

void Connection::execute(const sql::Command& command, std::vector<Computation>& computations) {
  m_handle.createFunction(sql::computedFunction, 2, false, computations.data(), computedFunction);
  // SQLite keeps the bare pointer to the caller's vector, so the function is removed on every way
  // out, errors included. By then the inner execute has destroyed its statement, and SQLite
  // refuses to change a function while statements run.
  const auto forget = qScopeGuard(
      [this] { sqlite3_create_function(m_handle.getHandle(), sql::computedFunction, 2, SQLITE_UTF8, {}, {}, {}, {}); });
  execute(command);
}

Failure Connection::failureOf(const QString& path, const SQLite::Exception& error) {
  return Failure(QString("Impossibile usare %1: %2").arg(QDir::toNativeSeparators(path), reasonFor(error)));
}

void bindValues(SQLite::Statement& statement, const std::vector<Value>& values) {
  int place = 0;
  for (const Value& value : values) {
    if (const auto* text = std::get_if<QString>(&value))
      statement.bind(++place, text->toStdString());
    else
      statement.bind(++place, storedNumber(value));
  }
}

Inserter::Inserter(Connection& connection, const Layout& table) : m_texts(table.fields().size()) {
  sqlite3* handle = connection.handle().getHandle();
  // After a failed prepare the statement is null, so nothing is left to finalize although the
  // destructor will not run.
  if (sqlite3_prepare_v2(handle, qUtf8Printable(sql::insert(table)), -1, &m_statement, nullptr) != SQLITE_OK)
    throw SQLite::Exception(handle);
}

Inserter::~Inserter() {
  sqlite3_finalize(m_statement);
}

void Inserter::insert(const Record& row) {
  // The buffers and the parameters are both counted by the table's fields, so a row of another
  // width would run past them.
  if (row.values().size() != m_texts.size())
    throw SQLite::Exception("row of another table", SQLITE_RANGE);
  QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
  int place = 0;
  for (const Value& value : row.values()) {
    // After the increment `place` is the one-based parameter number: field 0 uses buffer 0 and
    // parameter 1.
    std::vector<char>& utf8 = m_texts[static_cast<size_t>(place++)];
    if (const auto* text = std::get_if<QString>(&value)) {
      // Buffers grow and never shrink, so after the longest texts have passed no more memory is
      // needed. The extra byte guarantees a buffer even for an empty text, because a null pointer
      // would be bound as NULL.
      utf8.resize(std::max(utf8.size(), static_cast<size_t>(encoder.requiredSpace(text->size())) + 1));
      const auto size = encoder.appendToBuffer(utf8.data(), *text) - utf8.data();
      // SQLite reads the buffer during the step below, so it has to stay unchanged until then.
      // That is why each field has its own.
      sqlite3_bind_text(m_statement, place, utf8.data(), static_cast<int>(size), SQLITE_STATIC);
    } else {
      sqlite3_bind_double(m_statement, place, storedNumber(value));
    }
  }
  sqlite3_step(m_statement);
  // The reset returns the error of the step before it, so one check covers both. It also readies
  // the statement for the next row's bindings.
  if (sqlite3_reset(m_statement) != SQLITE_OK)
    throw SQLite::Exception(sqlite3_db_handle(m_statement));
}

void Reader::Finalize::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

Reader::Reader(Connection& connection, const sql::Command& command, Layout columns) : m_columns(std::move(columns)) {
  sqlite3* handle = connection.handle().getHandle();
  sqlite3_stmt* statement = nullptr;
  const int outcome = sqlite3_prepare_v2(handle, qUtf8Printable(command.text), -1, &statement, nullptr);
  // Ownership is taken before the check and the bindings, so the statement is finalized if either
  // throws.
  m_statement.reset(statement);
  if (outcome != SQLITE_OK)
    throw SQLite::Exception(handle, outcome);
  int place = 0;
  for (const Value& value : command.parameters)
    bind(statement, ++place, value);
}

bool Reader::step() {
  const int outcome = sqlite3_step(m_statement.get());
  if (outcome == SQLITE_ROW)
    return true;
  if (outcome == SQLITE_DONE)
    return false;
  throw SQLite::Exception(sqlite3_db_handle(m_statement.get()), outcome);
}

void Reader::restart(RowId id) {
  // SQLite refuses new bindings on a statement that is still under way, so the reset comes first.
  sqlite3_reset(m_statement.get());
  if (const int outcome = sqlite3_bind_int64(m_statement.get(), 1, id); outcome != SQLITE_OK)
    throw SQLite::Exception(sqlite3_db_handle(m_statement.get()), outcome);
}

RowId Reader::id() const {
  return sqlite3_column_int64(m_statement.get(), 0);
}

// The record must be laid out like the reader's columns, because values are replaced by position.
// Column 0 of the result is the row id, so field 0 is read from column 1.
void Reader::read(Record& row) const {
  row.m_id = id();
  int column = 0;
  for (const Field& field : m_columns.fields()) {
    readInto(row.m_values[static_cast<size_t>(column)], m_statement.get(), column + 1, field.type);
    ++column;
  }
}

Record Reader::record() const {
  std::vector<Value> values;
  values.reserve(m_columns.fields().size());
  int column = 0;
  for (const Field& field : m_columns.fields())
    values.push_back(valueOf(m_statement.get(), ++column, field.type));
  return {m_columns, id(), std::move(values)};
}

}  // namespace vobrant
