/*
 * Describes the figures that close a printed list, one function per breed. Each returns a `Footer`
 * by value: a title that still holds its `%1`, then lines of items, each with a label, a field
 * name, a number pattern and, in many items, an `Over` value such as `aboveZero`. Nothing is read
 * or calculated here. The first item takes the field `ilqm` in all four footers, under a different
 * label in each.
 */
#include "printing/breed_footers.h"

namespace vobrant {

using enum Over;

// The language is not used, so the texts are Italian whatever is asked for.
Footer frisonaFooter(Language) {
  // Each label is padded with spaces to 11 characters. The patterns of the first item in a line
  // have six characters, such as "99,999" or "999.99", and those of the later items five, such as
  // "99.99", "99999" or "9,999". A new item needs the widths of its place, or the items below each
  // other no longer match. `igt_p` and `ic_mam` take `typeProofs` here but `aboveZero` in
  // `brunaFooter`, so lines cannot simply be copied between the two.
  return {" Media %1 Tori",
          {
              {{{"PFT        ", "ilqm", "99,999"},
                {"Proteine % ", "prot_p", "99.99"},
                {"Profondità ", "profon", "99.99"},
                {"Funz.Arti  ", "ind_afunz", "99.99"},
                {"M.Alt.Post.", "ma_al_pos", "99.99"},
                {"Cap.Lung.  ", "di_capez", "99.99"}}},
              {{{"Rank       ", "rank", "99,999", aboveZero},
                {"Proteine kg", "prot_k", "99999"},
                {"Angolosità ", "angol", "99.99"},
                {"Arti Lato  ", "arti", "99.99"},
                {"M.Lar.Post.", "ma_la_pos", "99.99"},
                {"I.Mammella ", "ic_mam", "99.99", typeProofs}}},
              {{{"Latte      ", "latte", "99,999"},
                {"Tipo       ", "igt_p", "99.99", typeProofs},
                {"Groppa Ang.", "ang_gro", "99.99"},
                {"Piedi      ", "piedi", "99.99"},
                {"Legamento  ", "legam", "99.99"}}},
              {{{"Grasso %   ", "gras_p", "999.99"},
                {"Statura    ", "statura", "99.99"},
                {"Groppa Lar.", "lar_gro", "99.99"},
                {"Arti/Piedi ", "ind_ap", "99.99"},
                {"M.Profond. ", "ma_pro", "99.99"}}},
              {{{"Grasso Kg  ", "gras_k", "99,999"},
                {"Forza      ", "forza", "99.99"},
                {"Arti Dietro", "ind_apost", "99.99"},
                {"M.Att.Ant. ", "ma_fo_ant", "99.99"},
                {"Capezzoli  ", "po_capez", "99.99"}}},
              {{{"IES €      ", "ies", "99,999", aboveZero},
                {"Longevità  ", "long", "9,999", aboveZero},
                {"Fertilità  ", "ff_ig", "9,999", aboveZero},
                {"Cellule    ", "ind_cs", "9,999", aboveZero},
                {"BCS        ", "bcs_ebv", "9,999", aboveZero}}},
          }};
}

// Any change to the lines of `frisonaFooter` shows up here too, apart from the first label.
Footer jerseyFooter(Language language) {
  Footer footer = frisonaFooter(language);
  // This holds only while the `ilqm` item comes first in the first line: an item put before it
  // would get the label instead. The new label keeps the 11 characters of the old one.
  footer.lines[0].items[0].label = "IQJ        ";
  return footer;
}

Footer brunaFooter(Language language) {
  // The three texts must come in the order Italian, English, German. A language other than `en`
  // and `de` gets the Italian one.
  const auto said = [language](const char* italian, const char* english, const char* german) {
    return language == Language::en ? english : language == Language::de ? german : italian;
  };
  // Label widths go by the place in the line: 11, 12, 14, 14 and 15 characters in Italian and
  // English, but 11, 11, 14, 15 and 15 in German. A changed translation must keep the width of its
  // place and language. The patterns all have six characters. The last line holds a single item,
  // padded to 15 like the fifth place above it, and a number of its own after the items.
  return {said(" Media %1 Tori", " Average %1 Bulls", " Durchschnitt %1 Stiere"),
          {
              {{{said("Ite        ", "Ite        ", "Ite        "), "ilqm", "99,999"},
                {said("Proteine  % ", "Protein   % ", "Eiweiß   % "), "prot_p", "999.99"},
                {said("Forza-Vigore  ", "Strength      ", "Stärke        "), "forza", "999.99", aboveZero},
                {said("Arti Lato     ", "Rear Leg Set  ", "Hinterbeinw.   "), "arti", "999.99", aboveZero},
                {said("Mam.Alt.Post.  ", "Rear Ud.height ", "Hintereu.höhe  "), "ma_al_pos", "999.99", aboveZero}}},
              {{{said("Rank       ", "Rank       ", "Rank       "), "rank", "99,999", aboveZero},
                {said("Proteine  kg", "Protein   kg", "Eiweiß   kg"), "prot_k", "999999"},
                {said("Profondità    ", "Body Depth    ", "Körpertiefe   "), "profon", "999.99", aboveZero},
                {said("Qualità Garr. ", "Hock Quality  ", "Sprunggelenk   "), "qual_gar", "999.99", aboveZero},
                {said("Mam.Lar.Post.  ", "Rear Ud.width  ", "Hintereu.br.   "), "ma_la_pos", "999.99", aboveZero}}},
              {{{said("Latte      ", "Milk       ", "Milch      "), "latte", "99,999"},
                {said("I.Punteggio ", "F.S.I       ", "Typ        "), "igt_p", "999.99", aboveZero},
                {said("Linea Dorsale ", "Top Line      ", "Rückenlinie   "), "l_dorsale", "999.99", aboveZero},
                {said("Pastoie       ", "Pasterns      ", "Fesseln        "), "piedi", "999.99", aboveZero},
                {said("Legamento      ", "Udder Cleft    ", "Zentralband    "), "legam", "999.99", aboveZero}}},
              {{{said("Grasso %   ", "Fat    %   ", "Fett   %   "), "gras_p", "999.99"},
                {said("I.Mammella  ", "Udder       ", "Euter      "), "ic_mam", "999.99", aboveZero},
                {said("Angolo Groppa ", "Rump Angle    ", "Beckenneig.   "), "ang_gro", "999.99", aboveZero},
                {said("Alt.Talloni   ", "Hoof height   ", "Trachtenhöhe   "), "alt_tal", "999.99", aboveZero},
                {said("Mam.Profondità ", "Udder Depth    ", "Eutertiefe     "), "ma_pro", "999.99", aboveZero}}},
              {{{said("Grasso Kg  ", "Fat    Kg  ", "Fett   Kg  "), "gras_k", "99,999"},
                {said("Statura     ", "Stature     ", "Rahmen     "), "statura", "999.99", aboveZero},
                {said("Amp.Struttur. ", "Thurl Width   ", "Beckenbreite  "), "lar_gro", "999.99", aboveZero},
                {said("Mam.Att.Ant.  ", "Fore ud.Att.  ", "Voreuteraufh.  "), "ma_fo_ant", "999.99", aboveZero},
                {said("Dir. Capezzoli ", "Teat direction ", "Zitzenstellung "), "po_capez", "999.99", aboveZero}}},
              {{{said("Lung.Capezzoli ", "Teat length    ", "Zitzenlänge    "), "di_capez", "999.99", aboveZero}}, 84},
          }};
}

Footer pezzataRossaFooter(Language) {
  // Labels here end in one space and are not padded to a common width. Values are given by
  // position, so an item that ends in 4 has to spell out its `Over` value, if only as
  // `everyValue`. The second line has no items, just its number.
  return {" Media %1 Tori",
          {
              {{{"IDA ", "ilqm", "9999", everyValue, 4},
                {"Rank ", "rank", "99", aboveZero, 4},
                {"Latte kg ", "latte", "9999", everyValue, 4},
                {"Grasso % ", "gras_p", "99.99"},
                {"Kg ", "gras_k", "999", everyValue, 4},
                {"Proteine % ", "prot_p", "99.99"},
                {"kg ", "prot_k", "999"}}},
              {{}, 40},
              {{{"I.Carne ", "igt_c", "999", aboveZero},
                {"Taglia ", "taglia", "999", aboveZero},
                {"Muscolosità ", "musc", "999", aboveZero},
                {"Arti Piedi ", "arti_piedi", "999", aboveZero},
                {"Mammella ", "mammella", "999", aboveZero}}},
          }};
}

}  // namespace vobrant
