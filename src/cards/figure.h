#pragma once

#include "cards/bull.h"
#include "cards/label.h"

#include <QColor>

namespace vobrant::cards {

/// Something worked out from the bull on the card.
template <typename Result>
using FromBull = std::function<Result(const Bull&)>;

/// A figure as it stands on the page for one bull. Colours that are not set are the theme's.
struct Shown {
  QString text;
  QColor ink;
  QColor fill;
  bool isBold = false;

  bool operator==(const Shown&) const = default;
};

/// A mask that shows nothing for 0; without a picture any other number shows as stored.
Mask unlessZero(QString picture = {});

/// A value of a card. Its name is that of its control and of its report value.
struct Figure {
  /// A field of the record, named after it.
  explicit Figure(const QString& field, const Mask& mask = {});
  Figure(QString name, FromBull<Shown> show);

  static Figure text(QString name, FromBull<QString> text);
  /// No number gives an empty box.
  static Figure number(QString name, FromBull<std::optional<double>> number, Mask mask);
  /// A date as " 6/2018"; `withoutDate` for the empty date.
  static Figure month(const QString& field, const QString& withoutDate = {});
  /// The text that the code in `field` stands for. Codes are written without their trailing blanks.
  static Figure coded(QString name, QString field, std::map<QString, Label> texts, Label otherwise = {});

  /// Larger than its neighbours: the figure that a breeder looks for first.
  Figure prominent() const;
  Figure aligned(Qt::Alignment side) const;

  QString name;
  FromBull<Shown> show;
  bool isProminent = false;
  Qt::Alignment alignment = Qt::AlignRight;
};

/// A text field that holds a number, as the two-character rank: nothing where the text reads as 0, which no mask can
/// blank in a text, and any other text as stored, a missing mark such as "--" among them.
Figure textUnlessZero(const QString& field);

/// A figure with its label.
struct Fact {
  Fact(Label label, const QString& field, const Mask& mask = {}) : Fact(std::move(label), Figure(field, mask)) {}
  Fact(Label label, Figure figure) : label(std::move(label)), figure(std::move(figure)) {}

  /// Hides both for the other bulls.
  Fact onlyWhen(FromBull<bool> condition) const;

  Label label;
  Figure figure;
  FromBull<bool> isShown;
};

using Facts = std::vector<Fact>;

}  // namespace vobrant::cards
