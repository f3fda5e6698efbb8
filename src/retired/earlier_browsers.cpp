/*
 * Builds two browser profiles by taking the live profile of the same breed and changing only what
 * differs, so anything not altered here follows the live browser. Columns are dropped by field
 * name, while subsets are looked up by id and edited in place. The limit of 170 serves an icon
 * column and im2 alike.
 */
#include "retired/earlier_browsers.h"

#include "lists/row_marks.h"

namespace vobrant {
namespace {

constexpr int largeChange = 170;

void dropColumns(BrowserProfile& profile, const QStringList& fields) {
  std::erase_if(profile.columns, [&](const GridColumn& column) { return fields.contains(column.field); });
}

// The profile must already hold a subset with this id.
Subset& subsetOf(BrowserProfile& profile, const QString& id) {
  return *std::ranges::find(profile.subsets, id, &Subset::id);
}

// Without the total of the changes every bull counts as evaluated before.
CellIcon anyChangeIcon(const Record& bull) {
  return faceIcon(im(bull.number("dif_ida"), 1));
}

CellIcon largeGainIcon(const Record& bull) {
  return faceIcon(bull.number("dif_ida") > largeChange ? "i2" : "i3");
}

}  // namespace

BrowserProfile frpr_o(GenomicMode mode) {
  BrowserProfile p = frprBrowser(mode);
  p.name = "frpr_o";
  dropColumns(p, {"ies", "ic"});
  if (mode == GenomicMode::genomic) {
    const Condition hasLeftCentre = !where("data_ucg").isBlank();
    Subset& italian = subsetOf(p, "italian");
    // The live condition stays in force here and is only narrowed, whereas that of "interbull" is
    // replaced outright.
    italian.members = italian.members && hasLeftCentre;
    Subset& interbull = subsetOf(p, "interbull");
    interbull.members = !where("genomica").isBlank() && where("stato").is("IG") && hasLeftCentre &&
                        (where("orig_p").isBlank() || where("orig_p").beginsWith("GM"));
    interbull.nameKey = subsetOf(p, "foreign").nameKey;
  }
  return p;
}

BrowserProfile prpr_o() {
  BrowserProfile p = prprBrowser(GenomicMode::both);
  p.name = "prpr_o";
  // This must come before the insertion below: dropping goes by field, so it would also take the
  // two new icon columns on "dif_ida".
  dropColumns(p, {"dif_ida", "ind_parto", "ind_cs", "ind_fert", "ind_long"});
  p.columns.insert(p.columns.begin(), {iconColumn("dif_ida", anyChangeIcon), iconColumn("dif_ida", largeGainIcon)});
  p.rowColours = nullptr;
  p.furtherDetails.clear();
  std::erase_if(p.notes, [](const Note& note) { return note.name == "Label1"; });
  p.customColumnAfter.clear();
  p.hidesUnderCard = false;
  p.hidesUnderDialogs = false;
  return p;
}

QString im2(double change) {
  if (change > largeChange)
    return "i2";
  return change < -largeChange ? "i3" : "";
}

}  // namespace vobrant
