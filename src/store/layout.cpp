#include "store/layout.h"

#include "base/failure.h"

#include <QHash>

#include <algorithm>

namespace vobrant {

Field chars(QString name, int width) {
  return {std::move(name), FieldType::text, width};
}

Field number(QString name, int width, int decimals) {
  return {std::move(name), FieldType::number, width, decimals};
}

Field date(QString name) {
  return {std::move(name), FieldType::date, 8};
}

Field logical(QString name) {
  return {std::move(name), FieldType::logical, 1};
}

Fields operator+(Fields first, const Fields& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

SortKey ascending(QString field) {
  return {std::move(field), false};
}

SortKey descending(QString field) {
  return {std::move(field), true};
}

struct Layout::Data {
  QString name;
  Fields fields;
  std::vector<Tag> tags;
  QHash<QString, size_t> places;
};

Layout::Layout(QString name, Fields fields, std::vector<Tag> tags) {
  QHash<QString, size_t> places;
  for (const Field& field : fields) {
    if (places.contains(field.name.toLower()))
      throw Failure(QString("Campo \"%1\" ripetuto in %2").arg(field.name, name));
    places.insert(field.name.toLower(), static_cast<size_t>(places.size()));
  }
  m_data = std::make_shared<const Data>(Data{std::move(name), std::move(fields), std::move(tags), std::move(places)});
}

const QString& Layout::name() const {
  return m_data->name;
}

const Fields& Layout::fields() const {
  return m_data->fields;
}

const std::vector<Tag>& Layout::tags() const {
  return m_data->tags;
}

std::optional<size_t> Layout::find(const QString& field) const {
  auto place = m_data->places.constFind(field);
  if (place == m_data->places.cend())
    place = m_data->places.constFind(field.trimmed().toLower());
  return place == m_data->places.cend() ? std::nullopt : std::optional(*place);
}

size_t Layout::indexOf(const QString& field) const {
  if (const auto place = find(field))
    return *place;
  throw Failure(QString("Il campo \"%1\" non esiste in %2").arg(field.trimmed(), name()));
}

const Tag& Layout::tag(const QString& name) const {
  for (const Tag& tag : tags()) {
    if (tag.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
      return tag;
  }
  throw Failure(QString("L'indice \"%1\" non esiste in %2").arg(name.trimmed(), m_data->name));
}

Layout Layout::only(const QStringList& names) const {
  Fields chosen;
  for (const QString& wanted : names) {
    if (std::find(chosen.begin(), chosen.end(), field(wanted)) == chosen.end())
      chosen.push_back(field(wanted));
  }
  return {name(), std::move(chosen)};
}

}  // namespace vobrant
