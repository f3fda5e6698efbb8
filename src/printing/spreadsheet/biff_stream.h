#pragma once

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <concepts>

namespace vobrant {

/// A run of BIFF records: each a type, a length and its parts, little-endian and without padding.
class BiffStream {
public:
  /// The C++ type of each part gives its size in the record.
  template <typename... Parts>
  void record(quint16 type, const Parts&... parts) {
    const auto length = quint16((sizeOf(parts) + ... + 0));
    const qsizetype start = m_bytes.size();
    m_bytes.resize(start + sizeOf(type) + sizeOf(length) + length);
    [[maybe_unused]] char* end = put(put(m_bytes.data() + start, type), length);
    ((end = put(end, parts)), ...);
  }

  const QByteArray& bytes() const { return m_bytes; }

private:
  static qsizetype sizeOf(const QByteArray& text) { return text.size(); }
  static qsizetype sizeOf(const auto& number) { return sizeof number; }

  static char* put(char* place, const QByteArray& text) { return std::ranges::copy(text, place).out; }
  static char* put(char* place, double number) { return put(place, std::bit_cast<quint64>(number)); }
  static char* put(char* place, std::unsigned_integral auto number) {
    qToLittleEndian(number, place);
    return place + sizeof number;
  }

  QByteArray m_bytes;
};

}  // namespace vobrant
