#pragma once

#include "data/dictionary.h"

namespace vobrant::cards {

/// Puts a text into another form, as `properCase` does.
using Wording = QString (*)(const QString&);

/// "FACILITA' PARTO" gives "Facilita' Parto".
QString properCase(const QString& text);
/// A page caption as plain text: at most twenty characters after the two of its access mark.
QString pageName(const QString& caption);
/// What an entry of a report's list of label texts holds while no key fills it: 60 blanks.
QString unfilledLabel();
/// A report's list of `count` label texts before any key fills them.
QStringList unfilledLabels(qsizetype count);

/// A text of a card that does not depend on the bull. The default one is empty.
struct Label {
  QString text(const Dictionary& texts) const;
  QString tip(const Dictionary& texts) const;

  Label withoutTip() const;
  /// The same text on another control, which takes neither the tooltip nor the place in the report.
  Label lentTo(QString control = {}) const;
  /// The dictionary's text in another form. The fallback is written as it should show.
  Label worded(Wording wording) const;
  /// The text with a fixed ending, such as a unit.
  Label followedBy(QString ending) const;
  /// Also hands the text to the report under this name.
  Label reportedAs(QString value, Wording wording = nullptr) const;

  Caption caption;
  QString name;
  bool hasTip = false;
  Wording wording = nullptr;
  QString ending;
  QString reportName;
  Wording reportWording = nullptr;
};

/// A text that is the same in every language.
Label fixed(QString text);

/// Makes the labels of one family of keys. With `KeyFamily label{"frpr_dati"}`, `label("o06", "ILQM")` is the control
/// `og6` with the key `frpr_datio06`. Only the letter o brings a tooltip.
struct KeyFamily {
  Label operator()(const QString& code, QString fallback = {}) const;
  Label operator()(char letter, int number, QString fallback = {}) const;

  const char* family;
};

}  // namespace vobrant::cards
