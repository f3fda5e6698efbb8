/*
 * Exercises the list browsers through their buttons, combo boxes and grid. Most tests start from
 * `addHerd`, which fills a list with the same five bulls, change a few fields with `set`, open the
 * list and compare the names in view, the current bull and the caption. The parameterised tests
 * run the same steps on ten lists and take the differences from a table; the later ones cover what
 * belongs to single breeds. `OpenedScreens` replaces the screens behind the buttons, to show what
 * a browser does when one of them closes.
 */
#include "support/browser_test.h"

#include "lists/browser.h"

#include <QScrollBar>

namespace vobrant {
namespace {

using enum List;

// The five bulls by rank, 1 to 5. The next constant has the same bulls by their codes, where ZORRO
// with IT05 comes last.
constexpr char ranked[] = "BRUTO ZORRO ASSO BRUNO BRAVO";
constexpr char coded[] = "ASSO BRUTO BRAVO BRUNO ZORRO";
constexpr char refusal[] = "stop: Impossibile creare Indice. Altro utente usa il file";

// What one list's browser is expected to do with the herd. The fields follow the steps of the
// tests below, so a new list needs just one more row in the table.
struct Case {
  List list;
  const char* caption;
  // The part after the breed, mode and year, once og13 has removed the filter.
  const char* captionWithoutFilter;
  const char* opensOn;
  const char* reopensOn;       ///< After it was left on its last bull.
  const char* afterLongFind;   ///< The current bull after seeking "BETA" from the last bull.
  const char* afterShortFind;  ///< The view and the current bull after seeking "BR" on top of that.
  // The column in which the field of the custom order appears.
  int customPlace;
  // The test gives BRUNO centre 9 and ZORRO centre 10, and the other three none. Some lists show
  // just those two. Others put the three without a value first, then either compare as numbers, 9
  // before 10, or as text, "10" before "9".
  const char* customOrder;
  // The Jersey lists share their files with the Frisona lists.
  const char* orderFile;
  // Whether the file stays held after a return to a standard order and after the browser has
  // closed.
  bool keepsOrderFile;
};

// clang-format off
const Case cases[] = {
  {frpr, "Riga - Provati - 2018 -  n. 5 Tori italiani", "n.5 Tori italiani", "BRUTO", "BRUTO", "BRUTO",
   "BRUTO BRUNO BRAVO: BRUTO", 1, "BRUNO ZORRO", "indfrpr.idx", false},
  {frpe, "Riga - Giovani - 2018 -  n. 5 Genomici", "n.5 Genomici", "ASSO", "ASSO", "ZORRO",
   "BRUTO BRAVO BRUNO: BRUNO", 2, "BRUNO ZORRO", "indfrpe.idx", false},
  {frni, "Riga - Terzi - 2018 -  n.5", "n.5", "ZORRO", "BRAVO", "BRAVO",
   "BRUTO BRUNO BRAVO: BRUNO", 2, "BRUNO ZORRO", "indfrni.idx", false},
  {jepr, "Razza - Provati - 2018 -  n.5", "n.5", "BRUTO", "BRUTO", "BRAVO",
   "BRUTO BRUNO BRAVO: BRUNO", 2, "BRAVO BRUTO ASSO BRUNO ZORRO", "indfrpr.idx", false},
  {jepe, "Razza - Giovani - 2018 -  n.5", "n.5", "ZORRO", "BRAVO", "BRAVO",
   "BRUTO BRUNO BRAVO: BRUNO", 2, "BRAVO BRUTO ASSO ZORRO BRUNO", "indfrpe.idx", false},
  {brpr, "Razza - Provati - 2018 -  n.5", "n.5", "BRUTO", "BRAVO", "BRAVO",
   "BRUTO BRUNO BRAVO: BRUTO", 4, "BRUNO ZORRO", "indbrpr.idx", true},
  {brpe, "Razza - Giovani - 2018 -  n.5", "n.5", "BRUTO", "BRAVO", "BRAVO",
   "BRUTO BRUNO BRAVO: BRUTO", 3, "BRUNO ZORRO", "indbrpe.idx", true},
  {brni, "Razza - Terzi - 2018 -  n.5", "n.5", "BRUTO", "BRAVO", "BRAVO",
   "BRUTO BRUNO BRAVO: BRUTO", 3, "BRUNO ZORRO", "indbrni.idx", true},
  {prpr, "Razza - Provati - 2018 -  n.5", "n.5", "BRUTO", "BRUTO", "BRAVO",
   "BRUTO BRUNO: BRUNO", 1, "BRAVO BRUTO ASSO ZORRO BRUNO", "indprpr.idx", true},
  {prpe, "Razza - Giovani - 2018 -  n.5", "n.5", "ZORRO", "BRAVO", "BRAVO",
   "BRUTO BRUNO: BRUNO", 0, "BRAVO BRUTO ASSO ZORRO BRUNO", "indprpe.idx", true},
};
// clang-format on

class EachBrowser : public BrowserTest, public testing::WithParamInterface<Case> {
protected:
  void SetUp() override { addHerd(c.list); }
  // Tries to take the file itself. A hold obtained this way is a temporary that ends with the
  // expression, so asking does not keep the file.
  bool isHeld() { return !FileHold::take(workspace().pathOf(c.orderFile)); }

