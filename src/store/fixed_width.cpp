#include "store/fixed_width.h"

#include "base/failure.h"
#include "base/numbers.h"
#include "base/windows_1252.h"

#include <algorithm>

namespace vobrant {
namespace {

constexpr qsizetype blockSize = 64 * 1024;
constexpr char endOfFileMark = '\x1a';

qsizetype lineWidth(const Layout& layout) {
  qsizetype width = 0;
  for (const Field& field : layout.fields())
    width += field.width;
  return width;
}

std::string_view withoutFilling(QByteArrayView bytes) {
  const std::string_view text(bytes.data(), static_cast<size_t>(bytes.size()));
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

QDate dateIn(std::string_view text) {
  if (text.size() != 8 || !std::ranges::all_of(text, [](char digit) { return digit >= '0' && digit <= '9'; }))
    return {};
  int digits = 0;
  for (char digit : text)
    digits = digits * 10 + (digit - '0');
  return {digits / 10000, digits / 100 % 100, digits % 100};
}

bool hasMoreDecimals(std::string_view number, int decimals) {
  return number.end() - std::ranges::find(number, '.') > decimals + 1;
}

// Adds the value that the text stands for. Otherwise says what it should have been.
const char* addValue(std::vector<Value>& values, const Field& field, std::string_view text) {
  if (text.empty()) {
    values.push_back(blankValue(field.type));
    return nullptr;
  }
  switch (field.type) {
    case FieldType::number: {
      const auto figure = parseNumber(text);
      if (!figure)
        return "un numero";
      values.emplace_back(hasMoreDecimals(text, field.decimals) ? roundTo(*figure, field.decimals) : *figure);
      break;
    }
    case FieldType::date: {
      const QDate day = dateIn(text);
      if (!day.isValid())
        return "una data";
      values.emplace_back(day);
      break;
    }
    case FieldType::logical:
      if (text != "T" && text != "F")
        return "T o F";
      values.emplace_back(text == "T");
      break;
    case FieldType::text:
      values.emplace_back(fromWindows1252(QByteArrayView(text.data(), std::ssize(text))));
      break;
  }
  return nullptr;
}

QByteArray written(const Field& field, const Value& value) {
  if (const auto* figure = std::get_if<double>(&value))
    return plainNumber(*figure, field.decimals).toLatin1().rightJustified(field.width);
  if (const auto* day = std::get_if<QDate>(&value))
    return day->isValid()
               ? QByteArray::number(day->year() * 10000 + day->month() * 100 + day->day()).rightJustified(8, '0')
               : QByteArray();
  if (const auto* flag = std::get_if<bool>(&value))
    return *flag ? "T" : "F";
  return toWindows1252(std::get<QString>(value));
}

}  // namespace

QByteArrayView FixedWidthLine::part(qsizetype start, qsizetype width) const {
  start = std::min(start, bytes.size());
  return {bytes.constData() + start, std::min(width, bytes.size() - start)};
}

Record parseLine(const FixedWidthLine& line, const Layout& layout) {
  const auto refusal = [&](const Field& field, const QString& reason) {
    return Failure(
        QString("%1, riga %2, campo %3: %4").arg(layout.name(), QString::number(line.number), field.name, reason));
  };
  const Fields& fields = layout.fields();
  if (line.hasTextBeyond)
    throw refusal(fields.back(), "testo oltre la fine del record");
  std::vector<Value> values;
  values.reserve(fields.size());
  qsizetype start = 0;
  for (const Field& field : fields) {
    const QByteArrayView bytes = line.part(start, field.width);
    if (!line.isEnded && bytes.size() < field.width)
      throw refusal(field, "il file è troncato");
    if (const char* expected = addValue(values, field, withoutFilling(bytes)))
      throw refusal(field, QString("\"%1\" non è %2").arg(fromWindows1252(bytes).trimmed(), expected));
    start += field.width;
  }
  return {layout, 0, std::move(values)};
}

FixedWidthReader::FixedWidthReader(QIODevice& device, Layout layout)
    : m_device(device),
      m_layout(std::move(layout)),
      m_width(lineWidth(m_layout)),
      m_block(blockSize, Qt::Uninitialized) {}

std::optional<Record> FixedWidthReader::next() {
  const auto line = nextLine();
  return line ? std::optional(parseLine(*line, m_layout)) : std::nullopt;
}

std::optional<FixedWidthLine> FixedWidthReader::nextLine() {
  auto line = anyLine();
  while (line && !line->hasTextBeyond && withoutFilling(line->bytes).empty())
    line = anyLine();
  return line;
}

bool FixedWidthReader::fill() {
  if (m_unread.isEmpty()) {
    const qint64 size = m_device.read(m_block.data(), m_block.size());
    if (size < 0)
      throw Failure(QString("%1, riga %2: errore di lettura").arg(m_layout.name()).arg(m_lineCount + 1));
    m_unread = QByteArrayView(m_block).first(size);
  }
  return !m_unread.isEmpty();
}

std::optional<FixedWidthLine> FixedWidthReader::anyLine() {
  if (!fill())
    return std::nullopt;
  FixedWidthLine line{.isEnded = false};
  while (!line.isEnded && fill()) {
    const qsizetype end = m_unread.indexOf('\n');
    line.isEnded = end >= 0;
    line.bytes += line.isEnded ? m_unread.first(end) : m_unread;
    m_unread = m_unread.sliced(line.isEnded ? end + 1 : m_unread.size());
    // However long the line is, only its record and the two marks that may end it are kept.
    if (const qsizetype surplus = line.bytes.size() - m_width - 2; surplus > 0) {
      line.hasTextBeyond |= !withoutFilling(line.part(m_width, surplus)).empty();
      line.bytes.remove(m_width, surplus);
    }
  }
  if (!line.isEnded && line.bytes.endsWith(endOfFileMark))
    line.bytes.chop(1);
  if (line.bytes.endsWith('\r'))
    line.bytes.chop(1);
  line.hasTextBeyond |= !withoutFilling(line.part(m_width, 2)).empty();
  line.bytes.truncate(m_width);
  line.number = ++m_lineCount;
  return line;
}

QByteArray fixedWidthLine(const Record& record) {
  QByteArray line;
  auto value = record.values().begin();
  for (const Field& field : record.layout().fields()) {
    const QByteArray bytes = written(field, *value++);
    if (bytes.size() > field.width) {
      throw Failure(QString("%1, campo %2: \"%3\" è troppo lungo")
                        .arg(record.layout().name(), field.name, fromWindows1252(bytes)));
    }
    line.append(bytes).append(field.width - bytes.size(), ' ');
  }
  return line.append("\r\n");
}

}  // namespace vobrant
