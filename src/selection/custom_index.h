#pragma once

#include "data/lists.h"
#include "lists/grid_column.h"

#include <map>

namespace vobrant {

/// A figure that the user sets, named after its spinner.
struct Weight {
  QString name;
  Caption label;
  double standard = 0;
  double step = 0.1;
  double lowest = -10;
  double highest = 10;
  int decimals = 1;
};

using WeightValues = std::map<QString, double>;

struct Score {
  double index = 0;     ///< Not yet rounded.
  double kg_protk = 0;  ///< The protein after the kappa-casein premium, where the index has one.
};

using Scorer = std::function<Score(const Record& bull)>;

/// One total index that the user can weight anew: its formula, its work table and the texts of its builder.
struct CustomIndex {
  QString name;  ///< Of the builder.
  List list;
  bool isMaximised = false;
  bool cardNavigates = false;

  std::vector<Weight> weights;
  /// Throws a Failure for weights from which no index can be formed. The scorer reads bulls of the layout given, which
  /// holds at least the formula's fields; it finds them once, for there are many bulls.
  std::function<Scorer(const WeightValues&, const Layout& bulls)> formula;
  QStringList formulaFields;

  /// Takes from the bull the fields of the same name. Its report is named after it.
  Layout workTable;
  /// The fields that it takes from a bull's field of another name.
  std::map<QString, QString> renamed;
  GridColumns columns;
  /// The weights that the report prints, in its order.
  QStringList reportedWeights;

  Caption title;
  Caption notice;
  Caption weightsHeading;
  QString tipStem;  ///< The key of a button's tooltip, without its number.

  WeightValues standardWeights() const;
  /// Compares the figures as the spinners show them.
  bool areStandard(const WeightValues& values) const;
};

/// The PFT of the Frisona proven bulls.
CustomIndex customPft();
/// The ITE of the Bruna proven bulls.
CustomIndex customIte();

}  // namespace vobrant
