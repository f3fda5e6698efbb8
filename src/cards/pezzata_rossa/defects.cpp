#include "cards/pezzata_rossa/defects.h"

#include "cards/table.h"

namespace vobrant::cards::pezzata_rossa {
namespace {

/// A defect's field is named after its code, and only its last character counts.
bool hasStatus(const Bull& bull, const QString& code, QChar status) {
  return bull.text(code.toLower()).endsWith(status);
}

bool carries(const Bull& bull, const QString& code) {
  return hasStatus(bull, code, u'C');
}

QColor colourOf(const Bull& bull, const QString& code) {
  if (carries(bull, code))
    return pureRed;
  return hasStatus(bull, code, u'F') ? pureGreen : pureWhite;
}

}  // namespace

Facts defectBoxes(const QStringList& codes) {
  Facts boxes;
  for (const QString& code : codes) {
    const auto show = [code](const Bull& bull) { return Shown{.fill = colourOf(bull, code)}; };
    boxes.emplace_back(fixed(code), Figure("defect" + code, show));
  }
  return boxes;
}

QStringList defectCodes() {
  return {"BM", "DW", "F2", "TP", "ZD", "F4", "AR", "B2"};
}

ReportValues defectValues(const Bull& bull) {
  ReportValues values{{"cAtt", "Difetti genetici"}};
  int number = 0;
  for (const QString& code : defectCodes())
    values["tg" + QString::number(++number)] = carries(bull, code) ? code : " ";
  return values;
}

}  // namespace vobrant::cards::pezzata_rossa
