#pragma once

#include "sample/population.h"
#include "store/record.h"

namespace vobrant::sample {

using Names = std::initializer_list<const char*>;

/// The fields that say what a trait's index rests on; a trait has some of them.
struct ProofFields {
  const char* reliability = nullptr;
  const char* herds = nullptr;
  const char* daughters = nullptr;
  const char* origin = nullptr;
  const char* date = nullptr;
};

/// A bull's line of a release while it is being filled in.
class Entry {
public:
  Entry(const Layout& layout, const Animal& bull) : m_record(layout), m_bull(bull) {}

  const Record& record() const { return m_record; }
  const Animal& bull() const { return m_bull; }
  const Luck& luck() const { return m_bull.luck(); }

  double operator[](const char* field) const { return m_record.number(field); }
  void set(const char* field, Value value) { m_record.set(field, std::move(value)); }

  /// Into a number field, or written right-aligned into a text field.
  void setFigure(const char* field, double figure, int decimals = 0);
  void setBetween(const char* field, double low, double high) { set(field, luck().between(field, low, high)); }
  void setOneOf(const char* field, Names options) { set(field, luck().pick(field, options)); }

  /// The bull's merit for the traits of these fields, in standard deviations or on base 100.
  void setDeviations(Names fields, std::string_view family = {}, double share = 0);
  void setBase100(Names fields, double deviation, std::string_view family = {}, double share = 0);

  /// A proof that rests on this share of the bull's daughters.
  void setProof(const ProofFields& fields, double share);

private:
  Record m_record;
  Animal m_bull;
};

}  // namespace vobrant::sample
