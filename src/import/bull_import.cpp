#include "import/bull_import.h"

#include "base/failure.h"
#include "base/numbers.h"
#include "base/windows_1252.h"
#include "data/layouts.h"
#include "import/conversion.h"

#include <QHash>

#include <algorithm>

namespace vobrant {
namespace {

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

// The second bull file, by bull code. Its lines are a tenth the size of their records, so it is they that are kept.
class FurtherTraits {
public:
  explicit FurtherTraits(const Release& release)
      : m_record(releaseLayout(release.breed(), ReleaseFile::furtherTraits)) {
    release.read(ReleaseFile::furtherTraits, [&](FixedWidthReader& reader) {
      while (auto line = reader.nextLine()) {
        const QString code = parseLine(*line, m_record).text("m_sogg");
        if (!m_lines.contains(code))
          m_lines.insert(code, std::move(*line));
      }
    });
  }

  void addTo(Record& bull) const {
    const auto line = m_lines.constFind(bull.text("m_sogg"));
    if (line == m_lines.cend())
      return;
    const Record traits = parseLine(*line, m_record);
    auto value = traits.values().begin();
    for (const Field& field : m_record.fields())
      bull.set(field.name, *value++);
  }

private:
  Layout m_record;
  QHash<QString, FixedWidthLine> m_lines;
};

// Visits the lines of the bull file in the order in which the lists store them.
void forEachLine(const Release& release, const std::function<void(const FixedWidthLine&)>& visit) {
  const bool byIndex = importProfile(release.breed()).storesByAscendingIndex;
  std::multimap<double, FixedWidthLine> waiting;
  release.read(ReleaseFile::bulls, [&](FixedWidthReader& reader) {
    while (const auto line = reader.nextLine()) {
      if (byIndex)
        waiting.emplace(indexOn(*line), *line);
      else
        visit(*line);
    }
  });
  for (const auto& [index, line] : waiting)
    visit(line);
}

struct OpenList {
  const Destination& destination;
  Conversion convert;
  Database::Visit append;
};

void distributeBulls(const Release& release, const Layout& record, const std::vector<OpenList>& lists) {
  const ImportProfile& profile = importProfile(release.breed());
  const FurtherTraits furtherTraits(release);
  bool isEmpty = true;
  forEachLine(release, [&](const FixedWidthLine& line) {
    isEmpty = false;
    const Record delivered = parseLine(line, record);
    const QString stato = delivered.text("stato");
    for (const auto& [destination, convert, append] : lists) {
      if (!destination.states.contains(stato))
        continue;
      Record bull = convert(delivered);
      profile.adjust(bull, destination.list, delivered);
      furtherTraits.addTo(bull);
      append(bull);
    }
  });
  if (isEmpty)
    throw Failure(record.name() + ": il file non contiene tori");
}

}  // namespace

bool passes(const Release& release, const BreedTest& test) {
  std::optional<FixedWidthLine> witness;
  release.read(ReleaseFile::bulls, [&](FixedWidthReader& reader) {
    witness = reader.nextLine();
    if (test.witness == BreedTest::Witness::firstLine)
      return;
    while (auto line = reader.nextLine()) {
      if (indexOn(*line) < indexOn(*witness))
        witness = std::move(line);
    }
  });
  return witness && headField(*witness, "razza") == test.razza;
}

void refillLists(Database& database, const Release& release) {
  const auto& destinations = importProfile(release.breed()).destinations;
  const Layout record = releaseLayout(release.breed(), ReleaseFile::bulls);

  // Each list is opened within the refill of the one before, so that one pass over the file serves them all.
  std::vector<OpenList> lists;
  const std::function<void()> openNext = [&] {
    if (lists.size() == destinations.size())
      return distributeBulls(release, record, lists);
    const Destination& destination = destinations[lists.size()];
    const Layout& table = bullLayout(destination.list);
    database.refill(table, [&](const Database::Visit& append) {
      lists.push_back({destination, Conversion(record, table), append});
      openNext();
    });
  };
  openNext();
}

}  // namespace vobrant
