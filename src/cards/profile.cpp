/*
 * Turns a profile, a list of traits with its scale, look and label keys, into a card table or into
 * report values for one bull. `tableOf` numbers the traits and has `traitRow` build figures that
 * look up their bull later; `profileValues` reads the bull at once. Both paths format a value
 * through `valueText` and number the label keys the same way: names first, then left poles, then
 * right poles.
 */
#include "cards/profile.h"

#include "base/numbers.h"

#include <cmath>

namespace vobrant::cards {
namespace {

QString valueText(const Trait& trait, const Bull& bull) {
  if (!bull.isPresent)
    return {};
  const QString text = bull.record.trimmed(trait.field);
  // A minus without a number after it marks a missing value and is shown as it stands, while a
  // real negative number still goes through the mask.
  const bool isMissing = text.startsWith(u'-') && !leadingNumber(text);
  return isMissing || trait.mask.isEmpty() ? text : trait.mask.format(bull.number(trait.field), bull.formats());
}

}  // namespace

Cells traitRow(const Profile& profile, int number, const TraitKeys& keys) {
  const Trait& trait = profile.traits[number - 1];
  // Copies the look and the field, because the figures run this after the call, when the reference
  // to `profile` may no longer hold.
  const auto lookOf = [look = profile.look, field = trait.field](const Bull& bull) { return look(bull.number(field)); };
  const auto control = [&](int key) { return profile.controlStem + QString::number(key); };
  const auto labelOf = [&](int key) { return profile.keys('t', key, control(key)); };

  const Figure name(control(keys.name), [lookOf, label = labelOf(keys.name)](const Bull& bull) {
    const TraitLook look = lookOf(bull);
    return Shown{.text = label.text(bull.texts()), .ink = look.name, .isBold = look.isBold};
  });
  const Figure value("Text" + QString::number(number), [lookOf, trait](const Bull& bull) {
    return Shown{valueText(trait, bull), lookOf(bull).value};
  });
  // Both pole cells exist in each row, and the one that the look does not name stays empty, so the
  // columns keep their places.
  const auto pole = [&](Pole side, int key) {
    return Figure(control(key), [lookOf, side, label = labelOf(key)](const Bull& bull) {
      const TraitLook look = lookOf(bull);
      return Shown{look.pole == side ? label.text(bull.texts()) : QString(), look.poleInk};
    });
  };
  const BarFigure bar{trait.field, profile.scale,
                      [field = trait.field](const Bull& bull) { return bull.number(field); },
                      [lookOf](const Bull& bull) { return lookOf(bull).bar; }};

  Cells row{name.aligned(Qt::AlignLeft), value, pole(Pole::Left, keys.leftPole), bar,
            pole(Pole::Right, keys.rightPole).aligned(Qt::AlignLeft)};
  if (!trait.note.isEmpty())
    row.emplace_back(fixed(trait.note));
  return row;
}

TraitLook deviationLook(double value) {
  // The stricter limit comes first, since 2 also passes the test for 1. So -2.3 is red with its
  // left pole, 1.4 is green without a pole, and 0.5 stays plain.
  if (std::abs(value) >= 2)
    return {.name = pureRed, .value = pureRed, .isBold = true, .pole = value > 0 ? Pole::Right : Pole::Left};
  if (std::abs(value) >= 1)
    return {.name = pureGreen, .value = pureGreen, .isBold = true};
  return {};
}

Profile deviationProfile(KeyFamily keys, std::vector<Trait> traits) {
  BarScale scale = BarScale::ofDeviations();
  // Makes a bar cut on the right as wide as one cut on the left; `scale` is a local copy, so other
  // users of the scale are not affected.
  scale.cutOnTheRight.width = scale.cutOnTheLeft.width;
  return {keys, std::move(traits), scale, deviationLook, deviationStrings};
}

Table tableOf(const Profile& profile) {
  Table table{.headings = {{}, {}, {}, profile.scale}, .widths = {8, 2, 5, 14, 5}, .isDark = true};
  if (!profile.noteHeading.isEmpty()) {
    // The empty cell heads the right pole column, which has no heading otherwise, so that the note
    // heading lands on the sixth column.
    table.headings.insert(table.headings.end(), {Cell{}, fixed(profile.noteHeading)});
    table.widths.push_back(3);
  }
  // Counts hidden traits too, so hiding one does not shift the keys of the others: of 27 traits,
  // the fifth uses 5, 32 and 59.
  const int count = static_cast<int>(profile.traits.size());
  for (int number = 1; number <= count; ++number) {
    if (profile.traits[number - 1].isShown)
      table.rows.push_back(traitRow(profile, number, {number, count + number, 2 * count + number}));
  }
  return table;
}

ReportValues profileValues(const Profile& profile, const Bull& bull) {
  QStringList fields, texts, shown, right, left;
  QVariantList numbers;
  // Three texts for each trait, hidden ones included, so `etimorf` is three times as long as the
  // other lists.
  for (int key = 1; key <= 3 * std::ssize(profile.traits); ++key)
    texts << profile.keys('t', key, unfilledLabel()).text(bull.texts());
  for (const Trait& trait : profile.traits) {
    const double value = bull.number(trait.field);
    const BarStrings strings = profile.strings(value);
    fields << trait.field;
    numbers << (profile.minusMarksMissing && bull.record.trimmed(trait.field).startsWith(u'-') ? 0.0 : value);
    shown << valueText(trait, bull);
    right << strings.right;
    left << strings.left;
  }
  QVariantList rows = profileRows(texts, shown, left, right);
  for (qsizetype place = 0; place < rows.size(); ++place) {
    // `toMap` returns a copy, so the row has to be stored back after the remark is added. The
    // place also indexes the traits, so there must not be more rows than traits.
    ReportValues row = rows[place].toMap();
    row["remark"] = profile.traits[place].note;
    rows[place] = row;
  }
  return {{"morf", fields},   {"nVal", numbers}, {"etimorf", texts},
          {"cBarra1", right}, {"cBarra2", left}, {"traits", rows}};
}

}  // namespace vobrant::cards
