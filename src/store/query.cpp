#include "store/query.h"

namespace vobrant {

using Kind = Condition::Kind;

Condition operator&&(Condition first, Condition second) {
  if (first.keepsAll())
    return second;
  if (second.keepsAll())
    return first;
  if (first.kind != Kind::allOf)
    return {.kind = Kind::allOf, .parts = {std::move(first), std::move(second)}};
  first.parts.push_back(std::move(second));
  return first;
}

Condition operator||(Condition first, Condition second) {
  return {.kind = Kind::anyOf, .parts = {std::move(first), std::move(second)}};
}

Condition operator!(Condition condition) {
  return {.kind = Kind::negation, .parts = {std::move(condition)}};
}

FieldTest FieldTest::asNumber() const {
  FieldTest numeric = *this;
  numeric.m_reading = Reading::asNumber;
  return numeric;
}

Condition FieldTest::compare(Comparison comparison, Value operand) const {
  return test(Kind::compare, comparison, std::move(operand));
}

Condition FieldTest::isBlank() const {
  return test(Kind::blank, Comparison::equal, {});
}

Condition FieldTest::compareStart(Comparison comparison, const QString& text) const {
  return test(Kind::compareStart, comparison, text);
}

Condition FieldTest::endsWith(const QString& text) const {
  return test(Kind::endsWith, Comparison::equal, text);
}

Condition FieldTest::contains(const QString& text) const {
  return test(Kind::contains, Comparison::equal, text);
}

Condition FieldTest::test(Kind kind, Comparison comparison, Value operand) const {
  return {
      .kind = kind, .field = m_field, .reading = m_reading, .comparison = comparison, .operand = std::move(operand)};
}

}  // namespace vobrant
