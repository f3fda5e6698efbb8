// A libFuzzer target for the release reader; scripts/fuzz runs it. The first byte chooses a record, and the rest is
// the file. It must be read or refused, and what was read must come back the same from the lines that we write for it.

#include "base/failure.h"
#include "import/release_layouts.h"
#include "store/fixed_width.h"

#include <QBuffer>

using namespace vobrant;

namespace {

std::vector<Layout> everyRecord() {
  // The short one lets small inputs reach the end of a line that has every type.
  std::vector records{Layout("SHORT.DAT", {chars("c", 2), number("n", 5, 2), date("d"), logical("l")})};
  for (Breed breed : allBreeds) {
    for (ReleaseFile file : releaseFilesOf(breed))
      records.push_back(releaseLayout(breed, file));
  }
  return records;
}

void checkRoundTrip(const LineParser& parser, const Record& record) {
  FixedWidthLine line;
  try {
    line.bytes = fixedWidthLine(record).chopped(2);
  } catch (const Failure&) {
    return;  // "99999" fits a field of five, but not with its two decimals.
  }
  Record again(record.layout());
  parser.parse(line, again);
  if (again.values() != record.values())
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  static const std::vector<Layout> records = everyRecord();
  if (size == 0)
    return 0;
  QByteArray bytes(data + 1, static_cast<qsizetype>(size - 1));
  QBuffer file(&bytes);
  file.open(QIODevice::ReadOnly);
  Record record(records[static_cast<unsigned char>(data[0]) % records.size()]);
  LineReader reader(file, record.layout());
  const LineParser parser(record.layout(), record.layout());
  while (const auto line = reader.next()) {
    try {
      parser.parse(*line, record);
    } catch (const Failure&) {
      continue;
    }
    checkRoundTrip(parser, record);
  }
  return 0;
}