  // GoogleTest sets the parameter before it builds the fixture, so it can be read in an
  // initialiser.
  const Case& c = GetParam();
};

INSTANTIATE_TEST_SUITE_P(, EachBrowser, testing::ValuesIn(cases),
                         [](const auto& each) { return nameOf(each.param.list).toStdString(); });

TEST_P(EachBrowser, OpensWithItsCaptionOrderAndCurrentBull) {
  openList(c.list);
  EXPECT_EQ(top().objectName(), nameOf(c.list));
  EXPECT_EQ(top().caption(), c.caption);
  // Only frpe opens in the order of the codes.
  EXPECT_EQ(names(), c.list == frpe ? coded : ranked);
  EXPECT_EQ(current(), c.opensOn);
  EXPECT_EQ(grid().currentIndex().data(), c.opensOn);

  // Goes to the last bull and tries one step further, which must not move it. Some lists remember
  // this bull and others start afresh.
  click("fine");
  click("giu");
  click("og10");
  openList(c.list);
  EXPECT_EQ(current(), c.reopensOn);
}

TEST_P(EachBrowser, FindsInItsOwnWay) {
  openList(c.list);
  click("fine");
  // The blanks and the small letters show that the text is trimmed and compared without regard to
  // case.
  find("og11", " beta ");
  EXPECT_EQ(names(), "BRUTO BRUNO");
  EXPECT_EQ(current(), c.afterLongFind);
  EXPECT_EQ(grid().selectionModel()->hasSelection(), c.list == frpr);

  // A search that finds nothing leaves both the view and the current bull as they were. The signs
  // that SQL treats as wildcards or quotes must be taken literally: as a pattern, "B%" would bring
  // BRAVO in.
  for (const char* inVain : {"", "X", "B%", "B_U", "'\"\\"}) {
    find("og06", inVain);
    EXPECT_EQ(names() + ": " + current(), QString("BRUTO BRUNO: ") + c.afterLongFind) << inVain;
  }
  // Most lists search the whole list again, so BRAVO comes back. The prpr and prpe browsers search
  // within the bulls already found, which leaves BRUTO and BRUNO.
  find("og06", "br");
  EXPECT_EQ(names() + ": " + current(), c.afterShortFind);
  EXPECT_EQ(top().caption(), c.caption);

  // Codes look like IT05, so this one has to be found from the middle.
  find("og12", "T03");
  click("giu");
  EXPECT_EQ(names() + ": " + current(), "BRAVO: BRAVO");
  // Unlike the vain searches with og06, this one empties the view.
  find("og12", "%");
  EXPECT_EQ(names() + current(), "");

  click("og13");
  EXPECT_EQ(grid().currentIndex().row(), 0);
  EXPECT_EQ(top().caption().section(" -  ", 1), c.captionWithoutFilter);
  // og13 left the caption without its filter; an empty search is enough to bring the full one
  // back.
  find("og06", "");
  EXPECT_EQ(top().caption(), c.caption);
}

TEST_P(EachBrowser, OrdersAndHoldsItsOrderFile) {
  // The name is in capitals, but the order must still find the field centro_fa.
  Assignments row{{"campo", "CENTRO_FA"}, {"tipo", "C"}, {"tipo2", "N"}, {"ordine", "A"}, {"it_et", "Mio"}};
  // Only some breeds' catalogues have this field, and a record can take only the fields of its
  // layout.
  if (catalogueLayout(breedOf(c.list)).has("valore"))
    row.emplace_back("valore", "S");
  offerOnly(breedOf(c.list), row);
  set(c.list, "ZORRO", {{"centro_fa", "10"}});
  set(c.list, "BRUNO", {{"centro_fa", "9"}});
  openList(c.list);

  choose("Combo2", 0);
  EXPECT_EQ(names(), c.customOrder);
  EXPECT_EQ(columnOf("centro_fa"), c.customPlace);
  EXPECT_EQ(grid().model()->headerData(c.customPlace, Qt::Horizontal), "Mio");
  // The rank columns would mean nothing in another order, so they leave the grid.
  EXPECT_THAT(fields(), testing::Each(testing::Not(testing::AnyOf("n_ilq", "n_ida"))));
  // The two boxes exclude each other: an order chosen in one clears the other, here and in the
  // step below.
  EXPECT_EQ(text("Combo1"), "");
  EXPECT_EQ(top().caption(), c.caption);
  EXPECT_TRUE(isHeld());

  choose("Combo1", "Latte kg");
  EXPECT_EQ(shown("n_latte"), "11 12 13 14 15");
  EXPECT_EQ(current(), "ZORRO");
  EXPECT_EQ(columnOf("centro_fa"), -1);
  EXPECT_EQ(control<QComboBox>("Combo2").currentIndex(), -1);
  EXPECT_EQ(isHeld(), c.keepsOrderFile);

  choose("Combo2", 0);
  click("og10");
  EXPECT_EQ(isHeld(), c.keepsOrderFile);
  // Rebuilding the indexes from the service screen makes the lists that keep their file let go of
  // it.
  click("og04");
  click("option5");
  click("Command1");
  EXPECT_FALSE(isHeld());
}

TEST_F(BrowserTest, FrisonaSubsetsFollowTheOneInForceEvenWithoutTheirTexts) {
  addHerd(frpr);
  const QDate left(2018, 1, 1);
  set(frpr, "ZORRO", {{"stato", "PG"}, {"genomica", "G"}, {"data_ucg", left}});
  set(frpr, "BRUNO", {{"stato", "PG"}, {"genomica", "G"}});
  set(frpr, "BRAVO", {{"stato", "IG"}, {"genomica", "G"}, {"orig_p", "GMACE"}});
  set(frpr, "BRUTO", {{"stato", "IG"}, {"genomica", "G"}, {"orig_p", "USA"}, {"data_ucg", left}});
  set(frpr, "ASSO", {{"stato", "IS"}});
  addBull(frpr, {{"nome_sog_c", "SENZA"}, {"stato", "IG"}, {"genomica", "G"}, {"data_ucg", left}, {"n_ilq", 6}});

  // Opens on the bulls that have a data_ucg. SENZA is like BRUTO but has no orig_p, so it is in
  // this view and drops out of the foreign subset below.
  openList(frpr, GenomicMode::genomic);
  EXPECT_EQ(names(), "BRUTO ZORRO SENZA");
  EXPECT_EQ(text("bital"), "Tori esteri");
  // The subset has to replace this search, not narrow it: BRUTO has no Z at the start of its name.
  find("og06", "Z");
  click("bital");
  EXPECT_EQ(names(), "BRUTO");
  EXPECT_EQ(top().caption(), "Riga - Genomici - 2018 -  n. 1 Tori esteri");
  EXPECT_FALSE(isUsable("binte"));
  click("bital");
  // BRUNO has no data_ucg and was missing from the opening view, but belongs to the Italian
  // subset.
  EXPECT_EQ(names(), "ZORRO BRUNO");
  click("binte");
  EXPECT_EQ(names(), "BRAVO");
  EXPECT_EQ(columnOf("n_ilq"), -1);
  // The subset shown by binte has no ranking, so the order box is out of use until bital leads
  // back to the Italian bulls.
  EXPECT_FALSE(isUsable("Combo1") || isUsable("binte"));
  click("bital");
  EXPECT_EQ(shown("n_ilq"), "2 4");
  EXPECT_TRUE(isUsable("Combo1") && isUsable("binte"));

  // With the dictionary empty the button has no text to show, so which subset comes next must not
  // be worked out from its label. ASSO is the one foreign bull in this mode and there is no
  // Italian one, so the views alternate between ASSO and nothing.
  database().remove(dictionaryLayout(Breed::frisona));
  openList(frpr);
  for (const char* expected : {"ASSO", "", "ASSO"}) {
    click("bital");
    EXPECT_EQ(names(), expected);
  }
  takeMissingKeys();
}

TEST_F(BrowserTest, YoungBullToggleAndGenomicModesChooseTheirBulls) {
  for (List list : {frpe, jepr, prpr})
    addHerd(list);
  set(frpe, "BRAVO", {{"genomica", ""}});
  set(jepr, "BRAVO", {{"genomica", "H"}});
  set(prpr, "BRAVO", {{"stato", "GE"}});

  openList(frpe);
  // Picks another order first, to show that the second click on og14 returns to the order of the
  // codes.
  choose("Combo1", "PFT");
  click("og14");
  EXPECT_EQ(names(), "BRAVO");
  EXPECT_THAT(top().caption(), HasText("n. 1 Non genomici"));
  click("og14");
  EXPECT_EQ(names(), "ASSO BRUTO BRUNO ZORRO");
  EXPECT_EQ(text("Combo1"), "Matricola");
  EXPECT_EQ(columnOf("n_ilq"), -1);

  for (List list : {jepr, prpr}) {
    // BRAVO was made genomic, by genomica in one list and by stato in the other, so the proven
    // view has four bulls and the genomic one has BRAVO alone.
    openList(list);
    EXPECT_EQ(names(), "BRUTO ZORRO ASSO BRUNO");
    openList(list, GenomicMode::genomic);
    click("og13");
    EXPECT_EQ(top().caption(), "Razza - Genomici - 2018 -  n.1");
  }
  openList(prpr, GenomicMode::both);
  EXPECT_EQ(top().caption(), "Razza - Provati - 2018 -  n.5");
}

TEST_F(BrowserTest, BrunaTogglesReplaceEachOtherAndAnyFind) {
  addHerd(brpr);
  set(brpr, "ZORRO", {{"stato", "IA"}, {"disp_seme", "***"}});
  openList(brpr);
  // Gives the names in view, then a plus or a minus for og14 and for og15, so "ZORRO -+" means
  // that only og15 is pressed.
  const auto state = [this] {
    const auto mark = [this](const char* name) { return control<QPushButton>(name).isChecked() ? '+' : '-'; };
    return names() + ' ' + mark("og14") + mark("og15");
  };
  // og14 leaves ZORRO out and og15 shows nothing else. Pressing the second releases the first.
  click("og14");
  EXPECT_EQ(state(), "BRUTO ASSO BRUNO BRAVO +-");
  click("og15");
  EXPECT_EQ(state(), "ZORRO -+");
  // A search takes the place of the bulls that og15 chose but leaves the button pressed, so the
  // next click releases it and shows the whole list.
  find("og06", "A");
  EXPECT_EQ(state(), "ASSO -+");
  click("og15");
  EXPECT_EQ(state(), QString(ranked) + " --");

  // The toggle does not touch the count in the caption. Opening the screen behind og08 and
  // dismissing it keeps ZORRO in view, but releases the button and counts the one bull.
  click("og15");
  EXPECT_THAT(top().caption(), HasText("n.5"));
  click("og08");
  top().dismiss();
  EXPECT_EQ(state(), "ZORRO --");
  EXPECT_THAT(top().caption(), HasText("n.1"));
}

TEST_F(BrowserTest, BrunaCustomOrdersDropMissingValuesAndGroupCentresByPosition) {
  addHerd(brpe);
  set(brpe, "ZORRO", {{"ind_cs", "--.--"}, {"centro_fa", "B"}});
  set(brpe, "BRAVO", {{"ind_cs", "101"}, {"centro_fa", "B"}});
  // ZORRO's dashes stand for no value, so it is missing from the first order. In the second, BRAVO
  // and ZORRO share centre B and stay together with ranks 5 and 2, followed by the others with 4,
  // 3 and 1.
  for (const auto& [campo, tipo2, expected] :
       {std::tuple{"ind_cs", "N", "BRAVO BRUNO BRUTO ASSO"}, {"centro_fa", "C", "BRAVO ZORRO BRUNO ASSO BRUTO"}}) {
    offerOnly(Breed::bruna, {{"campo", campo}, {"tipo", "C"}, {"tipo2", tipo2}, {"ordine", "D"}});
    openList(brpe);
    choose("Combo2", 0);
    click("og13");
    EXPECT_EQ(names(), expected);
    // The caption counts the bulls of the list, even in the order that shows just four of them.
    EXPECT_THAT(top().caption(), HasText("n.5"));
  }
}

TEST_F(BrowserTest, ColoursAndIconsChangeExactlyAtTheirThresholds) {
  const QColor pink(255, 128, 128);
  const QColor yellow(255, 255, 128);
  // Reads one role of a field down the five rows. The lists compared this way are in rank order,
  // so the values belong to BRUTO, ZORRO, ASSO, BRUNO and BRAVO.
  const auto column = [this](const char* field, int role) {
    QVariantList values;
    for (int row = 0; row < 5; ++row)
      values << cell(row, field, role);
    return values;
  };
  for (List list : {jepr, brpr, prpr, prpe})
    addHerd(list);

  set(jepr, "BRUTO", {{"attend_p", 69}});
  set(jepr, "ZORRO", {{"attend_p", 70}});
  openList(jepr);
  // The colour turns at 70: BRUTO with 69 is pink and ZORRO with 70 is yellow.
  EXPECT_EQ(column("latte", Qt::BackgroundRole), (QVariantList{pink, yellow, pink, pink, pink}));
  EXPECT_FALSE(cell(0, "genomica", Qt::BackgroundRole).isValid());
  EXPECT_EQ(cell(0, "latte", Qt::DisplayRole), "1004");

  database().update(breedRecordLayout(Breed::bruna), {{"data_p", QDate(2018, 3, 31)}});
  set(brpr, "BRUTO", {{"data_1pu", QDate(2018, 3, 1)}, {"g", 80}});
  set(brpr, "ZORRO", {{"data_1pu", QDate(2018, 3, 2)}, {"g", 25}});
  set(brpr, "ASSO", {{"g", 60}});
  openList(brpr);
  // The breed record is dated 31 March. BRUTO's 1 March lies 30 days before it and stays yellow;
  // ZORRO's 2 March lies 29 days before it and turns pink.
  EXPECT_EQ(column("latte", Qt::BackgroundRole), (QVariantList{yellow, pink, yellow, yellow, yellow}));
  EXPECT_EQ(column("g", RecordModel::pictureRole), (QVariantList{"face02.ico", "exclem.ico", "arwdgiu.ico", {}, {}}));
  EXPECT_EQ(cell(1, "g", Qt::ToolTipRole), "non più autorizzato");
  // Here thousands have a separator, while the Jersey grid above shows the same yield as 1004.
  EXPECT_EQ(cell(0, "latte", Qt::DisplayRole), "1.004");
  click("Command4");
  EXPECT_EQ(text("l03"), "Peggioramento significativo");

  for (const auto& [name, change] : {std::pair{"BRUTO", 85}, {"ZORRO", 84}, {"ASSO", -85}, {"BRUNO", -86}})
    set(prpr, name, {{"dif_ida", change}, {"tot_dif", 1}});
  set(prpr, "BRAVO", {{"dif_ida", 200}, {"stato", "GE"}, {"taglia", 98}});
  openList(prpr, GenomicMode::both);
  // Changes of 84 and -85 still get the middle face; 85 and -86 are the first to get the others.
  // BRAVO has stato GE and gets no icon even with 200.
  EXPECT_EQ(column("dif_ida", RecordModel::pictureRole),
            (QVariantList{"face02.ico", "face01.ico", "face01.ico", "face04.ico", {}}));
  EXPECT_EQ(column("prot_p", Qt::BackgroundRole), (QVariantList{yellow, yellow, yellow, yellow, QColor(Qt::red)}));
  // Four empty values joined by blanks, then BRAVO's 98.
  EXPECT_EQ(shown("taglia"), "    98");

  openList(prpe);
  // The trait's column gets its colour only once the list is ordered by that trait.
  EXPECT_FALSE(cell(0, "ilqm", Qt::BackgroundRole).isValid());
  choose("Combo1", "Arti e piedi");
  EXPECT_EQ(cell(0, "ilqm", Qt::BackgroundRole), yellow);
  EXPECT_EQ(fields().front(), "n_ap");
}

TEST_F(BrowserTest, TheWidestGridFitsTheSmallWindowsAndCutsNoValue) {
  addHerd(prpr);
  offerOnly(Breed::pezzataRossa, {{"campo", "nascita"}, {"tipo", "D"}, {"it_et", "Nascita"}});
  for (const QSize window : smallWindows) {
    for (Language language : allLanguages) {
      storeLanguage(database(), language);
      openList(prpr);
      grid().window()->resize(window);
      choose("Combo2", 0);
      // A scroll range of zero means that the columns fit the window. Captions differ in width by
      // language, so each window is tried with each language.
      EXPECT_EQ(grid().horizontalScrollBar()->maximum(), 0) << codeOf(language) << ' ' << at(window);
    }
  }

  set(prpr, "ASSO", {{"ind_cs", 123456}, {"m_sogg", QString(14, u'W')}});
  // Opened again with values wider than the usual ones: the columns must grow with them rather
  // than cut them off.
  openList(prpr);
  for (const auto& [field, value] : {std::pair{"ind_cs", "123456"}, {"m_sogg", "WWWWWWWWWWWWWW"}})
    EXPECT_GT(grid().columnWidth(columnOf(field)), grid().fontMetrics().horizontalAdvance(value) + 8) << field;
}

TEST_F(BrowserTest, ARefusedOrderLeavesTheViewAsItWas) {
  addHerd(jepr);
  // Prepares three refusals: a custom order whose field is no field name, a second one that is
  // valid, and a standard order whose stored expression is not a plain field.
  offerOnly(Breed::jersey, {{"campo", "1;DROP"}});
  database().insert(Record(catalogueLayout(Breed::jersey), {{"prog", 9}, {"campo", "latte"}, {"crea", "S"}}));
  database().update(sortCatalogueLayout(), {{"indice", "random()"}}, where("indice").is("latte"));
  openList(jepr);
  // Moves off the first bull, so that a view reset by a failed order would show.
  click("giu");

  choose("Combo1", "Latte kg");
  choose("Combo2", 0);
  // Another holder now has the order file, so the valid custom order fails for that reason alone.
  const auto elsewhere = FileHold::take(workspace().pathOf("indfrpr.idx"));
  ASSERT_TRUE(elsewhere);
  choose("Combo2", 1);

  // The messages come in the order of the attempts, and each box must fall back to what it showed
  // before.
  EXPECT_THAT(desktop().takeMessages(), testing::ElementsAre(HasText("random()"), HasText("1;DROP"), refusal));
  EXPECT_EQ(names(), ranked);
  EXPECT_EQ(current(), "ZORRO");
  EXPECT_EQ(shown("n_ilq"), "1 2 3 4 5");
  EXPECT_EQ(text("Combo1"), "IQJ");
  EXPECT_EQ(control<QComboBox>("Combo2").currentIndex(), -1);
}

TEST_F(BrowserTest, TakesUpAReleaseThatAnotherCopyImports) {
  installSample(Breed::bruna, 200);
  openList(brpr);
  click("inizio");
  Workspace other(folder());
  // Replaces 200 bulls with 60 through a second workspace, while the browser still has the old
  // list open.
  loadSample(other, Breed::bruna, 60);
  other.database().update(breedRecordLayout(Breed::bruna), {{"per_it", "Nuova"}});

  // Row 120 exists only in the old list. Scrolling there makes the grid ask for rows and so come
  // upon the new release.
  grid().scrollTo(grid().model()->index(120, 0));
  settle();
  settle();
  QStringList expected;
  for (const Record& bull : other.database().rows(bullLayout(brpr), {.order = {ascending("n_ilq")}}))
    expected << bull.text("nome_sog_c");
  EXPECT_EQ(names(), expected.join(' '));
  EXPECT_THAT(top().caption(), HasText("Nuova -  n.60"));
}

// Stands in for the screens behind the buttons: each of them leaves the view on its last bull.
class OpenedScreens : public BrowserTest, public ListOpener {
protected:
  void browse(List list) {
    addHerd(list);
    shell().screens.open(std::make_unique<Browser>(shell(), *this, browserProfile(list, {}), m_memory));
    settle();
  }

