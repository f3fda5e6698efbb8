#include "cards/pezzata_rossa/pezzata_rossa_cards.h"

#include "cards/pezzata_rossa/defects.h"
#include "cards/pezzata_rossa/pages.h"
#include "cards/pezzata_rossa/report_values.h"
#include "cards/pezzata_rossa/type_profile.h"

namespace vobrant::cards {

using namespace pezzata_rossa;

namespace {

Header header(Figure badge, const QStringList& defects) {
  Facts facts = headerFacts(label);
  facts.insert(facts.end(),
               {{fixed("% RH:"), "rh", unlessZero()}, {fixed("% Mon:"), "mon"}, {fixed("Figlie"), "figlie_mu", count}});
  return {facts, {std::move(badge)}, defectBoxes(defects)};
}

}  // namespace

Card prpr_dati() {
  const std::map<QString, Label> states{{"IS", fixed("Importazione")},
                                        {"PR", fixed("Toro Provato")},
                                        {"NI", fixed("Toro Non Autorizzato in Italia")},
                                        {"GE", fixed("Toro Provato Genomicamente")}};
  Card card = blankCard(List::prpr, label);
  card.header = header(Figure::coded("Text13", "stato", states), defectCodes());
  card.pages = {provenProductionPage(), morphologyPage(typeProfile()), pedigreePage(ListKind::proven),
                comparisonPage()};
  card.navigationNames = {"Inizio", "su", "giù", "fine"};
  card.report = "prossapr";
  card.prepareReport = prepareProssapr;
  return card;
}

Card prpe_dati() {
  return {
      .name = "prpe_dati",
      .list = List::prpe,
      .header = header(Figure("azienda"), {"BM", "DW", "F2", "ZD", "TP", "F4", "AR", "B2"}),
      .pages = {youngProductionPage(), performanceTestPage(), pedigreePage(ListKind::pedigree)},
      .previewTip = fixed("Anteprima di Stampa"),
      .printTip = fixed("Stampa"),
      .report = "prossape",
      .prepareReport = prepareProssape,
  };
}

}  // namespace vobrant::cards
