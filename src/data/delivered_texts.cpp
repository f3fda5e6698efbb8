#include "data/delivered_texts.h"

#include "base/failure.h"
#include "base/language.h"
#include "base/numbers.h"
#include "base/windows_1252.h"
#include "data/dictionary.h"

#include <QDir>
#include <QFile>

#include <map>

namespace vobrant {
namespace {

constexpr auto textsFolder = ":/assets/texts/";

// The rows of a file: cells parted by "|". Blank lines and those that begin with "#" say nothing.
QList<QStringList> readCells(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    throw Failure("Impossibile leggere " + path);
  QList<QStringList> rows;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
    if (line.trimmed().isEmpty() || line.startsWith(u'#'))
      continue;
    QStringList cells = line.split(u'|');
    for (QString& cell : cells)
      cell = cell.trimmed();
    rows << cells;
  }
  return rows;
}

void fill(Record& record, const QStringList& fields, const QStringList& cells, const QString& path) {
  if (cells.size() > fields.size())
    throw Failure(QString("%1: troppe colonne in \"%2\"").arg(path, cells.join(u'|')));
  for (qsizetype place = 0; place < cells.size(); ++place) {
    const Field& field = record.layout().field(fields[place]);
    const QString& cell = cells[place];
    if (cell.size() > field.width || fromWindows1252(toWindows1252(cell)) != cell)
      throw Failure(QString("%1: \"%2\" non sta nel campo %3").arg(path, cell, field.name));
    record.set(field.name, field.type == FieldType::number ? Value(numberIn(cell)) : Value(cell));
  }
}

// The first row names the fields.
std::vector<Record> readTable(const Layout& table, const QString& path) {
  QList<QStringList> rows = readCells(path);
  const QStringList fields = rows.takeFirst();
  std::vector<Record> records;
  for (const QStringList& cells : rows)
    fill(records.emplace_back(table), fields, cells, path);
  return records;
}

// The rows of a family's file. "@diz_fr/frpr_dati | t23 | t42 | t21" stands for that family's rows t23 to t42, with
// their tooltips, numbered anew from t21; without the last cell they keep their labels.
QList<QStringList> readFamily(const QString& path) {
  QList<QStringList> rows;
  for (const QStringList& row : readCells(path)) {
    if (!row.front().startsWith(u'@')) {
      rows << row;
      continue;
    }
    const QString first = row.value(1);
    const int shift = row.value(3, first).mid(1).toInt() - first.mid(1).toInt();
    for (QStringList lent : readFamily(textsFolder + row.front().mid(1) + ".txt")) {
      const QString label = lent.front().section(u'.', 0, 0);
      if (label < first || label > row.value(2))
        continue;
      if (shift != 0)
        lent.front().replace(label, numberedKey(label.left(1), label.mid(1).toInt() + shift));
      rows << lent;
    }
  }
  return rows;
}

// One file for each family. A row is a label and its five texts, or "<label>.tip" and its five tooltips. A later row
// takes the place of an earlier one.
std::vector<Record> readDictionary(const Layout& table, const QDir& folder) {
  std::vector<Record> records;
  for (const QFileInfo& file : folder.entryInfoList(QDir::Files, QDir::Name)) {
    std::map<QString, Record> family;
    for (QStringList cells : readFamily(file.filePath())) {
      const bool isTip = cells.front().endsWith(".tip");
      const QString label = cells.takeFirst().remove(".tip");
      QStringList fields{"form", "label"};
      for (Language language : allLanguages)
        fields << columnOf(language) + (isTip ? "tip" : "");
      fill(family.try_emplace(label, table).first->second, fields, QStringList{file.baseName(), label} + cells,
           file.filePath());
    }
    for (auto& [label, record] : family)
      records.push_back(std::move(record));
  }
  return records;
}

}  // namespace

std::vector<Record> deliveredRows(const Layout& table) {
  const QString path = textsFolder + table.name();
  if (QFileInfo(path).isDir())
    return readDictionary(table, path);
  return QFile::exists(path + ".txt") ? readTable(table, path + ".txt") : std::vector<Record>{};
}

}  // namespace vobrant
