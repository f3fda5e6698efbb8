#include "store/fixed_width.h"

#include "base/failure.h"
#include "base/numbers.h"
#include "base/windows_1252.h"

#include <algorithm>
#include <cmath>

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
  return dateOf(digits);
}

// Nearly every number comes right-aligned and with all its decimals. That form is read without branching on its
// characters, in a third of the time that parseNumber takes. Gives the digits, signed, as one whole number.
bool readUsualNumber(QByteArrayView bytes, const Field& field, std::int64_t& digits) {
  if (bytes.size() != field.width || bytes.size() > std::numeric_limits<double>::digits10)
    return false;
  const qsizetype point = field.decimals > 0 ? field.width - field.decimals - 1 : -1;
  bool isUsual = true, isDigit = false, hasBegun = false, isNegative = false;
  digits = 0;
  for (qsizetype place = 0; place < field.width; ++place) {
    const char byte = bytes[place];
    if (place == point) {
      isUsual &= byte == '.';
    } else {
      const bool isBlank = byte == ' ', isMinus = byte == '-';
      isDigit = static_cast<unsigned char>(byte - '0') < 10;
      isUsual &= isDigit | ((isBlank | isMinus) & !hasBegun);
      isNegative |= isMinus;
      digits = digits * 10 + isDigit * (byte - '0');
    }
    hasBegun |= byte != ' ';
  }
  digits *= 1 - 2 * isNegative;
  return isUsual & isDigit;
}

// Gives `value` what the bytes stand for. Otherwise says what they should have been.
const char* read(Value& value, const Field& field, QByteArrayView bytes, double scale) {
  if (std::int64_t digits; field.type == FieldType::number && readUsualNumber(bytes, field, digits)) {
    std::get<double>(value) = static_cast<double>(digits) / scale;
    return nullptr;
  }
  const std::string_view text = withoutFilling(bytes);
  switch (field.type) {
    case FieldType::number: {
      const auto figure = text.empty() ? 0 : parseNumber(text);
      std::get<double>(value) = roundTo(figure.value_or(0) * std::pow(10, field.decimals)) / scale;
      return figure ? nullptr : "un numero";
    }
    case FieldType::date:
      std::get<QDate>(value) = dateIn(text);
      return text.empty() || std::get<QDate>(value).isValid() ? nullptr : "una data";
    case FieldType::logical:
      std::get<bool>(value) = text == "T";
      return text.empty() || text == "T" || text == "F" ? nullptr : "T o F";
    case FieldType::text:
      break;
  }
  QString& characters = std::get<QString>(value);
  characters.resize(std::ssize(text));
  std::ranges::transform(text, characters.data(), [](char byte) { return fromWindows1252(byte); });
  return nullptr;
}

QByteArray written(const Field& field, const Value& value) {
  if (const auto* figure = std::get_if<double>(&value))
    return plainNumber(*figure, field.decimals).toLatin1().rightJustified(field.width);
  if (const auto* day = std::get_if<QDate>(&value))
    return day->isValid() ? QByteArray::number(digitsOf(*day)).rightJustified(8, '0') : QByteArray();
  if (const auto* flag = std::get_if<bool>(&value))
    return *flag ? "T" : "F";
  return toWindows1252(std::get<QString>(value));
}

}  // namespace

QByteArrayView FixedWidthLine::part(qsizetype start, qsizetype width) const {
  start = std::min(start, bytes.size());
  return {bytes.constData() + start, std::min(width, bytes.size() - start)};
}

LineReader::LineReader(QIODevice& device, const Layout& file)
    : m_device(device), m_fileName(file.name()), m_width(lineWidth(file)), m_block(blockSize, Qt::Uninitialized) {}

std::optional<FixedWidthLine> LineReader::next() {
  auto line = anyLine();
  while (line && !line->hasTextBeyond && withoutFilling(line->bytes).empty())
    line = anyLine();
  return line;
}

bool LineReader::fill() {
  if (m_unread.isEmpty()) {
    const qint64 size = m_device.read(m_block.data(), m_block.size());
    if (size < 0)
      throw Failure(QString("%1, riga %2: errore di lettura").arg(m_fileName).arg(m_lineCount + 1));
    m_unread = QByteArrayView(m_block).first(size);
  }
  return !m_unread.isEmpty();
}

std::optional<FixedWidthLine> LineReader::anyLine() {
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

LineParser::LineParser(Layout file, const Layout& row) : m_file(std::move(file)) {
  qsizetype start = 0;
  for (const Field& field : m_file.fields()) {
    const auto place = row.find(field.name);
    m_steps.push_back({&field, start, place, place ? std::pow(10, row.fields()[*place].decimals) : 1});
    start += field.width;
  }
}

void LineParser::parse(const FixedWidthLine& line, Record& row) const {
  const auto refusal = [&](const Field& field, const QString& reason) {
    return Failure(
        QString("%1, riga %2, campo %3: %4").arg(m_file.name(), QString::number(line.number), field.name, reason));
  };
  if (line.hasTextBeyond)
    throw refusal(m_file.fields().back(), "testo oltre la fine del record");
  for (const auto& [field, start, place, scale] : m_steps) {
    const QByteArrayView bytes = line.part(start, field->width);
    if (!line.isEnded && bytes.size() < field->width)
      throw refusal(*field, "il file è troncato");
    if (const char* expected = place ? read(row.m_values[*place], *field, bytes, scale) : nullptr)
      throw refusal(*field, QString("\"%1\" non è %2").arg(fromWindows1252(bytes).trimmed(), expected));
  }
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
