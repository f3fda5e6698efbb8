/*
 * Builds the print settings of each breed as plain values, with printProfile choosing the builder.
 * The jersey profile starts from the frisona one and replaces just the kinds and the footer, so
 * other changes to frisona reach both. Fields that a builder leaves out keep the defaults of
 * PrintProfile: pezzataRossa names no sheet format and so has no export.
 */
#include "printing/print_profile.h"

#include "printing/breed_footers.h"

namespace vobrant {
namespace {

constexpr int any = NumberPicture::any;

// The suffix on the layout name tells the kinds apart: reportfr gives reportfr, reportfr2 and
// reportfro.
std::vector<ReportKind> threeKinds(const QString& layout) {
  return {{{"stampaop1", "con media"}, layout},
          {{"stampaop2", "senza media"}, layout + '2'},
          {{"stampaop3", "orizzontale"}, layout + 'o'}};
}

PrintProfile frisonaPrint() {
  return {
      .screen = "stampa_frpr",
      .dictionary = Breed::frisona,
      .coloursHeadings = true,
      .closesAfterDeleting = true,
      .kinds = threeKinds("reportfr"),
      .lines = {{{0, 6, "99,999"}, {1, 6, "9999.9"}, {0, 7, "999,999"}, {0, 8, "9999,999"}, {2, any, "99.99"}}},
      .footer = frisonaFooter,
      .sheetFormat = SheetFormat::biff2,
  };
}

PrintProfile jerseyPrint() {
  PrintProfile profile = frisonaPrint();
  profile.kinds = threeKinds("reportje");
  profile.footer = jerseyFooter;
  return profile;
}

PrintProfile brunaPrint() {
  PrintProfile profile{
      .screen = "stampa_brpr",
      .dictionary = Breed::bruna,
      .isMaximised = true,
      .offerFlag = "stampa",
      .picksHeadings = true,
      .kinds = threeKinds("reportbr"),
      .lines = {{{0, 6, "99,999"}, {0, 2, "99"}, {0, any, "99999"}, {2, any, "99.99"}}},
      .footer = brunaFooter,
      .sheetFormat = SheetFormat::biff5,
  };
  // The shared helper has already made the captions, so they are swapped here for fixed ones built
  // from their fallback text.
  for (ReportKind& kind : profile.kinds)
    kind.caption = fixedCaption(kind.caption.fallback);
  return profile;
}

PrintProfile pezzataRossaPrint() {
  return {
      .screen = "stampa_prpr",
      .dictionary = Breed::pezzataRossa,
      .kinds = {{.layout = "reportpr"}},
      .lines = {.pictures = {{0, 6, "99,999"}, {0, any, ownPicture}, {any, any, "99.99"}}, .longestLine = 125},
      .footer = pezzataRossaFooter,
  };
}

}  // namespace

PrintProfile printProfile(Breed breed) {
  switch (breed) {
    case Breed::frisona:
      return frisonaPrint();
    case Breed::jersey:
      return jerseyPrint();
    case Breed::bruna:
      return brunaPrint();
    case Breed::pezzataRossa:
      return pezzataRossaPrint();
  }
  // A new breed needs its own case above, since running past the switch is undefined behaviour.
  Q_UNREACHABLE();
}

}  // namespace vobrant
