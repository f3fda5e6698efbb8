/*
 * Drives the record grids with mouse and keys and checks which row becomes current, which rows are
 * highlighted or ticked, and whether the view scrolls. SetUp stores the bulls; grids() then
 * describes each grid together with the steps that reach it, and the tests walk that list. Within
 * a pass they open a grid, note row, name or scroll position before acting, compare after it, and
 * go back to the main screen so that the next grid starts from there. The closures in the list
 * hold the fixture, so they are valid only while the test runs.
 */
#include "data/config.h"
#include "lists/record_grid.h"
#include "support/pdf.h"
#include "support/program_test.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

namespace vobrant {
namespace {

using testing::ElementsAre;

/// The grids that open cards, each over sixty bulls TORO01 to TORO60, which nearly always end on a row that their
/// bottom cuts.
class GridPresses : public ProgramTest {
protected:
  // One grid with the steps to reach it. After open() has run, the top window must bear the name
  // in screen, which the tests assert before they touch the grid.
  struct Shown {
    QString screen;
    std::function<void()> open;
    QString grid;
    // True for the check grids, where a press can turn a row's tick on or off; the tests then
    // compare the ticked names besides the highlight.
    bool ticks;
    int cardColumn;  ///< A column in which a press does not tick.
    /// From a press on the point, as the user opens the card there.
    std::function<void(QPoint)> openCard;
  };

  std::vector<Shown> grids() {
    // The inner lambda copies the grid's name, because it runs long after the argument taken here
    // by reference has gone.
    const auto byDoubleClick = [this](const QString& grid) {
      return [this, grid](QPoint place) { doubleClickAt(grid, place); };
    };
    const auto checkList = [this](List list) {
      return [this, list] {
        openList(list);
        click("og16");
      };
    };
    std::vector<Shown> shown{{"brpr", [this] { openList(List::brpr); }, "Grid1", false, 5, byDoubleClick("Grid1")}};
    // The check screens are named after their lists, so a list that listsOf gains for this breed
    // is tested without a change here.
    for (const List list : listsOf(Breed::bruna)) {
      shown.push_back({nameOf(list) + "_check", checkList(list), "grid1", true, 5, byDoubleClick("grid1")});
    }
    shown.push_back({"cercatoro_fr",
                     [this] {
                       // The list is stored before going home, because og07 is usable only while a
                       // Frisona list is the current one. The text TORO then matches the names
                       // that SetUp gave.
                       storeList(database(), List::frpr, GenomicMode::proven);
                       goHome();
                       click("og07");
                       type("text1", "TORO");
                       click("og02");
                     },
                     "grid1", false, 0,
                     [this](QPoint place) {
                       // Here a card takes two steps: the click makes the row current, and
                       // command1 opens the card of the current row.
                       clickAt("grid1", place);
                       click("command1");
                     }});
    return shown;
  }

  void SetUp() override {
    for (const Breed breed : {Breed::bruna, Breed::frisona}) {
      const Layout& record = breedRecordLayout(breed);
      // The old breed record goes first, so that the one inserted next stands alone.
      database().remove(record);
      database().insert(Record(
          record, {{"attivo", true}, {"r1", "Riga"}, {"pr_it", "Provati"}, {"pe_it", "Giovani"}, {"per_it", "2018"}}));
    }
    for (const List list : {List::brpr, List::brpe, List::brni, List::frpr}) {
      // The lists do not share one position field: n_ida is filled where the layout has it, n_ilq
      // otherwise, so that one loop serves all four lists.
      const QString position = bullLayout(list).has("n_ida") ? "n_ida" : "n_ilq";
      for (int place = 1; place <= 60; ++place) {
        // Padded to two digits, place 7 gives TORO07, so that names sort in the same order as
        // places.
        const QString name = QString("TORO%1").arg(place, 2, 10, QChar(u'0'));
        addBull(list, {{"m_sogg", QString("IT%1").arg(place)},
                       {"nome_sog_c", name},
                       {"nome_sog_l", name},
                       {"stato", "PR"},
                       {position, place}});
      }
    }
  }

  RecordGrid& grid(const Shown& shown) { return control<RecordGrid>(shown.grid); }

  // Looks the column up by its field instead of by a fixed number, since the grids need not show
  // the name at the same place.
  QString nameIn(const Shown& shown, int row) {
    const GridColumns& columns = grid(shown).records().columns();
    const int name =
        static_cast<int>(std::ranges::find(columns, QString("nome_sog_c"), &GridColumn::field) - columns.begin());
    return grid(shown).records().index(row, name).data().toString().trimmed();
  }

  // Reads the check state in column 0 of the whole model, including rows scrolled out of sight.
  // The names come in row order, so expected lists must be written in that order too.
  QStringList ticked(const Shown& shown) {
    QStringList names;
    for (int row = 0; row < grid(shown).records().rowCount(); ++row) {
      if (grid(shown).records().index(row, 0).data(Qt::CheckStateRole) == Qt::Checked)
        names << nameIn(shown, row);
    }
    return names;
  }

  // Gives nothing when no row or more than one is selected, so comparing it with a number also
  // proves that the highlight is on a single row. Qt counts a row here only if all its columns are
  // selected.
  std::optional<int> highlighted(const Shown& shown) {
    const QModelIndexList rows = grid(shown).selectionModel()->selectedRows();
    if (rows.size() != 1)
      return std::nullopt;
    return rows.front().row();
  }

  // Both rectangles are in viewport coordinates. A row cut by the bottom edge fails, because its
  // first cell reaches beyond the viewport.
  bool isWhollyInSight(const Shown& shown, int row) {
    const QModelIndex cell = grid(shown).records().index(row, 0);
    return grid(shown).viewport()->rect().contains(grid(shown).visualRect(cell));
  }

