/*
 * Builds the view of one bull that cards and reports read: his record, the standard deviations of
 * his breed and the sources behind both. The free functions work out origin and descent from the
 * record's fields alone.
 */
#include "cards/bull.h"

namespace vobrant::cards {
namespace {

std::array<double, 3> deviationRow(const CardSources& sources, const QString& code) {
  const auto row = sources.workspace.database().first(deviationLayout(breedOf(sources.list)), where("trk").is(code));
  // Without a row all three deviations are 0, so a divisor taken from them can be 0.
  if (!row)
    return {};
  return {row->number("latte"), row->number("grasso"), row->number("proteine")};
}

}  // namespace

CardSources::CardSources(const Workspace& workspace, List list, Condition subset)
    : workspace(workspace), list(list), texts(workspace.dictionary(breedOf(list))), subset(std::move(subset)) {}

Bull Bull::of(const CardSources& sources, std::optional<Record> record) {
  const bool isPresent = record.has_value();
  // Positions decide the use: row "C" fills ofRanges, row "D" fills ofBars.
  return {sources,
          isPresent ? std::move(*record) : Record(bullLayout(sources.list)),
          {deviationRow(sources, "C"), deviationRow(sources, "D")},
          isPresent};
}

bool hasItalianProof(const Bull& bull) {
  return bull.text("orig_p").startsWith("IT");
}

QStringList namesOfDescent(const Bull& bull) {
  return {bull.text("nome_pad_c"), bull.text("nome_pma_c"), bull.text("nome_bim_c")};
}

QString lineOfDescent(const Bull& bull) {
  return namesOfDescent(bull).join("  X  ");
}

}  // namespace vobrant::cards
