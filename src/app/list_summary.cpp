/*
 * Makes the text for a list from its name in the breed record and a count taken from the database.
 * The list and mode are first turned into a condition, which also says whether the mode exists for
 * that list at all.
 */
#include "app/list_summary.h"

namespace vobrant {
namespace {

// Nothing for a mode that the list does not have.
std::optional<Condition> countedBulls(List list, GenomicMode mode) {
  const Condition genotyped = where("genomica").is("G");
  switch (list) {
    case List::frpr:
    case List::jepr:
      // Without the genomic mode, `proven` counts the whole list and `both` gives nothing.
      if (mode != GenomicMode::genomic)
        return mode == GenomicMode::proven ? std::optional(Condition{}) : std::nullopt;
      if (list == List::jepr)
        return genotyped;
      return genotyped && (where("stato").is("IG") || (where("stato").is("PG") && !where("data_ucg").isBlank()));
    case List::prpr:
      if (mode == GenomicMode::both)
        return Condition{};
      // `proven` is all that is not "GE", so the two modes together add up to the count of `both`.
      return mode == GenomicMode::genomic ? where("stato").is("GE") : !where("stato").is("GE");
    default:
      return Condition{};
  }
}

QString countText(const Workspace& workspace, List list, GenomicMode mode) {
  const auto counted = countedBulls(list, mode);
  // The line then ends after " n. ".
  if (!counted)
    return {};
  const int count = workspace.database().count(bullLayout(list), *counted);
  // This one count goes round the mask: 123 is padded with seven spaces to ten characters, without
  // a thousands separator.
  if (list == List::jepr && mode == GenomicMode::genomic)
    return QString::number(count).rightJustified(10);
  return Mask("99,999").blankAtZero().format(count, workspace.formats());
}

}  // namespace

QString listSummary(const Workspace& workspace, List list, GenomicMode mode) {
  return workspace.breedRecord(breedOf(list)).listName(kindOf(list), mode) + " n. " + countText(workspace, list, mode);
}

}  // namespace vobrant
