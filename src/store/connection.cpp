#include "store/connection.h"

#include "base/numbers.h"

#include <QDir>

#include <sqlite3.h>

namespace vobrant {
namespace {

void numberInFunction(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(*arguments));
  sqlite3_result_double(context, leadingNumber(std::string_view(text ? text : "")).value_or(0));
}

QString reasonFor(const SQLite::Exception& error) {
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

Value valueOf(const SQLite::Column& column, FieldType type) {
  switch (type) {
    case FieldType::number:
      return column.getDouble();
    case FieldType::date: {
      const int digits = column.getInt();
      return digits == 0 ? QDate() : QDate(digits / 10000, digits / 100 % 100, digits % 100);
    }
    case FieldType::logical:
      return column.getInt() != 0;
    case FieldType::text:
      break;
  }
  const char* text = column.getText();
  return QString::fromUtf8(text, column.getBytes());
}

}  // namespace

Connection::Connection(QString path, int openFlags, std::chrono::milliseconds patience)
    : m_path(std::move(path)),
      m_handle(m_path.toStdString(), openFlags | SQLITE_OPEN_NOMUTEX, static_cast<int>(patience.count())) {
  // Otherwise a column that the table lacks would silently read as its own name.
  sqlite3_db_config(m_handle.getHandle(), SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(m_handle.getHandle(), SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  // Some builds of SQLite would write zeros over every page of a removed list.
  m_handle.exec("PRAGMA secure_delete = FAST");
  m_handle.createFunction(sql::numberFunction, 1, true, nullptr, numberInFunction);
}

SQLite::Statement Connection::prepare(const sql::Command& command) {
  SQLite::Statement statement(m_handle, command.text.toStdString());
  bindValues(statement, command.parameters);
  return statement;
}

Failure Connection::failureOf(const QString& path, const SQLite::Exception& error) {
  return Failure(QString("Impossibile usare %1: %2").arg(QDir::toNativeSeparators(path), reasonFor(error)));
}

void bindValues(SQLite::Statement& statement, const std::vector<Value>& values) {
  int place = 0;
  for (const Value& value : values) {
    ++place;
    if (const auto* figure = std::get_if<double>(&value))
      statement.bind(place, *figure);
    else if (const auto* text = std::get_if<QString>(&value))
      statement.bind(place, text->toStdString());
    else if (const auto* day = std::get_if<QDate>(&value))
      statement.bind(place, day->isValid() ? day->year() * 10000 + day->month() * 100 + day->day() : 0);
    else
      statement.bind(place, std::get<bool>(value) ? 1 : 0);
  }
}

Record readRecord(SQLite::Statement& statement, const Layout& layout) {
  std::vector<Value> values;
  values.reserve(layout.fields().size());
  int column = 0;
  for (const Field& field : layout.fields())
    values.push_back(valueOf(statement.getColumn(++column), field.type));
  return {layout, statement.getColumn(0).getInt64(), std::move(values)};
}

}  // namespace vobrant
