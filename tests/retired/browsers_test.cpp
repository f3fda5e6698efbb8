/*
 * Opens the earlier browser screens on a herd of five bulls and checks their captions, columns,
 * filters, sorting and icons. The fixture's open() returns home, builds the screen that the name
 * stands for and shows it; the tests then press its controls by name and read the grid.
 */
#include "retired/earlier_browsers.h"
#include "retired/earlier_bruna_browsers.h"
#include "retired/frpr_f.h"
#include "support/browser_test.h"

namespace vobrant {
namespace {

using enum List;

class RetiredBrowser : public BrowserTest {
protected:
  void SetUp() override {
    for (List list : {frpr, brpr, prpr})
      addHerd(list);
    // Leaves BRUTO, BRUNO and BRAVO. Only frpr_f works on this view, which is why its caption
    // counts three bulls and not five.
    m_provenBulls.define({.filter = where("nome_sog_c").beginsWith("BR")});
  }

  void open(const QString& name, GenomicMode mode = GenomicMode::proven) {
    goHome();
    shell().screens.open(make(name, mode));
    settle();
  }

  QVariantList pictures(int column) {
    QVariantList shown;
    for (int row = 0; row < grid().model()->rowCount(); ++row)
      shown << grid().model()->index(row, column).data(RecordModel::pictureRole);
    return shown;
  }

private:
  // The order of the checks matters: names that begin with "brpr" are settled before the last
  // line, where everything but "frpr_o" becomes prpr_o. The mode has an effect on frpr_o alone.
  std::unique_ptr<Screen> make(const QString& name, GenomicMode mode) {
    Wiring& opener = application().wiring();
    if (name == "frpr_f")
      return frpr_f(shell(), opener, m_provenBulls);
    if (name == "prova_grafico")
      return prova_grafico(shell());
    if (name.startsWith("brpr"))
      return (name == "brpr_i" ? brpr_i : brpr_old)(shell(), opener, m_memory);
    return std::make_unique<Browser>(shell(), opener, name == "frpr_o" ? frpr_o(mode) : prpr_o(), m_memory);
  }

