/*
 * Checks one pezzata rossa card in two forms: the widgets on the screen and the values handed to a
 * report. Both are built from the same card description and the same bull, and the expected labels
 * come from the stored texts, so a changed wording does not break the test, but a changed order
 * does.
 */
#include "retired/prpr_dati_old.h"

#include "cards/card_report.h"
#include "cards/view/card_screen.h"
#include "support/program_test.h"

namespace vobrant::cards {
namespace {

using EarlierPezzataRossaCard = ProgramTest;

TEST_F(EarlierPezzataRossaCard, HasItsOwnOrderOfTraitsAndOfTexts) {
  installSample(Breed::pezzataRossa);
  addBull(List::prpr, {{"m_sogg", "PROVA"}, {"lu_groppa", 88}, {"l_p_mam", 120}, {"l_tronco", 101}});
  VistaLista view(database(), List::prpr);
  // The subset picks PROVA out of the sample bulls, so that view.current() below is the bull whose
  // figures are known.
  view.define({.subset = where("m_sogg").is("PROVA")});
  shell().screens.open(std::make_unique<CardScreen>(shell(), prpr_dati_old(), view));
  const CardSources sources(workspace(), List::prpr);
  const auto textOf = [&](int key) { return sources.texts.text(numberedKey("prpr_datit", key)); };

  const std::pair<const char*, QString> shown[] = {
      {"mon", ""},       {"Text7", "88"},         {"label32", textOf(32)}, {"label57", ""},         {"Text17", "0"},
      {"Text26", "101"}, {"label76", textOf(76)}, {"label78", textOf(78)}, {"label81", textOf(81)},
  };
  for (const auto& [name, expected] : shown)
    EXPECT_EQ(text(name), expected) << name;

  const ReportValues values = cardValues(prpr_dati_old(), Bull::of(sources, view.current()));
  // value() gives an empty string or map past the end, so a list that is too short fails the
  // comparison instead of crashing.
  EXPECT_EQ(values["morf"].toStringList().value(16), "la_atpo");
  const ReportValues bodyLength = values["traits"].toList().value(25).toMap();
  EXPECT_EQ(bodyLength["label"].toString(), textOf(76));
  EXPECT_EQ(bodyLength["value"].toString(), "101");
  goHome();
}

}  // namespace
}  // namespace vobrant::cards
