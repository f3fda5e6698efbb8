/*
 * Checks how the pedigree page names a bull's ancestors and opens a popup for each one clicked.
 * SetUp spreads the ancestors over the proven, not enabled and young lists and the dam table, then
 * opens the card on a subset that leaves the sires out. The tests click boxes and read the popups,
 * or the messages shown when an ancestor is not found.
 */
#include "cards/card_test.h"

#include <QAbstractButton>

namespace vobrant::cards {
namespace {

using testing::ElementsAre;

class FrisonaPedigree : public CardTest {
protected:
  void SetUp() override {
    const Assignments ancestors{{"m_padre", "SIRE"},        {"nome_pad_c", "ARGO"},  {"m_padre_p", "NAMELESS"},
                                {"m_padre_m", "FOREIGN"},   {"nome_pma_c", "BOSS"},  {"m_bis_m", "YOUNG"},
                                {"nome_bim_c", "CUCCIOLO"}, {"m_madre", "DAM"},      {"nome_mad_l", "ALBA"},
                                {"m_madre_m", "GRANDDAM"},  {"nome_mam_l", "BRINA"}, {"nome_sog_c", "FIGLIO"},
                                {"genomica", "g"},          {"stato", "PG"}};
    addBull(List::frpr, ancestors);
    addBull(List::frpr, {{"m_sogg", "ORPHAN"}, {"stato", "PG"}});
    // The sires get no stato, so the PG subset below excludes them and they can be found only by a
    // search beyond the view.
    addBull(List::frpr,
            {{"m_sogg", "SIRE"}, {"nome_sog_c", "ARGO"}, {"genomica", "G"}, {"ilqm", 2100}, {"ic_mam", -9.99}});
    addBull(List::frpr, {{"m_sogg", "NAMELESS"}, {"nome_sog_l", "LONG NAME"}});
    // SIRE is stored in two lists with different figures; the popup must show 2100 from the proven
    // one, not this 1.
    addBull(List::frni, {{"m_sogg", "SIRE"}, {"genomica", "H"}, {"ilqm", 1}});
    addBull(List::frni, {{"m_sogg", "FOREIGN"}, {"genomica", "H"}, {"latte", 1200}});
    addBull(List::frpe, {{"m_sogg", "YOUNG"}, {"genomica", "G"}});
    database().insert(Record(damLayout(Breed::frisona), {{"marca", "DAM"}, {"ilqm", 1500}, {"ag", "b+"}}));
    database().insert(Record(damLayout(Breed::frisona), {{"marca", "GRANDDAM"}, {"ilqm", 700}}));
    openCard(List::frpr, {.subset = where("stato").is("PG")});
    showPage("p1");
  }
};

TEST_F(FrisonaPedigree, FindsSiresOutsideTheViewButNeverAmongTheYoungBulls) {
  for (const auto& [box, name] : {std::pair{"toro", "FIGLIO (g)"},
                                  {"tree_nome_pad_c", "ARGO (G)"},
                                  {"tree_nome_pma_c", "BOSS (H)"},
                                  {"tree_nome_bim_c", "CUCCIOLO ( )"},
                                  {"tree_nome_bip_c", " ( )"},
                                  {"tree_nome_mad_l", "ALBA"}})
    EXPECT_EQ(text(box), name);

  // Three clicks open popups and only the last reports a failure, since YOUNG exists solely in the
  // young list. The view must still hold its two bulls and stand at the first.
  for (const char* box : {"tree_nome_pad_c", "tree_nome_pap_c", "tree_nome_pma_c", "tree_nome_bim_c"})
    click(box);
  EXPECT_THAT(desktop().takeMessages(), ElementsAre("inform: Toro non presente in archivio"));
  EXPECT_EQ(textIn("pa", "ilqm"), "2100");
  EXPECT_EQ(textIn("pa", "latte"), "");
  EXPECT_EQ(textIn("pa", "ic_mam"), "-9.99");
  EXPECT_EQ(textIn("np", "name"), "LONG NAME");
  EXPECT_EQ(textIn("pm", "latte"), "1.200");
  EXPECT_EQ(view().size(), 2);
  EXPECT_EQ(view().position(), 0);
}

TEST_F(FrisonaPedigree, KeepsEachPopupUntilItIsClickedOrTheCardMoves) {
  // The repeated click covers a box whose popup is already open.
  for (const char* box : {"tree_nome_mad_l", "tree_nome_mam_l", "tree_nome_pad_c", "tree_nome_pad_c"})
    click(box);
  showPage("p2");
  showPage("p1");
  EXPECT_EQ(textIn("ma", "ilqm"), "1.500");
  EXPECT_EQ(textIn("ma", "ag"), "B+");
  EXPECT_EQ(textIn("mm", "name"), "BRINA");
  EXPECT_EQ(textIn("mm", "ilqm"), "700");
  // An open popup must not cover another box entirely, or that ancestor could no longer be
  // clicked; partial overlap is accepted.
  for (const auto* box : control("p1").findChildren<QAbstractButton*>()) {
    for (const char* popup : {"pa", "ma", "mm"})
      EXPECT_FALSE(box->objectName() != "toro" && control(popup).geometry().contains(box->geometry())) << popup;
  }

  // Clicking a popup closes that one alone, while moving to another bull closes the rest.
  click("ma");
  EXPECT_FALSE(isUsable("ma"));
  EXPECT_TRUE(isUsable("mm"));
  navigate(1);
  EXPECT_FALSE(isUsable("mm") || isUsable("pa"));
}

TEST_F(FrisonaPedigree, TakesNobodyForAnAncestorWithoutACode) {
  // Moves to ORPHAN, which has no ancestor codes. SetUp gives the first bull no m_sogg, so a blank
  // matching a blank must not count as a find.
  next();
  for (const char* box : {"tree_nome_pad_c", "tree_nome_mad_l", "tree_nome_mam_l"})
    click(box);
  EXPECT_THAT(desktop().takeMessages(),
              ElementsAre("inform: Toro non presente in archivio", "inform: Marca non in archivio",
                          "inform: Marca non presente in archivio"));
}

}  // namespace
}  // namespace vobrant::cards
