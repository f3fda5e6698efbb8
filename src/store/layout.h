#pragma once

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace vobrant {

enum class FieldType { text, number, date, logical };

struct Field {
  QString name;
  FieldType type = FieldType::text;
  int width = 0;  ///< In characters; for a number, sign and point included.
  int decimals = 0;

  bool operator==(const Field&) const = default;
};

using Fields = std::vector<Field>;

Field chars(QString name, int width);
Field number(QString name, int width, int decimals = 0);
Field date(QString name);
Field logical(QString name);
Fields operator+(Fields first, const Fields& second);

/// The form in which a field's value takes part in an order or a comparison.
enum class Reading {
  asStored,
  asNumber,     ///< The number that a text reads as, 0 without one.
  asWholeText,  ///< A number rounded and written right-aligned in five characters.
};

struct SortKey {
  QString field;
  bool isDescending = false;
  Reading reading = Reading::asStored;

  SortKey asNumber() const { return {field, isDescending, Reading::asNumber}; }
  SortKey asWholeText() const { return {field, isDescending, Reading::asWholeText}; }
  bool operator==(const SortKey&) const = default;
};

SortKey ascending(QString field);
SortKey descending(QString field);

/// Rows with equal keys always follow in record order, so the empty order is the record order.
using Order = std::vector<SortKey>;

/// A named order, kept by the store as an index.
struct Tag {
  QString name;
  Order keys;
};

/// The fields and tags of one table or release record. Immutable and cheap to copy. Names match whatever their case.
class Layout {
public:
  Layout(QString name, Fields fields, std::vector<Tag> tags = {});

  const QString& name() const;
  const Fields& fields() const;
  const std::vector<Tag>& tags() const;

  std::optional<size_t> find(const QString& field) const;
  bool has(const QString& field) const { return find(field).has_value(); }

  /// These throw a Failure that names what the layout lacks, so that a name from outside can be handed to them.
  size_t indexOf(const QString& field) const;
  const Field& field(const QString& name) const { return fields()[indexOf(name)]; }
  const Tag& tag(const QString& name) const;

  /// The named fields alone, each once, in the order given.
  Layout only(const QStringList& names) const;

private:
  struct Data;
  std::shared_ptr<const Data> m_data;
};

}  // namespace vobrant