  void close() {
    top().dismiss();
    settle();
  }

  ListContext& context() override { return m_context; }
  ListMemory& memory() { return m_memory; }
  void openCard(VistaLista& view, Navigation, Then then) override { open("card", view, then); }
  void openFilter(VistaLista& view, Then then) override { open("filter", view, then); }
  void openCustomIndex(VistaLista& view, Then then) override { open("index", view, then); }
  void openPrint(VistaLista& view, Then then) override { open("print", view, then); }
  void openCardPrinting(VistaLista& view, Then then) override { open("ticks", view, then); }

private:
  void open(const QString& name, VistaLista& view, const Then& then) {
    // Moves the view before the screen opens, so a test can tell a browser that takes up the new
    // position from one that returns to its own.
    view.last();
    shell().screens.open(std::make_unique<Screen>(shell(), name, Screen::Kind::dialog), then);
  }

  ListContext m_context;
  ListMemory m_memory;
};

TEST_F(OpenedScreens, EachLeavesItsOwnCurrentBull) {
  browse(frpr);
  // Each round starts on ASSO in row 2. The card's browser comes back to ASSO, og09 takes the bull
  // on which the screen left the view, and the other two go to the first bull.
  for (const auto& [button, expected] :
       {std::pair{"og07", "ASSO"}, {"og09", "BRAVO"}, {"og14", "BRUTO"}, {"og08", "BRUTO"}}) {
    clickCell("Grid1", 2);
    click(button);
    // Plays the part of the filter screen, which leaves its text and its count in the shared
    // context for the caption.
    context().cFiltro = "Filtro: MIO";
    context().numerotori = 1234;
    close();
    EXPECT_EQ(current(), expected) << button;
  }
  EXPECT_THAT(top().caption(), HasText("2018 - Filtro: MIO n. 1.234 Tori"));
  EXPECT_EQ(columnOf("n_ilq"), -1);
  click("og13");
  EXPECT_EQ(columnOf("n_ilq"), 0);

  // With no bull in view there is no card to open, so the browser stays on top.
  find("og11", "NESSUNO");
  click("og07");
  EXPECT_EQ(top().objectName(), "frpr");
}

// A release may give two bulls one code: BRUNO takes ZORRO's, and ZORRO is stored first.
TEST_F(OpenedScreens, ComeBackToTheRowThatWasLeftWhileTheReleaseIsTheSame) {
  browse(frni);
  set(frni, "BRUNO", {{"m_sogg", "IT05"}});
  const auto reopen = [&] {
    click("og10");
    shell().screens.open(std::make_unique<Browser>(shell(), *this, browserProfile(frni, {}), memory()));
    settle();
  };
  reopen();
  // Both bulls now have the code IT05, so BRUNO is picked by its row in the grid.
  clickCell("Grid1", static_cast<int>(names().split(' ').indexOf("BRUNO")));
  click("og07");
  close();
  // A search by code would end on ZORRO, which is stored first, so the browser must have kept the
  // row itself.
  EXPECT_EQ(current(), "BRUNO") << "back from the card";

  reopen();
  EXPECT_EQ(current(), "BRUNO") << "reopened";

  set(frni, "ASSO", {{"latte", 900}});
  // The changed yield stands for a new release, in which a remembered row may belong to another
  // bull. The browser then goes by the code and takes the first bull that has it.
  reopen();
  EXPECT_EQ(current(), "ZORRO") << "after another release, by its code";
}

TEST_F(OpenedScreens, ADoubleClickOpensTheCardOnlyFromItsColumns) {
  for (const auto& [list, field, opens] : {std::tuple{frpr, "latte", true},
                                           {jepe, "genomica", false},
                                           {brpr, "g", false},
                                           {brpe, "data_app", false},
                                           {brni, "m_sogg", true},
                                           {prpe, "nome_sog_c", false}}) {
    browse(list);
    // Row 3 is BRUNO in rank order. It must be current at the end in either case, also after a
    // card that moved the view to the last bull.
    doubleClickCell("Grid1", 3, columnOf(field));
    EXPECT_EQ(top().objectName() == "card", opens) << nameOf(list);
    if (opens)
      close();
    EXPECT_EQ(current(), "BRUNO");
  }
}

TEST_F(OpenedScreens, OnlySomeBrowsersHideUnderThem) {
  for (const auto& [list, button, hides] :
       {std::tuple{frpr, "og07", false}, {brpe, "og07", true}, {prpe, "og08", false}, {prpr, "og09", true}}) {
    browse(list);
    // Must be taken before the click, after which `top()` is the screen that was opened.
    const Screen& browser = top();
    click(button);
    EXPECT_EQ(browser.isHidden(), hides) << nameOf(list);
    close();
    EXPECT_TRUE(browser.isVisible());
  }
}

}  // namespace
}  // namespace vobrant
