#pragma once

#include "cards/pedigree.h"

namespace vobrant::cards {

/// What the pop-ups of one breed differ in.
struct PopupStyle {
  Label index;
  Label origin;
  Label milk = fixed("Latte");
  Label proteinKg = fixed("Pr Kg");
  Label udder = fixed("ICM");
  Figure sireUdder{"ic_mam", unlessZero("99.99")};
  Figure sireRank{"rank"};

  Mask cowIndex = unlessZero("99,999");
  Mask cowRank = unlessZero();
  Mask cowUdder = unlessZero("99.99");
  Label lactation = fixed("LATTAZIONE");
  Label ageAtCalving = fixed("aa mm");
  Label daysInMilk = fixed("gg");
  Label milkKg = fixed("Kg Latte");
  Label fatPerCent = fixed("Gr %");
  Label fatKg = fixed("Gr Kg");
  Label proteinPerCent = fixed("Pr %");
  Label classification = fixed("MORFOLOGIA");
  /// The scores that follow the date of the classification.
  Facts scores;

  Absence noSire{"Toro non presente in archivio"};
  Absence noDam{"Marca non in archivio"};
  Absence noGranddam{"Marca non presente in archivio"};
};

/// Takes the labels that the dictionaries hold from the keys of a card and of its list's grid.
PopupStyle translatedPopupStyle(KeyFamily card, KeyFamily grid);

/// All seven. Only the sire's own shows protein and udder.
std::map<Relative, Popup> ancestorPopups(const PopupStyle& style);

}  // namespace vobrant::cards
