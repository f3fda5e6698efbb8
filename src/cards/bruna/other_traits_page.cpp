/*
 * Lays out the page p5 in two columns, with a table of genetic defects and groups for milkability,
 * longevity, somatic cells and body condition. The kind of list is handed down from
 * otherTraitsPage and decides which facts and masks a group uses. Most of the figures name a field
 * of the record; the defects also work out a text from their code.
 */
#include "cards/bruna/pages.h"

namespace vobrant::cards::bruna {
namespace {

/// A defect's code is built on its letter: "*TW", "(W*)" and "(W)" for Weaver. Any other has nothing to report.
Cells defect(Label name, const char* field, char letter) {
  // The lambda copies the field name and letter because the figure calls it after defect() has
  // returned. The three forms exclude one another, since "(W*)" does not start with "(W)", so
  // their order is free. Characters after the form are ignored.
  const auto status = [=](const Bull& bull) {
    const QString code = bull.record.trimmed(field);
    for (const auto& [form, key] : {std::pair{"*T%1", "tg1"}, {"(%1*)", "tg2"}, {"(%1)", "tg3"}}) {
      if (code.startsWith(QString(form).arg(letter)))
        return label(key).text(bull.texts());
    }
    return QString();
  };
  // The worked-out text has a name of its own, such as wea_status, beside the plain code under
  // wea.
  return {std::move(name), Figure(field).aligned(Qt::AlignHCenter),
          Figure::text(QString(field) + "_status", status).aligned(Qt::AlignLeft)};
}

// The letter is the one used inside the code and need not be the field's first: `sma` is matched
// with M, as in "*TM".
Table geneticDefects() {
  return {.title = label("o24", "TARE GENETICHE"),
          .rows =
              {
                  defect(label("o25", "Weaver"), "wea", 'W'),
                  defect(label("o26", "SMA"), "sma", 'M'),
                  defect(label("o27", "Aracnomelia"), "ara", 'A'),
                  defect(label("o28", "SDM"), "sdm", 'D'),
              },
          .widths = {3, 2, 5}};
}

Figure index(const char* field) {
  return Figure(field, unlessZero()).prominent();
}

Group milkability(ListKind kind) {
  Facts facts{
      {label("o30", "Indice "), index("ind_mu")},
      {label("o31", "Figlie"), "figlie_mu", count},
      {label("o32", "Allevamenti"), "allev_mu", count},
  };
  // Pedigree bulls have no row for the origin of the data. variabili_report fills cOr_dati_mu
  // under the same condition, so the two must change together.
  if (kind != ListKind::pedigree)
    facts.push_back({label("o36", "Or.Dati").reportedAs("cordati", properCase), "odmu", Mask{"!!!!"}});
  return {.title = label("o29", "MUNGIBILITA'").reportedAs("cmungibilita", properCase), .facts = facts};
}

// The space counts too: a text such as "Figlie Eliminate" is cut to the length of "Figlie El".
QString nineLetters(const QString& text) {
  return properCase(text).left(9);
}

Group longevity(ListKind kind) {
  return {.title = label("o33", "LONGEVITA' FUNZIONALE").reportedAs("clongevita", properCase),
          .facts = {
              {label("o30", "Indice ").lentTo(), index("long")},
              {label("o37", "Figlie Eliminate").reportedAs("cfiglie_el", nineLetters), "f_e_lf", countOn(kind)},
              {label("o11", "Att. %").worded(properCase).lentTo(), "at_lf", unlessZero()},
          }};
}

Group somaticCells(ListKind kind) {
  // Outside the proven list the test days get an empty mask, not the unlessZero() that countOn
  // would give.
  const Mask testDays = kind == ListKind::proven ? count : Mask{};
  return {label("o34", "CELLULE SOMATICHE").reportedAs("ccellule", properCase),
          {
              {label("o30", "Indice ").lentTo(), index("ind_cs")},
              {label("o31", "Figlie").lentTo(), "figlie_cs", count},
              {label("o32", "Allevamenti").lentTo(), "allev_cs", count},
              {label("o35", "Controlli n.").reportedAs("ccont", properCase), "test_day", testDays},
          }};
}

Group bodyCondition() {
  return {.title = fixed("BODY CONDITION SCORE (BCS)"), .facts = {{label("o30", "Indice ").lentTo(), index("bcs")}}};
}

}  // namespace

Page otherTraitsPage(ListKind kind) {
  return {"p5", label("p05", kind == ListKind::proven ? "Altro" : "\\<Altro"),
          Row{{
              Column{{geneticDefects(), somaticCells(kind)}},
              Column{{milkability(kind), longevity(kind), bodyCondition()}},
          }}};
}

}  // namespace vobrant::cards::bruna
