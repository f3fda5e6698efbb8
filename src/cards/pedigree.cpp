#include "cards/pedigree.h"

namespace vobrant::cards {
namespace {

QVariantList summaryOf(const std::vector<Facts>& rows, const Bull& cow) {
  QVariantList summary;
  for (const Facts& row : rows) {
    QVariantList figures;
    for (const Fact& fact : row)
      figures << ReportValues{{"label", fact.label.text(cow.texts())}, {"value", fact.figure.show(cow).text}};
    summary << QVariant(figures);
  }
  return summary;
}

QString marked(const QString& name, const QString& genomicCode) {
  return name + " (" + genomicCode.leftJustified(1) + ')';
}

}  // namespace

std::map<Relative, Label> ancestorLabels(KeyFamily keys) {
  return {
      {Relative::sire, keys("g01", "P.")},
      {Relative::sireSire, keys("g02", "P.P.")},
      {Relative::sireDamSire, keys("g03", "P.M.P.")},
      {Relative::damSire, keys("g04", "P.M.")},
      {Relative::damDamSire, keys("g05", "P.M.M.")},
      {Relative::dam, keys("g06", "M.")},
      {Relative::damDam, keys("g07", "M.M.")},
  };
}

std::optional<Record> findCow(const Bull& bull, const QString& code) {
  if (code.isEmpty())
    return std::nullopt;
  return bull.database().first(damLayout(breedOf(bull.sources.list)), where("marca").is(code));
}

std::optional<Record> findAncestor(const Pedigree& pedigree, Relative relative, const Bull& bull,
                                   const QStringList& fields) {
  const Kin& kin = kinOf(relative);
  const QString code = bull.text(kin.codeField);
  if (kin.isCow())
    return findCow(bull, code);
  if (code.isEmpty())
    return std::nullopt;

  const Condition reach = pedigree.staysInSubset ? bull.sources.subset : Condition{};
  const Query query{.where = where("m_sogg").is(code) && reach, .fields = fields, .limit = 1};
  for (const List list : pedigree.sireLists) {
    if (auto rows = bull.database().rows(bullLayout(list), query); !rows.empty())
      return std::move(rows.front());
  }
  return std::nullopt;
}

std::vector<std::int64_t> ancestorRevisions(const Pedigree& pedigree, const Bull& bull) {
  std::vector<std::int64_t> revisions{bull.database().revision(damLayout(breedOf(bull.sources.list)))};
  for (const List list : pedigree.sireLists)
    revisions.push_back(bull.database().revision(bullLayout(list)));
  return revisions;
}

QString ownName(const Pedigree& pedigree, const Bull& bull) {
  const QString name = bull.record.trimmed("nome_sog_c");
  return pedigree.marksGenomics ? marked(name, bull.text("genomica")) : name;
}

QString ancestorName(const Pedigree& pedigree, Relative relative, const Bull& bull) {
  const Kin& kin = kinOf(relative);
  const QString name = bull.record.trimmed(kin.nameField);
  if (kin.isCow() || !pedigree.marksGenomics)
    return name;
  const auto sire = findAncestor(pedigree, relative, bull, {"genomica"});
  return marked(name, sire ? sire->text("genomica") : QString());
}

ReportValues pedigreeValues(const Pedigree& pedigree, const Bull& bull) {
  ReportValues values;
  for (const Kin& kin : allKin) {
    const auto label = pedigree.labels.find(kin.relative);
    // A cow whom the dam table lacks is known only by the name and code in the bull's record.
    const auto cow =
        kin.isCow() && !pedigree.cowSummary.empty() ? findCow(bull, bull.text(kin.codeField)) : std::nullopt;
    values[kin.reportName] = ReportValues{
        {"label", label == pedigree.labels.end() ? QString() : label->second.text(bull.texts())},
        {"name", ancestorName(pedigree, kin.relative, bull)},
        {"code", bull.text(kin.codeField)},
        {"summary", cow ? QVariant(ReportValues{{"rows", summaryOf(pedigree.cowSummary, bull.withRecord(*cow))}})
                        : QVariant(false)},
    };
  }
  return values;
}

}  // namespace vobrant::cards
