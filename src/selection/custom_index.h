#pragma once

#include "data/dictionary.h"
#include "data/lists.h"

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

/// Gives the index of a bull, not yet rounded, and may note further figures in its row of the ranking.
using Scorer = std::function<double(const Record& bull, Record& row)>;

struct RankingColumn {
  QString field;
  Caption header;
  Mask mask;

  /// Every other column holds a figure, as a number or as text.
  bool holdsNames() const { return field == "nome" || field == "centro_fa"; }
  bool isCustomIndex() const { return field == "ilqm_c"; }
};

/// One total index that the user can weight anew: its formula, its work table and the texts of its builder.
struct CustomIndex {
  QString name;  ///< Of the builder.
  List list;
  bool isMaximised = false;
  bool cardNavigates = false;

  std::vector<Weight> weights;
  /// Throws a Failure for weights from which no index can be formed.
  std::function<Scorer(const WeightValues&)> formula;
  /// The fields that the formula reads beside those that the work table copies.
  QStringList furtherFields;

  /// Takes from the bull the fields of the same name. Its report is named after it.
  Layout workTable;
  /// The fields that it takes from a bull's field of another name.
  std::map<QString, QString> renamed;
  /// The numbers that it does not take from the bull.
  QStringList computed = {"prog", "ilqm_c"};
  std::vector<RankingColumn> columns;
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
