/*
 * Fills a bull's record with invented figures. The merit setters go through setFigure, which
 * adapts to the declared type of the field, while setProof derives all its fields from a single
 * count of daughters so that they agree with each other.
 */
#include "sample/entry.h"

#include "base/numbers.h"

#include <algorithm>

namespace vobrant::sample {
namespace {

double reliabilityOf(const Animal& bull, double daughters) {
  // 25 daughters give 30 + 35 = 65. The cap of 99 is reached at 1725.
  if (daughters > 0)
    return std::min(99.0, 30 + 70 * daughters / (daughters + 25));
  // Without daughters, a proven bull comes to between 62 and 74, others to between 30 and 42.
  const double fromGenome = bull.listKind() == ListKind::proven ? 32 : 0;
  return fromGenome + bull.luck().between("reliability", 30, 42);
}

}  // namespace

void Entry::setFigure(const char* field, double figure, int decimals) {
  const size_t place = m_record.layout().indexOf(field);
  const Field& declared = m_record.layout().fields()[place];
  const bool isText = declared.type == FieldType::text;
  m_record.set(place, isText ? Value(plainNumber(figure, decimals).rightJustified(declared.width)) : Value(figure));
}

void Entry::setDeviations(Names fields, std::string_view family, double share) {
  for (const char* field : fields)
    setFigure(field, m_bull.merit(field, family, share), 2);
}

void Entry::setBase100(Names fields, double deviation, std::string_view family, double share) {
  for (const char* field : fields)
    setFigure(field, 100 + deviation * m_bull.merit(field, family, share));
}

void Entry::setProof(const ProofFields& fields, double share) {
  // Rounded before use, so a small share can leave no daughters, and the reliability then follows
  // the rule for bulls without any.
  const double daughters = roundTo(m_bull.daughters() * share);
  const auto setIfKept = [this](const char* field, Value value) {
    if (field)
      set(field, std::move(value));
  };
  setIfKept(fields.reliability, reliabilityOf(m_bull, daughters));
  setIfKept(fields.herds, daughters * luck().between("herds", 0.4, 0.7));
  setIfKept(fields.daughters, daughters);
  setIfKept(fields.origin, m_bull.country());
  setIfKept(fields.date, evaluationDay);
}

}  // namespace vobrant::sample
