/*
 * Turns the fields of a bull into a row's colours or a cell's icon. The colour functions read the
 * breed, if at all, only when they are called, and return a rule that is then asked bull by bull;
 * the icon functions work on one bull directly.
 */
#include "lists/row_marks.h"

#include "lists/trend.h"

namespace vobrant {

RowColours byReliability(const BreedRecord& /*breed*/) {
  return [](const Record& bull) { return bull.number("attend_p") < 70 ? pinkRow : yellowRow; };
}

RowColours byFirstPublication(const BreedRecord& breed) {
  // The limit is worked out once: with a latest date of 31 March it is 1 March, so 1 March stays
  // yellow and 2 March turns pink.
  return [lastOldDay = breed.row().date("data_p").addDays(-30)](const Record& bull) {
    return bull.date("data_1pu") > lastOldDay ? pinkRow : yellowRow;
  };
}

RowColours byGenomicProof(const BreedRecord& /*breed*/) {
  return [](const Record& bull) {
    return bull.text("stato") == "GE" ? genomicRow : Colours{yellowRow.ground, {0, 64, 0}};
  };
}

CellIcon trendIcon(const Record& bull) {
  const Trend* trend = trendShownFor(static_cast<int>(bull.number("g")));
  return trend ? CellIcon{trend->picture, trend->tooltip} : CellIcon();
}

QString im(double n, double tot) {
  constexpr int significant = 85;
  if (tot == 0)
    return {};
  // The bounds are uneven: 85 gives "i2", while -85 still gives "i1" and only what lies below it
  // gives "i3".
  if (n >= significant)
    return "i2";
  return n < -significant ? "i3" : "i1";
}

CellIcon faceIcon(const QString& face) {
  static const QHash<QString, QString> pictures{{"i1", "face01.ico"}, {"i2", "face02.ico"}, {"i3", "face04.ico"}};
  return {pictures.value(face)};
}

CellIcon changeIcon(const Record& bull) {
  return faceIcon(im(bull.number("dif_ida"), bull.number("tot_dif")));
}

}  // namespace vobrant
