#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string_view>

namespace vobrant::sample {

/// The chance in one animal's life. Each question has a name and always gets the same answer, whatever was asked before
/// and on every platform; so an ancestor can be looked at without being stored.
class Luck {
public:
  Luck(std::string_view kind, int number);

  /// From 0 up to but not including `count`.
  int below(std::string_view question, int count) const;
  double between(std::string_view question, double low, double high) const;
  /// Bell-shaped around 0, with a standard deviation of 1.
  double normal(std::string_view question) const;

  const char* pick(std::string_view question, std::initializer_list<const char*> options) const {
    return std::data(options)[below(question, static_cast<int>(options.size()))];
  }

  /// True for exactly one of any `period` animals of consecutive numbers: for rare cases that must not fail to occur.
  bool oneIn(int period, std::string_view question) const { return turn(question, period) == 0; }
  /// From 0 up to but not including `period`, and one more for the animal of the next number.
  int turn(std::string_view question, int period) const;

private:
  std::uint64_t bits(std::string_view question) const;

  int m_number;
  std::uint64_t m_seed;
};

}  // namespace vobrant::sample
