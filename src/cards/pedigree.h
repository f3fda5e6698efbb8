#pragma once

#include "cards/table.h"
#include "report/report_values.h"

namespace vobrant::cards {

/// The seven ancestors, in the order of their labels g01 to g07.
enum class Relative { sire, sireSire, sireDamSire, damSire, damDamSire, dam, damDam };

/// Where a bull's record keeps one ancestor.
struct Kin {
  Relative relative;
  const char* popup;
  const char* codeField;
  const char* nameField;
  const char* reportName;

  constexpr bool isCow() const { return relative == Relative::dam || relative == Relative::damDam; }
  /// Of the dam's half of the tree, under the bull; the others are of the sire's, over him.
  constexpr bool isOnDamSide() const {
    return relative == Relative::dam || relative == Relative::damSire || relative == Relative::damDam ||
           relative == Relative::damDamSire;
  }
};

inline constexpr std::array<Kin, 7> allKin{{
    {Relative::sire, "pa", "m_padre", "nome_pad_c", "sire"},
    {Relative::sireSire, "np", "m_padre_p", "nome_pap_c", "sireSire"},
    {Relative::sireDamSire, "bp", "m_bis_p", "nome_bip_c", "sireDamSire"},
    {Relative::damSire, "pm", "m_padre_m", "nome_pma_c", "damSire"},
    {Relative::damDamSire, "bm", "m_bis_m", "nome_bim_c", "damDamSire"},
    {Relative::dam, "ma", "m_madre", "nome_mad_l", "dam"},
    {Relative::damDam, "mm", "m_madre_m", "nome_mam_l", "damDam"},
}};

constexpr const Kin& kinOf(Relative relative) {
  return allKin[static_cast<size_t>(relative)];
}

/// What the user is told when an ancestor is not found. Without a text, nothing.
struct Absence {
  enum class Box { information, plain };

  QString text;
  Box box = Box::information;
};

/// The panel that a click on an ancestor opens. Its figures read the ancestor's own row.
struct Popup {
  /// Without it, the name in the tree.
  std::optional<Figure> name;
  /// The field of the ancestor's code, if the pop-up shows it.
  QString codeField;
  std::vector<Strip> strips;
  Absence absence;
};

/// A whole page: the tree of the seven ancestors.
struct Pedigree {
  /// Searched in this order for the five sires, whatever their views hide. Cows are in the breed's dam table.
  std::vector<List> sireLists;
  /// Keeps the search within the subset in which the card moves.
  bool staysInSubset = false;
  /// Follows the name of the bull and of each sire with his genomic code in brackets.
  bool marksGenomics = false;
  bool showsCodes = false;
  /// Sets "X" between the parents, and "-" for the granddam whom the record does not name.
  bool showsSigns = false;
  std::map<Relative, Label> labels;
  std::map<Relative, Popup> popups;
  /// What a report prints under a cow whom the dam table holds: rows of her figures, each beside its label.
  std::vector<Facts> cowSummary;
  /// Shown over the bull; the picture stands under him.
  Facts facts;
  QString picture;
};

/// "P.", "P.P." and so on, under the keys g01 to g07.
std::map<Relative, Label> ancestorLabels(KeyFamily keys);

/// Her row in the breed's dam table.
std::optional<Record> findCow(const Bull& bull, const QString& code);

/// The ancestor's row, with only the `fields` named if any are. An empty code finds nobody.
std::optional<Record> findAncestor(const Pedigree& pedigree, Relative relative, const Bull& bull,
                                   const QStringList& fields = {});

/// The revisions of the tables in which `findAncestor` seeks the bull's ancestors: while they stand, so does what it
/// found.
std::vector<std::int64_t> ancestorRevisions(const Pedigree& pedigree, const Bull& bull);

/// The names as the tree shows them.
QString ownName(const Pedigree& pedigree, const Bull& bull);
QString ancestorName(const Pedigree& pedigree, Relative relative, const Bull& bull);

/// The seven ancestors as the partial `pedigree` takes them: `label`, `name`, `code`, and for a found cow `summary`,
/// whose `rows` are her `cowSummary` as lists of `label` and `value`.
ReportValues pedigreeValues(const Pedigree& pedigree, const Bull& bull);

}  // namespace vobrant::cards