  // A failed ASSERT leaves a loop with a grid or card still open; going home first lets the base
  // class finish from the main screen.
  void TearDown() override {
    goHome();
    ProgramTest::TearDown();
  }
};

// The item view used to bring a pressed row into sight once the time for a double click had passed, under a pointer
// that had not moved: a second click to take back the first acted on the next row.
TEST_F(GridPresses, ASecondPressAtTheSamePointActsOnTheSameRowWhateverTheTimeBetween) {
  for (const Shown& shown : grids()) {
    shown.open();
    ASSERT_EQ(top().objectName(), shown.screen);
    // TORO01 is ticked beforehand, so that the later checks also show that presses on the cut row
    // leave the tick of another row alone.
    if (shown.ticks)
      clickCell(shown.grid, 0, 0);
    const QPoint place = inCutRow(shown.grid);
    // Row, name and scroll position are read before the press, since a scroll would put another
    // row under the same point.
    const int row = grid(shown).indexAt(place).row();
    const QString pressed = nameIn(shown, row);
    const int scrolled = grid(shown).verticalScrollBar()->value();

    clickAt(shown.grid, place);
    EXPECT_EQ(grid(shown).currentIndex().row(), row) << shown.screen;
    if (shown.ticks) {
      EXPECT_THAT(ticked(shown), ElementsAre("TORO01", pressed)) << shown.screen;
    }
    // Waiting beyond the double-click time gives a delayed scroll the chance to happen, and makes
    // the next click a single one instead of the second half of a double click.
    QTest::qWait(QApplication::doubleClickInterval() + 300);
    EXPECT_EQ(grid(shown).verticalScrollBar()->value(), scrolled) << shown.screen;
    EXPECT_FALSE(isWhollyInSight(shown, row)) << shown.screen;

    clickAt(shown.grid, place);
    EXPECT_EQ(grid(shown).currentIndex().row(), row) << shown.screen;
    EXPECT_EQ(highlighted(shown), row) << shown.screen;
    if (shown.ticks) {
      // The second press took back the tick of the first, which leaves TORO01 alone.
      EXPECT_THAT(ticked(shown), ElementsAre("TORO01")) << shown.screen;
      click("Command5");
      // The exchange empties the list of printed jobs, so that the next grid in the loop counts
      // its own job alone.
      const QStringList jobs = std::exchange(desktop().printed, {});
      ASSERT_EQ(jobs.size(), 1) << shown.screen;
      EXPECT_THAT(readPdf(jobs.front()).words(), HasText("TORO01")) << shown.screen;
    } else {
      EXPECT_EQ(nameIn(shown, grid(shown).currentIndex().row()), pressed) << shown.screen;
    }

    // A key still brings the row that it makes current into sight.
    clickAt(shown.grid, place);
    press(Qt::Key_Down);
    EXPECT_EQ(grid(shown).currentIndex().row(), row + 1) << shown.screen;
    EXPECT_TRUE(isWhollyInSight(shown, row + 1)) << shown.screen;
    goHome();
  }
}

TEST_F(GridPresses, ARowThatOpenedACardHalfShownStandsWholeInSightOnceTheCardCloses) {
  for (const Shown& shown : grids()) {
    shown.open();
    ASSERT_EQ(top().objectName(), shown.screen);
    // The press falls in cardColumn, as one on the tick would change the row's tick instead of
    // opening its card.
    const QPoint place = inCutRow(shown.grid, shown.cardColumn);
    const int row = grid(shown).indexAt(place).row();
    shown.openCard(place);
    ASSERT_THAT(top().objectName(), HasText("_dati")) << shown.screen;
    // Dismisses just the card, so that the same grid window returns with its current row; going
    // home would lose it.
    top().dismiss();
    settle();
    ASSERT_EQ(top().objectName(), shown.screen);
    EXPECT_EQ(grid(shown).currentIndex().row(), row) << shown.screen;
    EXPECT_EQ(highlighted(shown), row) << shown.screen;
    EXPECT_TRUE(isWhollyInSight(shown, row)) << shown.screen;
    goHome();
  }
}

// In a grid of one highlighted row, Qt's Ctrl+click on that row takes its highlight away.
TEST_F(GridPresses, ACtrlClickOnTheCurrentRowLeavesItHighlighted) {
  for (const Shown& shown : grids()) {
    shown.open();
    clickCell(shown.grid, 2, shown.cardColumn);
    ASSERT_EQ(grid(shown).currentIndex().row(), 2) << shown.screen;
    // Taken after the plain click, so that the comparison below concerns the Ctrl+click alone.
    const QStringList ticks = ticked(shown);
    const QModelIndex cell = grid(shown).records().index(2, shown.cardColumn);

    clickAt(shown.grid, grid(shown).visualRect(cell).center(), {}, Qt::ControlModifier);
    EXPECT_EQ(grid(shown).currentIndex().row(), 2) << shown.screen;
    EXPECT_EQ(highlighted(shown), 2) << shown.screen;
    EXPECT_EQ(ticked(shown), ticks) << shown.screen;
    if (shown.ticks) {
      // A Ctrl+click on the tick of the current row ticks it as a click does, and leaves it highlighted.
      clickAt(shown.grid, grid(shown).visualRect(cell.siblingAtColumn(0)).center(), {}, Qt::ControlModifier);
      // Row 2 is the one ticked row, because the earlier clicks fell in a column that does not
      // tick.
      EXPECT_THAT(ticked(shown), ElementsAre(nameIn(shown, 2))) << shown.screen;
      EXPECT_EQ(highlighted(shown), 2) << shown.screen;
    }
    goHome();
  }
}

}  // namespace
}  // namespace vobrant
