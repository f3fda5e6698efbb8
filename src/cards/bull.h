#pragma once

#include "data/workspace.h"

namespace vobrant::cards {

/// What a card reads besides the bull's own record. It needs no card: a batch of reports makes one too.
struct CardSources {
  CardSources(const Workspace& workspace, List list, Condition subset = {});

  const Workspace& workspace;
  List list;
  Dictionary texts;
  /// The subset of the list in which the card moves.
  Condition subset;
};

/// The standard deviations of milk, fat and protein.
struct Deviations {
  std::array<double, 3> ofRanges{};
  std::array<double, 3> ofBars{};
};

/// One bull with all that his figures are worked out from. The sources must outlive it.
struct Bull {
  /// Reads the breed's standard deviations. Without a record, a blank one stands for no bull.
  static Bull of(const CardSources& sources, std::optional<Record> record);

  /// A relative's row, seen through the same sources.
  Bull withRecord(Record other) const { return {sources, std::move(other), deviations}; }

  double number(const QString& field) const { return record.number(field); }
  QString text(const QString& field) const { return record.text(field); }
  const Dictionary& texts() const { return sources.texts; }
  const Formats& formats() const { return sources.workspace.formats(); }
  const Database& database() const { return sources.workspace.database(); }

  const CardSources& sources;
  Record record;
  Deviations deviations;
  /// On a card without a bull the boxes of the fields stay empty, even those that show a 0.
  bool isPresent = true;
};

bool hasItalianProof(const Bull& bull);

/// The short names of the sire, the maternal grandsire and the sire of the maternal granddam.
QStringList namesOfDescent(const Bull& bull);
/// Sire X maternal grandsire X sire of the maternal granddam. The two X are fixed: they stand also where no name is
/// known.
QString lineOfDescent(const Bull& bull);

}  // namespace vobrant::cards
