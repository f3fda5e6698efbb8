#include "store/record.h"

#include "base/failure.h"
#include "base/fixed_text.h"
#include "base/numbers.h"

namespace vobrant {
namespace {

[[noreturn]] void throwWrongType(const QString& field, const Layout& layout) {
  throw Failure(QString("Il campo \"%1\" di %2 è di un altro tipo").arg(field, layout.name()));
}

template <typename T>
const T& valueAs(const Record& record, const QString& field) {
  if (const T* value = std::get_if<T>(&record.value(field)))
    return *value;
  throwWrongType(field, record.layout());
}

}  // namespace

Value blankValue(FieldType type) {
  switch (type) {
    case FieldType::number:
      return 0.0;
    case FieldType::date:
      return QDate();
    case FieldType::logical:
      return false;
    case FieldType::text:
      break;
  }
  return QString();
}

int digitsOf(QDate day) {
  int year = 0, month = 0, dayOfMonth = 0;
  day.getDate(&year, &month, &dayOfMonth);
  return year * 10000 + month * 100 + dayOfMonth;
}

QDate dateOf(int digits) {
  return digits == 0 ? QDate() : QDate(digits / 10000, digits / 100 % 100, digits % 100);
}

Record::Record(Layout layout, const Assignments& assignments) : m_layout(std::move(layout)) {
  m_values.reserve(m_layout.fields().size());
  for (const Field& field : m_layout.fields())
    m_values.push_back(blankValue(field.type));
  for (const auto& [field, value] : assignments)
    set(field, value);
}

Record::Record(Layout layout, RowId id, std::vector<Value> values)
    : m_layout(std::move(layout)), m_id(id), m_values(std::move(values)) {}

QString Record::text(const QString& field) const {
  if (const auto* figure = std::get_if<double>(&value(field)))
    return plainNumber(*figure, m_layout.field(field).decimals);
  return valueAs<QString>(*this, field);
}

double Record::number(const QString& field) const {
  if (const auto* figure = std::get_if<double>(&value(field)))
    return *figure;
  return numberIn(valueAs<QString>(*this, field));
}

QDate Record::date(const QString& field) const {
  return valueAs<QDate>(*this, field);
}

bool Record::flag(const QString& field) const {
  return valueAs<bool>(*this, field);
}

QString Record::shown(const QString& field, const Formats& formats, const Mask& mask) const {
  const Field& declared = m_layout.field(field);
  switch (declared.type) {
    case FieldType::number:
      return mask.format(number(field), formats, declared.decimals);
    case FieldType::date:
      return formats.date(date(field));
    case FieldType::logical:
      return flag(field) ? "T" : "F";
    case FieldType::text:
      break;
  }
  return mask.format(text(field)).trimmed();
}

void Record::set(size_t place, Value value) {
  const Field& field = m_layout.fields()[place];
  if (value.index() != m_values[place].index())
    throwWrongType(field.name, m_layout);
  if (auto* text = std::get_if<QString>(&value))
    *text = withoutTrailingBlanks(text->left(field.width));
  else if (auto* figure = std::get_if<double>(&value))
    *figure = roundTo(*figure, field.decimals);
  m_values[place] = std::move(value);
}

Record Record::as(const Layout& other) const {
  Record copy(other);
  for (size_t place = 0; place < other.fields().size(); ++place) {
    if (const auto own = m_layout.find(other.fields()[place].name))
      copy.set(place, m_values[*own]);
  }
  return copy;
}

}  // namespace vobrant
