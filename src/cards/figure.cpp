/*
 * Builds the figures of a card as a name and a function that works out the text once a bull is
 * given. Most factories pass through Figure::text, which wraps a plain text in a Shown with the
 * theme's colours. The functions run long after the factory has returned, so they capture their
 * fields, masks and labels by value.
 */
#include "cards/figure.h"

#include "base/numbers.h"

namespace vobrant::cards {

Mask unlessZero(QString picture) {
  return Mask(std::move(picture)).blankAtZero();
}

Figure::Figure(const QString& field, const Mask& mask)
    : Figure(text(field, [=](const Bull& bull) {
        // A blank record would show its zeros, so the presence of a bull is checked before the
        // field is formatted.
        return bull.isPresent ? bull.record.shown(field, bull.formats(), mask) : QString();
      })) {}

Figure textUnlessZero(const QString& field) {
  return Figure::text(field, [field](const Bull& bull) {
    const QString text = bull.isPresent ? bull.record.shown(field, bull.formats()) : QString();
    // The text itself is parsed, so "0" and " 0" both vanish.
    return parseNumber(text) == 0.0 ? QString() : text;
  });
}

Figure::Figure(QString name, FromBull<Shown> show) : name(std::move(name)), show(std::move(show)) {}

Figure Figure::text(QString name, FromBull<QString> text) {
  return {std::move(name), [text = std::move(text)](const Bull& bull) { return Shown{text(bull)}; }};
}

Figure Figure::number(QString name, FromBull<std::optional<double>> number, Mask mask) {
  return text(std::move(name), [number = std::move(number), mask = std::move(mask)](const Bull& bull) {
    const auto value = number(bull);
    // Only a missing number is blank here; a 0 goes to the mask, which decides whether it shows.
    return value ? mask.format(*value, bull.formats()) : QString();
  });
}

Figure Figure::month(const QString& field, const QString& withoutDate) {
  return text(field, [=](const Bull& bull) {
    const QDate day = bull.record.date(field);
    return day.isValid() ? QString("%1/%2").arg(day.month(), 2).arg(day.year(), 4) : withoutDate;
  });
}

Figure Figure::coded(QString name, QString field, std::map<QString, Label> texts, Label otherwise) {
  return text(std::move(name), [=](const Bull& bull) {
    // The code must match a key exactly, and an unknown one gives `otherwise`, an empty label by
    // default.
    const auto found = texts.find(bull.text(field));
    return (found == texts.end() ? otherwise : found->second).text(bull.texts());
  });
}

Figure Figure::prominent() const {
  // The change is made on a copy, so a figure used elsewhere keeps its look.
  Figure figure = *this;
  figure.isProminent = true;
  return figure;
}

Figure Figure::aligned(Qt::Alignment side) const {
  Figure figure = *this;
  figure.alignment = side;
  return figure;
}

Fact Fact::onlyWhen(FromBull<bool> condition) const {
  Fact fact = *this;
  fact.isShown = std::move(condition);
  return fact;
}

}  // namespace vobrant::cards
