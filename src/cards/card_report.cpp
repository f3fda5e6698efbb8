/*
 * Turns a card and a bull into the named values that a printed layout reads, without opening the
 * card. cardValues walks the card's header and pages with a Gatherer, which visits nested blocks
 * down to single labels and figures. It then lays these over the record's plain fields, and adds
 * the frame and production values and the card's own additions. cardReport repeats this for each
 * record; the remaining functions make texts that a card's own preparation can use.
 */
#include "cards/card_report.h"

#include "cards/production.h"

namespace vobrant::cards {
namespace {

/// Gathers the named labels and figures of a card. Of two with one name, the first counts.
class Gatherer {
public:
  Gatherer(const Bull& bull, bool reportsFallbacks) : m_bull(bull), m_reportsFallbacks(reportsFallbacks) {}

  ReportValues values;

  // One label can give two values: its text as shown under its name, and a reworded one under its
  // report name.
  void add(const Label& label) {
    const QString text = label.text(m_bull.texts());
    put(label.name, text);
    // When fallbacks are not reported and the key is missing, the report name stays free, so a
    // later label may still claim it.
    if (m_reportsFallbacks || m_bull.texts().testo_diz(label.caption.key))
      put(label.reportName, label.reportWording ? label.reportWording(text) : text);
  }
  void add(const Figure& figure) { put(figure.name, figure.show(m_bull).text); }
  void add(const Fact& fact) { addAll(fact.label, fact.figure); }
  void add(const Cell& cell) { addOneOf(cell.content); }
  void add(const Table& table) { addAll(table.title, table.headings, table.rows); }
  void add(const Group& group) { addAll(group.title, group.facts); }
  void add(const Strip& strip) { addAll(strip.title, strip.facts); }
  // Unlike put, this replaces a value already gathered under the same name.
  void add(const Profile& profile) { values.insert(profileValues(profile, m_bull)); }
  void add(const Pedigree& pedigree) {
    add(pedigree.facts);
    values["ancestors"] = pedigreeValues(pedigree, m_bull);
  }
  void add(const Row& row) { add(row.blocks); }
  void add(const Column& column) { add(column.blocks); }
  void add(const Block& block) { addOneOf(block.content); }
  void add(const Page& page) {
    // The tab's caption goes under the page's name, without its access mark. addAll then gathers
    // the same caption as an ordinary label, under the label's own names.
    put(page.name, withoutAccessMark(page.caption.text(m_bull.texts())));
    addAll(page.caption, page.content);
  }
  template <typename Part>
  void add(const std::vector<Part>& parts) {
    for (const Part& part : parts)
      add(part);
  }
  /// Pictures, buttons, bars and notices hold nothing for a report.
  void add(const auto&) {}

  // The fold runs from left to right, so the order of the arguments decides which of two equal
  // names counts.
  void addAll(const auto&... parts) { (add(parts), ...); }

private:
  // A content type without an overload of its own falls to the empty catch-all: a new kind of
  // block adds nothing to the report until it gets one.
  void addOneOf(const auto& content) {
    std::visit([this](const auto& part) { add(part); }, content);
  }
  void put(const QString& name, const QString& text) {
    // An empty text claims its name too, and a later part with text does not replace it.
    if (!name.isEmpty() && !values.contains(name))
      values.insert(name, text);
  }

  const Bull& m_bull;
  bool m_reportsFallbacks;
};

ReportValues frameValues(const Bull& bull) {
  const BreedRecord release = bull.sources.workspace.breedRecord(breedOf(bull.sources.list));
  QStringList title{release.title(), release.period()};
  // Empty parts go before the join, so a release without a period leaves no dangling " - ".
  title.removeAll(QString());
  return {
      {"ling", codeOf(bull.texts().language())},
      {"cTitolo", title.join(" - ")},
      {"today", bull.formats().date(QDate::currentDate())},
      // A report prints no line of two X alone.
      {"line", namesOfDescent(bull).join(QString()).isEmpty() ? QString() : lineOfDescent(bull)},
  };
}

}  // namespace

ReportValues cardValues(const Card& card, const Bull& bull) {
  // The order of the steps is the order of precedence. Gathered values replace plain fields of the
  // same name, frame and production values replace those, and prepareReport comes last because it
  // may read all the others.
  ReportValues values;
  for (const Field& field : bull.record.layout().fields())
    values[field.name] = bull.record.shown(field.name, bull.formats());

  Gatherer gatherer(bull, card.reportsFallbacks);
  gatherer.addAll(card.header.facts, card.header.badges, card.pages);
  values.insert(gatherer.values);
  values.insert(frameValues(bull));
  values.insert(productionValues(bull, card.productionReport));
  if (card.prepareReport)
    card.prepareReport(values, bull);
  return values;
}

Report cardReport(const Card& card, const CardSources& sources, const Pictures& pictures,
                  const std::vector<Record>& records) {
  // The logo depends on the breed alone, so it is fetched once for all the pages.
  const QVariant logo = reportPicture(pictures.icon(logoOf(breedOf(card.list))));
  QList<ReportValues> pages;
  for (const Record& record : records) {
    pages << cardValues(card, Bull::of(sources, record));
    pages.last().insert("logo", logo);
  }
  return Report::cards(ReportLayout::named(card.report), pages);
}

ReportValues reportHeadings(const Dictionary& texts, KeyFamily keys) {
  // A missing caption stays empty and does not become a lone "IGT ".
  const QString production = keys("p02").worded(pageName).text(texts);
  // In Italian "Allevamenti" becomes "All."; another language keeps the first four letters,
  // without a dot.
  const QString herds = keys("o14", "Allevamenti").text(texts);
  return {
      {"cproduzione", production.isEmpty() ? production : "IGT " + properCase(production)},
      {"cmorfologia", keys("p03").worded(pageName).text(texts).toUpper()},
      {"callev", texts.language() == Language::it ? herds.left(3) + '.' : herds.left(4)},
  };
}

QString statusLine(QStringList texts) {
  for (QString& text : texts)
    text = text.trimmed();
  // Trimming comes first, so that a text of blanks counts as absent: " A ", "  ", "B" gives "A ·
  // B".
  texts.removeAll(QString());
  return texts.join(" · ");
}

// The run has one entry for each number, missing keys included, so entry 0 belongs to key 1 and
// positions stay fixed.
QStringList textRun(const Dictionary& texts, KeyFamily keys, char letter, int count, const QString& missing) {
  QStringList run;
  for (int number = 1; number <= count; ++number)
    run << keys(letter, number, missing).text(texts);
  return run;
}

}  // namespace vobrant::cards
