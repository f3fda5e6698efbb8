/*
 * Computes the values that the Frisona report layouts read beyond the labels and figures of the
 * card. The three prepare functions receive a map that is already partly filled, run
 * `addCommonValues` first and then add what their own layout needs. Order matters, because several
 * values are built from entries written earlier in the same map. The functions that return texts,
 * contributions or the centre change no shared state, so another breed's card can use them too.
 */
#include "cards/frisona/report_values.h"

#include "base/fixed_text.h"
#include "base/numbers.h"
#include "cards/card_report.h"
#include "cards/frisona/contributions.h"
#include "cards/frisona/pages.h"

namespace vobrant::cards::frisona {
namespace {

// The list under `altro` and the bars are filled in one loop, so position n in both belongs to the
// same field. Reordering the fields moves both together.
ReportValues functionalBars(const Bull& bull) {
  QVariantList indices;
  std::vector<BarStrings> bars;
  for (const char* field : {"ind_dp", "fpf_ig", "ind_mu", "ind_cs", "long", "ff_ig"}) {
    indices << bull.number(field);
    bars.push_back(functionalStrings(bull.number(field)));
  }
  ReportValues values = barValues("cAltro", bars);
  values["altro"] = indices;
  return values;
}

void addCommonValues(ReportValues& values, const Bull& bull, int productionLabels) {
  // `reportTexts` has to come before `statusLine`, which reads the `cAtt` and `cSeme` that it
  // writes. `Text13` and `ancestors` are not written here and must already be in the map.
  values.insert(reportTexts(bull, label, productionLabels));
  values.insert(functionalBars(bull));
  values["status"] = statusLine(values, bull);
  // The map is const, so looking up a relative who is not in it yields an empty value and adds no
  // entry.
  const ReportValues ancestors = values["ancestors"].toMap();
  for (const Kin& kin : allKin) {
    if (!kin.isCow())
      values[QString("c") + kin.nameField] = ancestors[kin.reportName].toMap().value("name");
  }
}

}  // namespace

// Any state other than "A", an empty one included, gives the wording of `a2`.
QString activityWord(const Bull& bull) {
  return label(bull.text("attivo") == "A" ? "a1" : "a2").text(bull.texts());
}

// An empty genomic code is padded to one blank, so the chip keeps its column: an empty code and
// chip "X" give two blanks and "X". With both empty, nothing is left after the trim.
QString genomicText(const Bull& bull) {
  return withoutTrailingBlanks(bull.text("genomica").leftJustified(1) + ' ' + bull.text("cat_ge"));
}

QString activityText(const Bull& bull) {
  const QString word = activityWord(bull);
  return word.isEmpty() ? QString() : withoutTrailingBlanks(word + ' ' + genomicText(bull));
}

// The qualified call is needed, as the plain name would find this function instead of the one in
// `cards`.
QString statusLine(const ReportValues& values, const Bull& bull) {
  return cards::statusLine(
      {values["Text13"].toString(), values["cAtt"].toString(), genomicText(bull), values["cSeme"].toString()});
}

// Reads the catalogue anew on each call and returns a copy of the first row whose field name
// starts with `centro_fa`, or nothing if no row does.
std::optional<CatalogueRow> centreRow(const Bull& bull) {
  for (const CatalogueRow& row : readCatalogue(bull.database(), breedOf(bull.sources.list))) {
    if (row.campo().startsWith("centro_fa"))
      return row;
  }
  return std::nullopt;
}

ReportValues reportTexts(const Bull& bull, KeyFamily semenKeys, int productionLabels) {
  const Dictionary& texts = bull.texts();
  // Labels 18 to 20 go to positions 17 to 19, so `productionLabels` must be at least 20. With 22,
  // the last two stay unfilled.
  QStringList etiprod = unfilledLabels(productionLabels);
  for (const int number : {18, 19, 20})
    etiprod[number - 1] = label('o', number, unfilledLabel()).text(texts);
  const auto centre = centreRow(bull);
  ReportValues values{
      {"cstandard", label("s01").text(texts)},
      {"datacalcolo", properCase(label("s02").text(texts))},
      {"datastampa", properCase(label("s03").text(texts))},
      {"ccentro", centre ? centre->name(texts.language()) : QString()},
      {"cAtt", activityWord(bull)},
      {"cSeme", semenText(semenKeys).show(bull).text},
      {"etige", textRun(texts, label, 'g', 8)},
      {"etiprod", etiprod},
  };
  values.insert(reportHeadings(texts, label));
  return values;
}

ReportValues contributionTexts(const Dictionary& texts) {
  return {{"ccontributi", label("p04").worded(pageName).text(texts).toUpper()},
          {"eticon", textRun(texts, label, 'c', contributionLabelCount, unfilledLabel())}};
}

// Writes the parts of each trait by group but not the residual, which `prepareFrisonani` adds
// itself.
ReportValues productionContributions(const Bull& bull) {
  ReportValues values{{"contributionLabels", textRun(bull.texts(), label, 'c', 16)}};
  for (const InheritedTrait& trait : productionTraits) {
    const Contributions parts = contributionsTo(trait, bull.record);
    for (size_t group = 0; group < parts.ofGroups.size(); ++group)
      values[trait.contributionName(group)] = bull.formats().grouped(parts.ofGroups[group]);
  }
  return values;
}

// Both paths return two strings, and `prepareFrisonape` relies on that when it reads positions 0
// and 1.
QStringList damLines(const Bull& bull, const QString& codeField) {
  const auto cow = findCow(bull, bull.text(codeField));
  if (!cow)
    return {"Pft", "Lat"};
  // Pads on the left to a fixed width so that the two dams' lines align: a rank of 7 in width 2
  // gives "Rk 7" with its heading. A longer number is not cut and pushes the rest to the right.
  const auto column = [&](const char* field, int width, int decimals = 0) {
    return plainNumber(cow->number(field), decimals).rightJustified(width);
  };
  const QString milk = label("o08", "Latte").text(bull.texts());
  const QString protein = bull.texts().text("frprg13", "Pr Kg");
  const QString lactation = label("g09", "LATTAZIONE").text(bull.texts()).left(3);
  const QStringList indices{"Pft" + column("ilqm", 5),
                            "Rk" + column("rank", 2),
                            milk + column("latte", 5),
                            protein + column("kg_prt", 3),
                            "ICM",
                            column("icm", 5, 2)};
  const QStringList yields{lactation,
                           column("nl", 2),
                           cow->text("eta_parto"),
                           column("kg_latte", 6),
                           column("per_gra", 5, 2),
                           column("per_pro", 5, 2),
                           "Val." + column("punti", 2),
                           cow->text("am")};
  return {indices.join(u' '), yields.join(u' ')};
}

void prepareFrisonape(ReportValues& values, const Bull& bull) {
  addCommonValues(values, bull, 22);
  values["cfiglie_e"] = values.value("og61");
  for (const auto& [stem, relative] : {std::pair{"datimadre", Relative::dam}, {"datinonna", Relative::damDam}}) {
    const QStringList lines = damLines(bull, kinOf(relative).codeField);
    values[QString(stem) + '1'] = lines[0];
    values[QString(stem) + '2'] = lines[1];
  }
}

// Builds on the pedigree layout's values and adds to them. `tday` gets fourteen labels and, as the
// fifteenth, `og70`, the name to which the production page lends its label `o80`.
void prepareFrisonapr(ReportValues& values, const Bull& bull) {
  prepareFrisonape(values, bull);
  const Dictionary& texts = bull.texts();
  values.insert(contributionTexts(texts));
  values["tday"] = textRun(texts, label, 'd', 14) << values["og70"].toString();
  values["italianProof"] = hasItalianProof(bull);
}

// Uses `og57` where the other two layouts use `og61`, and asks for 20 labels, the fewest that
// `reportTexts` can fill.
void prepareFrisonani(ReportValues& values, const Bull& bull) {
  addCommonValues(values, bull, 20);
  values["cfiglie_e"] = values.value("og57");
  values.insert(productionContributions(bull));
  for (const InheritedTrait& trait : productionTraits)
    values[trait.residualName()] = bull.formats().grouped(contributionsTo(trait, bull.record).residual);
}

}  // namespace vobrant::cards::frisona