  ListMemory m_memory;
  VistaLista m_provenBulls{database(), frpr};
};

TEST_F(RetiredBrowser, EachOpensWithItsOwnCaptionAndColumns) {
  struct Case {
    const char* name;
    const char* caption;
    int columnCount;
    const char* firstColumns;
    // Where the field picked in Combo2 must appear; -1 for a screen on which nothing is picked and
    // the field must be absent.
    int customPlace;
  };
  // Leaves nascita as the single entry on offer, so choosing index 0 below always means that
  // field.
  for (Breed breed : {Breed::frisona, Breed::bruna, Breed::pezzataRossa})
    offerOnly(breed, {{"campo", "nascita"}, {"tipo", "D"}});
  for (const Case& c : {
           Case{"frpr_o", "Riga - Provati - 2018 -  n. 5 Tori italiani", 14, "n_ilq nome_sog_c m_sogg", 1},
           {"frpr_f", "Tori n.3", 11, "n_ilq m_sogg nome_sog_c", -1},
           {"brpr_old", "Razza - Provati - 2018 -  n.5", 15, "gradim2 n_ilq nome_sog_c", 2},
           {"brpr_i", "Razza - Provati - 2018 -  n.5", 15, "n_ilq g nome_sog_c", 2},
           {"prova_grafico", "Form1", 3, "g g nome_sog_c", -1},
           {"prpr_o", "Razza - Provati - 2018 -  n.5", 19, "dif_ida dif_ida n_ida", 0},
       }) {
    SCOPED_TRACE(c.name);
    open(c.name);
    EXPECT_EQ(top().objectName(), c.name);
    EXPECT_EQ(top().caption(), c.caption);
    EXPECT_EQ(fields().size(), c.columnCount);
    EXPECT_EQ(fields().mid(0, 3).join(' '), c.firstColumns);
    if (c.customPlace >= 0)
      choose("Combo2", 0);
    EXPECT_EQ(columnOf("nascita"), c.customPlace);
  }
}

TEST_F(RetiredBrowser, FrisonaGenomicSubsetsAskForTheDateOfLeavingTheCentre) {
  // All five start as IG with a date. Then ZORRO and BRUNO become PG, and BRUNO and BRAVO lose
  // their date. Of the dated bulls, binte shows those that are not PG, ASSO and BRUTO, and bital
  // shows ZORRO; orig_p makes no difference here.
  database().update(bullLayout(frpr), {{"genomica", "G"}, {"stato", "IG"}, {"data_ucg", QDate(2018, 1, 1)}});
  set(frpr, "ZORRO", {{"stato", "PG"}});
  set(frpr, "BRUNO", {{"stato", "PG"}, {"data_ucg", QDate()}});
  set(frpr, "BRAVO", {{"orig_p", "GM"}, {"data_ucg", QDate()}});
  set(frpr, "BRUTO", {{"orig_p", "GM"}});
  open("frpr_o", GenomicMode::genomic);
  click("binte");
  EXPECT_EQ(names(), "ASSO BRUTO");
  EXPECT_THAT(top().caption(), HasText("n. 2 Tori esteri"));
  click("bital");
  EXPECT_EQ(names(), "ZORRO");
}

TEST_F(RetiredBrowser, TheFirstOneSortsWithinTheFilterAndKeepsItsBull) {
  open("frpr_f");
  EXPECT_EQ(text("Combo1"), "PFT (ilqm)");
  click("Command3");
  choose("Combo1", "PFT (ilqm)");
  // The name after the colon is the current bull. Sorting leaves it on BRAVO in the last row
  // instead of jumping to the first, and no bull from outside the filter appears.
  EXPECT_EQ(names() + ": " + text("nome_sog_c"), "BRUTO BRUNO BRAVO: BRAVO");
  choose("Combo1", "Proteine kg (pr_kg)");
  EXPECT_EQ(fields().front(), "m_sogg");
  click("Command6");
  EXPECT_EQ(top().objectName(), "frpr_dati");
}

TEST_F(RetiredBrowser, BrunaButtonsNarrowWithoutTouchingEachOtherOrTheCaption) {
  set(brpr, "ZORRO", {{"stato", "IA"}, {"disp_seme", "***"}});
  open("brpr_old");
  click("Command1");
  // A second press changes nothing on brpr_old, whereas on brpr_i it brings the full list back, as
  // seen below.
  click("Command1");
  EXPECT_EQ(names(), "ZORRO");

  open("brpr_i");
  click("Command2");
  click("Command1");
  EXPECT_EQ(names() + ' ' + text("Command2"), "ZORRO Tutti i Tori");
  click("og08");
  // Sets a filter text and a count as if another screen had left them, and the caption must ignore
  // both and still say five.
  application().wiring().context().cFiltro = "Filtro: MIO";
  application().wiring().context().numerotori = 1;
  top().dismiss();
  EXPECT_THAT(top().caption(), HasText("2018 -  n.5"));
  click("Command1");
  // All five bulls are back, not just those that Command2 had left, and ZORRO is still the current
  // one.
  EXPECT_EQ(names() + ": " + current(), "BRUTO ZORRO ASSO BRUNO BRAVO: ZORRO");
  EXPECT_EQ(text("Command1"), "Solo Seme Disponibile");
}

TEST_F(RetiredBrowser, BrunaBuildersRankIntoTheEarlierWorkTable) {
  set(brpr, "ASSO", {{"ilqm", 900}, {"igt_p", "  112"}});
  set(brpr, "BRUNO", {{"ilqm", 800}, {"igt_p", "  -  "}});
  for (const char* name : {"brpr_old", "brpr_i"}) {
    open(name);
    click("Command3");
    click("og01");
    // ASSO with 900 comes ahead of BRUNO with 800.
    EXPECT_THAT(shown("nome").toStdString(), testing::StartsWith("ASSO BRUNO"));
    // igt_p is text in the bulls' table and a number in the work table: "  112" becomes 112.00,
    // and a dash becomes 0.00.
    EXPECT_THAT(shown("igt_p").toStdString(), testing::StartsWith("112.00 0.00"));
    EXPECT_EQ(columnOf("gr_kg"), -1);
  }
}

TEST_F(RetiredBrowser, IconsFollowTheEarlierRules) {
  set(brpr, "ZORRO", {{"g", 70}});
  open("brpr_i");
  EXPECT_EQ(pictures(1).mid(0, 2), (QVariantList{"question.ico", "arwdsu.ico"}));
  open("prova_grafico");
  // This first column shows g as well, but with other icons than brpr_i.
  EXPECT_EQ(pictures(0).mid(0, 2), (QVariantList{"exclem.ico", "question.ico"}));

  set(prpr, "BRUTO", {{"dif_ida", 171}, {"stato", "GE"}});
  set(prpr, "ZORRO", {{"dif_ida", 170}});
  open("prpr_o");
  // The first two columns both show dif_ida, each with its own rule for the icon, so the same
  // bulls get different faces.
  EXPECT_EQ(pictures(0).mid(0, 3), (QVariantList{"face02.ico", "face02.ico", "face01.ico"}));
  EXPECT_EQ(pictures(1).mid(0, 3), (QVariantList{"face02.ico", "face04.ico", "face04.ico"}));
  EXPECT_FALSE(cell(0, "ilqm", Qt::BackgroundRole).isValid());
  // The limit itself earns no icon: 170 and -170 give none, while 171 gives i2 and -171 gives i3.
  EXPECT_EQ((QStringList{im2(171), im2(170), im2(-170), im2(-171)}), (QStringList{"i2", "", "", "i3"}));
}

}  // namespace
}  // namespace vobrant
