/*
 * Makes up names for bulls, cows and farms from an animal's or farm's number, so the same number
 * gives the same name and nothing need be stored. Bulls and cows share the stems and differ in the
 * endings; farms come from a plain list. Numbers must not be negative, since they are turned into
 * list positions by remainder.
 */
#include "sample/names.h"

namespace vobrant::sample {
namespace {

QStringList words(const char* text) {
  return QString(text).split(u' ');
}

// The counts of stems and of endings have no common divisor, so both can change at every step without repeating.
QString nameFrom(const QStringList& endings, int number) {
  // There are 61 stems and 17 endings, so a name returns after 61 * 17 = 1037 numbers. Number 61
  // takes stem 0 and ending 10 and gives ALBANTE for a bull.
  static const QStringList stems = words(
      "ALB MARC TIZ BREN ORS FULG SAV CAST LEON VAL DAM NEV GAL ROM EM PAL BALD LUC TOR CORS MIR ZEN FED ARM SILV GIUL "
      "NORD BERN PRIM DOR VITT LAMB ERM RUB CLEM MONT ISID TANCR FLOR OTT BAST SER GUID AUR VENT CAM LOR PELL DIAM "
      "UMB FALC MOR ADR RIN GASP TEOD BOR SAND CRIST NIC VOLT");
  return stems[number % stems.size()] + endings[number % endings.size()];
}

}  // namespace

QString bullName(int number) {
  static const QStringList endings =
      words("ANO ELLO INO ONE ERIO ALDO ETTO ARDO EO ICO ANTE IUS ESIO ANDO ITO ENZO OLO");
  return nameFrom(endings, number);
}

QString cowName(int number) {
  static const QStringList endings =
      words("INA ELLA ETTA ANA ISA ILDE EA INDA ITA ESSA IA ICA ANDA OSA ENZA ILLA ALBA");
  return nameFrom(endings, number);
}

QString farmName(int number) {
  static const QStringList farms = words(
      "PRATOLUNGO OLMETO CÀ-ROSSA FONTEVIVA TREPIOPPI RIOSECCO VALSERENA MALGALTA GELSOMORO CAMPOFIORE BOSCHETTO "
      "ROGGIANOVA COLLEVERDE SALICETO DUEPONTI L'ARGINE PIANSOLE");
  return farms[number % farms.size()];
}

const QStringList& centreNames() {
  static const QStringList centres{"CENTRO PRATONE",  "TORI DELLE VALLI", "F.A. TRE FIUMI", "STAZ. COLLALTO",
                                   "SEME & PROGENIE", "CENTRO RIOCHIARO", "F.A. MONTESOLE", "NORDVALLE"};
  return centres;
}

}  // namespace vobrant::sample
