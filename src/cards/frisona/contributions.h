#pragma once

#include "store/record.h"

#include <array>

namespace vobrant::cards::frisona {

/// The groups of relatives: sire, dam, daughters, daughters' dams.
inline constexpr std::array figurePrefixes{"cp_", "cm_", "cf_", "ca_"};
inline constexpr std::array groupSuffixes{"_pa", "_ma", "_fi", "_ac"};

/// An index that breaks down into the contributions of the bull's relatives.
struct InheritedTrait {
  const char* indexField;
  /// Ends the fields of the relatives' figures.
  const char* figureSuffix;
  /// Begins the names of the contributions and ends that of the residual.
  const char* stem;
  bool isType;

  QString figureField(size_t group) const { return QString(figurePrefixes[group]) + figureSuffix; }
  QString weightField(size_t group) const { return QString("peso") + groupSuffixes[group] + (isType ? "_m" : ""); }
  QString contributionName(size_t group) const { return QString(stem) + groupSuffixes[group]; }
  QString residualName() const { return QString("anno_") + stem; }
};

inline constexpr std::array<InheritedTrait, 3> productionTraits{
    {{"latte", "latte", "latte", false}, {"gras_k", "gr", "grasso", false}, {"prot_k", "pr", "prot", false}}};
inline constexpr std::array<InheritedTrait, 4> typeTraits{{{"ma_pro", "pro", "prof", true},
                                                           {"legam", "leg", "leg", true},
                                                           {"arti", "arl", "arl", true},
                                                           {"piedi", "anp", "anp", true}}};

/// Each part is rounded by itself, to two decimals for type and to none for production, so the parts may miss the index
/// by a little.
struct Contributions {
  std::array<double, 4> ofGroups{};
  double residual = 0;
};

Contributions contributionsTo(const InheritedTrait& trait, const Record& bull);

/// The chart's data: sire, dam, the daughters with their dams, the residual, and the bull's own index.
QString contributionSheet(const InheritedTrait& trait, const Record& bull);

}  // namespace vobrant::cards::frisona
