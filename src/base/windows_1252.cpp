/*
 * Converts between Windows-1252 bytes and UTF-16, one unit for one byte. Both directions share one
 * table for the codes from 0x80 to 0x9f; the rest keep their value.
 */
#include "base/windows_1252.h"

#include <string_view>

namespace vobrant {
namespace {

// The code page differs from Latin-1 only in these 32 codes; its five unassigned ones stand for themselves.
constexpr size_t firstSpecial = 0x80;
// The position is the code less 0x80, so the order matters: the euro sign at 0 is byte 0x80.
constexpr std::u16string_view specials = u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008dŽ\u008f\u0090‘’“”•–—˜™š›œ\u009džŸ";
static_assert(specials.size() == 32);

bool isSpecial(size_t code) {
  return code >= firstSpecial && code < firstSpecial + specials.size();
}

char byteOf(char16_t character) {
  // Characters U+0080 to U+009F must go through the table: U+0081 is found there, while U+0080 is
  // not and becomes "?".
  if (character <= 0xff && !isSpecial(character))
    return static_cast<char>(character);
  const size_t place = specials.find(character);
  return place == std::u16string_view::npos ? '?' : static_cast<char>(firstSpecial + place);
}

}  // namespace

QChar fromWindows1252(char byte) {
  // A plain char may be signed, and a byte such as 0xe8 would then turn negative.
  const auto code = static_cast<unsigned char>(byte);
  return isSpecial(code) ? specials[code - firstSpecial] : static_cast<char16_t>(code);
}

QString fromWindows1252(QByteArrayView bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* character = text.data();
  for (char byte : bytes)
    *character++ = fromWindows1252(byte);
  return text;
}

QByteArray toWindows1252(QStringView text) {
  QByteArray bytes(text.size(), Qt::Uninitialized);
  char* byte = bytes.data();
  for (QChar character : text)
    *byte++ = byteOf(character.unicode());
  return bytes;
}

}  // namespace vobrant
