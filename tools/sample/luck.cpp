#include "sample/luck.h"

#include <numbers>

namespace vobrant::sample {
namespace {

std::uint64_t hashOf(std::string_view text) {
  std::uint64_t hash = 0;
  for (char letter : text)
    hash = hash * 131 + static_cast<unsigned char>(letter);
  return hash;
}

// Every bit of the input sways every bit of the result.
std::uint64_t stirred(std::uint64_t bits) {
  for (int round = 0; round < 3; ++round)
    bits = (bits ^ (bits >> 32)) * 0x9e3779b97f4a7c15;
  return bits ^ (bits >> 32);
}

}  // namespace

Luck::Luck(std::string_view kind, int number)
    : m_number(number), m_seed(stirred((hashOf(kind) << 32) + static_cast<std::uint64_t>(number))) {}

std::uint64_t Luck::bits(std::string_view question) const {
  return stirred(m_seed + hashOf(question));
}

int Luck::below(std::string_view question, int count) const {
  return static_cast<int>(bits(question) % static_cast<std::uint64_t>(count));
}

double Luck::between(std::string_view question, double low, double high) const {
  constexpr int steps = 1 << 20;
  return low + (high - low) * below(question, steps) / steps;
}

// The sum of four even draws: a logarithm or a cosine would differ between platforms in its last digit.
double Luck::normal(std::string_view question) const {
  double sum = 0;
  const std::uint64_t draws = bits(question);
  for (int shift : {0, 16, 32, 48})
    sum += static_cast<double>((draws >> shift) & 0xffff) / 0xffff;
  return (sum - 2) * std::numbers::sqrt3;
}

int Luck::turn(std::string_view question, int period) const {
  return static_cast<int>((hashOf(question) % 1009 + static_cast<std::uint64_t>(m_number)) % period);
}

}  // namespace vobrant::sample
