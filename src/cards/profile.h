#pragma once

#include "cards/bar_strings.h"
#include "cards/table.h"
#include "report/report_values.h"

namespace vobrant::cards {

/// The extreme of a trait that is named beside its bar.
enum class Pole { None, Left, Right };

/// How one trait stands out on the dark panel.
struct TraitLook {
  QColor name = pureWhite;
  QColor value = pureWhite;
  QColor bar = pureRed;
  QColor poleInk = pureWhite;
  bool isBold = false;
  Pole pole = Pole::None;

  bool operator==(const TraitLook&) const = default;
};

/// For a value in standard deviations: green and bold from 1, red and with its pole from 2.
TraitLook deviationLook(double value);

struct Trait {
  /// A text field that holds a number is shown through the mask, if there is one; one that holds none, as it is.
  Trait(const char* field, Mask mask = {}) : field(field), mask(std::move(mask)) {}

  QString field;
  Mask mask;
  /// A fixed text in a last column.
  QString note;
  /// A trait that is not shown still goes to the report.
  bool isShown = true;
};

/// The linear type profile. The keys t01 onwards name all its traits, then their left poles, then their right poles.
struct Profile {
  KeyFamily keys;
  std::vector<Trait> traits;
  BarScale scale;
  std::function<TraitLook(double)> look;
  std::function<BarStrings(double)> strings;
  /// Whether a trait whose text begins with "-" is missing, so that the report takes 0 for it.
  bool minusMarksMissing = false;
  /// The stem of the names of its text controls.
  QString controlStem = "label";
  QString noteHeading;
};

/// A profile in standard deviations, whose bars are cut alike on both sides.
Profile deviationProfile(KeyFamily keys, std::vector<Trait> traits);

/// The numbers of the keys that name a trait and its two poles.
struct TraitKeys {
  int name;
  int leftPole;
  int rightPole;
};

/// Name, value, left pole, bar, right pole and note of trait `number` (from 1).
Cells traitRow(const Profile& profile, int number, const TraitKeys& keys);

Table tableOf(const Profile& profile);

/// `morf`, `nVal`, `etimorf`, `cBarra1`, `cBarra2`, and `traits` as the partial `profile` takes them, each with
/// its note as `remark`.
ReportValues profileValues(const Profile& profile, const Bull& bull);

}  // namespace vobrant::cards
