/*
 * Describes the type profile of a Bruna bull and how the distance of an index from 100 colours its
 * trait.
 */
#include "cards/bruna/type_profile.h"

#include "cards/bruna/pages.h"

#include <cmath>

namespace vobrant::cards::bruna {

TraitLook traitLook(double index) {
  // A missing index is treated as 100, so it stays white, without bold or pole.
  const double distance = index > 0 ? index - 100 : 0;
  const bool isExtreme = std::abs(distance) >= 24;
  const QColor colour = isExtreme ? pureRed : std::abs(distance) >= 12 ? pureGreen : pureWhite;
  // A distance of 0 also lands on the left, but a side is used only from 24 points: 124 marks the
  // right pole, 76 the left.
  const Pole side = distance > 0 ? Pole::Right : Pole::Left;
  return {.name = colour, .bar = colour, .isBold = distance > 0, .pole = isExtreme ? side : Pole::None};
}

Profile typeProfile() {
  // The trait keeps its place in the list, marked as not shown.
  Trait angularity("angol");
  angularity.isShown = false;
  return {
      .keys = label,
      .traits = {"igt_p",     "ic_mam",    "statura", "forza",    "profon",   angularity, "l_dorsale",
                 "ang_gro",   "lar_gro",   "arti",    "qual_gar", "piedi",    "alt_tal",  "ma_fo_ant",
                 "ma_al_pos", "ma_la_pos", "legam",   "ma_pro",   "po_capez", "di_capez"},
      .scale = BarScale::ofBase100(),
      .look = traitLook,
      .strings = base100Strings,
      .minusMarksMissing = true,
  };
}

}  // namespace vobrant::cards::bruna
