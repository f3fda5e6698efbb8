/*
 * Fills a breed's lists from one pass over its bull file. refillLists opens a refill for every
 * destination, one nested in another, and only then lets distributeBulls parse each line, choose
 * the lists by `stato`, complete the record and append it. The second bull file is loaded before
 * that pass and laid over each bull by his code.
 */
#include "import/bull_import.h"

#include "base/failure.h"
#include "base/numbers.h"
#include "base/windows_1252.h"
#include "data/layouts.h"

#include <unordered_map>

namespace vobrant {
namespace {

// The start is the sum of the widths ahead: after fields of 3 and 5 bytes, the next begins at byte
// 8. The name must be one of bullRecordHead(), since the search runs until it meets it.
QString headField(const FixedWidthLine& line, const QString& name) {
  static const Fields head = bullRecordHead();
  qsizetype start = 0;
  auto field = head.begin();
  for (; field->name != name; ++field)
    start += field->width;
  return fromWindows1252(line.part(start, field->width));
}

double indexOn(const FixedWidthLine& line) {
  return numberIn(headField(line, "ilqm"));
}

// The second bull file, by bull code. Its lines are checked at once, but kept as they came, which takes least memory.
class FurtherTraits {
public:
  FurtherTraits(const Release& release, const Layout& list)
      : m_parser(release.parser(ReleaseFile::furtherTraits, list)), m_code(list.indexOf("m_sogg")) {
    Record checked(list);
    release.forEachLine(ReleaseFile::furtherTraits, [&](const FixedWidthLine& line) {
      m_parser.parse(line, checked);
      // The size of m_bytes is this line's start only until the line is appended, so the place
      // must be noted first. When a code comes twice, try_emplace keeps the first line.
      m_places.try_emplace(codeOf(checked), m_bytes.size(), line.bytes.size());
      m_bytes += line.bytes;
    });
  }

  void addTo(Record& bull) const {
    if (const auto found = m_places.find(codeOf(bull)); found != m_places.end()) {
      const auto [start, size] = found->second;
      // fromRawData copies nothing: the line borrows from m_bytes, which no longer changes after
      // the constructor.
      m_parser.parse({QByteArray::fromRawData(m_bytes.data() + start, size)}, bull);
    }
  }

private:
  std::string codeOf(const Record& bull) const { return std::get<QString>(bull.values()[m_code]).toStdString(); }

  LineParser m_parser;
  size_t m_code;
  QByteArray m_bytes;
  std::unordered_map<std::string, std::pair<qsizetype, qsizetype>> m_places;
};

void forEachLineInStoredOrder(const Release& release, const std::function<void(const FixedWidthLine&)>& visit) {
  if (!importProfile(release.breed()).storesByAscendingIndex)
    return release.forEachLine(ReleaseFile::bulls, visit);
  // A multimap, because bulls may share an index; those keep the order of the file among
  // themselves.
  std::multimap<double, FixedWidthLine> byIndex;
  release.forEachLine(ReleaseFile::bulls, [&](const FixedWidthLine& line) { byIndex.emplace(indexOn(line), line); });
  for (const auto& [index, line] : byIndex)
    visit(line);
}

struct OpenList {
  const Destination& destination;
  Database::Visit append;
};

void distributeBulls(const Release& release, const std::vector<OpenList>& lists) {
  const ImportProfile& profile = importProfile(release.breed());
  Record bull(bullLayout(provenListOf(profile.breed)));  // The lists of a breed share their fields.
  Record extras(Layout({}, profile.deliveredOnly));
  const LineParser bullParser = release.parser(ReleaseFile::bulls, bull.layout());
  const LineParser extraParser = release.parser(ReleaseFile::bulls, extras.layout());
  const FurtherTraits furtherTraits(release, bull.layout());

  bool isEmpty = true;
  forEachLineInStoredOrder(release, [&](const FixedWidthLine& line) {
    // Any line counts, even one whose state no list takes.
    isEmpty = false;
    bullParser.parse(line, bull);
    if (!profile.deliveredOnly.empty())
      extraParser.parse(line, extras);
    // Copied before the loop, because `adjust` may rewrite the field: a Frisona bull delivered as
    // NA is led by NA but stored as PP.
    const QString stato = bull.text("stato");
    for (const auto& [destination, append] : lists) {
      if (destination.states.contains(stato)) {
        profile.adjust(bull, destination.list, extras);
        furtherTraits.addTo(bull);
        append(bull);
      }
    }
  });
  if (isEmpty)
    throw Failure(releaseLayout(profile.breed, ReleaseFile::bulls).name() + ": il file non contiene tori");
}

}  // namespace

bool passes(const Release& release, const BreedTest& test) {
  std::optional<FixedWidthLine> witness;
  release.forEachLine(ReleaseFile::bulls, [&](const FixedWidthLine& line) {
    // The strict comparison keeps the earlier of two lines with the same index. A file without
    // lines leaves no witness, and the test fails.
    if (!witness || (test.witness == BreedTest::Witness::lowestIndex && indexOn(line) < indexOn(*witness)))
      witness = line;
  });
  return witness && headField(*witness, "razza") == test.razza;
}

void refillLists(Database& database, const Release& release) {
  const auto& destinations = importProfile(release.breed()).destinations;

  // Each list is opened within the refill of the one before, so that one pass over the file serves them all.
  std::vector<OpenList> lists;
  // For two destinations the calls nest as refill, refill, distributeBulls, so both `append`
  // functions are still usable during the pass. The size of `lists` is also the index of the next
  // destination to open.
  const std::function<void()> openNext = [&] {
    if (lists.size() == destinations.size())
      return distributeBulls(release, lists);
    const Destination& destination = destinations[lists.size()];
    database.refill(bullLayout(destination.list), [&](const Database::Visit& append) {
      lists.push_back({destination, append});
      openNext();
    });
  };
  openNext();
}

}  // namespace vobrant
