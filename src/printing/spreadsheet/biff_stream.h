#pragma once

#include <QByteArray>
#include <QtEndian>

#include <bit>
#include <concepts>

namespace vobrant {

/// A run of BIFF records: each a type, a length and its parts, little-endian and without padding.
class BiffStream {
public:
  /// The C++ type of each part gives its size in the record.
  template <typename... Parts>
  void record(quint16 type, const Parts&... parts) {
    put(type);
    put(quint16((sizeOf(parts) + ... + 0)));
    (put(parts), ...);
  }

  const QByteArray& bytes() const { return m_bytes; }

private:
  static qsizetype sizeOf(const QByteArray& text) { return text.size(); }
  static qsizetype sizeOf(const auto& number) { return sizeof number; }

  void put(const QByteArray& text) { m_bytes.append(text); }
  void put(double number) { put(std::bit_cast<quint64>(number)); }
  void put(std::unsigned_integral auto number) {
    number = qToLittleEndian(number);
    m_bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
  }

  QByteArray m_bytes;
};

}  // namespace vobrant
