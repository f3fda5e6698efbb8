/*
 * Runs the screen where the user sets weights, ranks the bulls of a view and browses the result.
 * `compute` passes the panel's weights to the ranking, which fills its work table, and the grid
 * then fetches rows from it on demand. The card and the report work on that last ranking, so their
 * buttons wait for the first successful computation. The view supplies the bulls and is moved to
 * the chosen one when a card is opened.
 */
#include "selection/index_builder.h"

#include "base/failure.h"
#include "lists/record_grid.h"
#include "report/report_preview.h"
#include "selection/ranking_report.h"
#include "selection/weights_panel.h"
#include "ui/controls.h"
#include "ui/wait_cursor.h"

#include <QElapsedTimer>
#include <QScopeGuard>

#include <array>

namespace vobrant {
namespace {

// The count is painted some ten times a second: enough to see it move, and too seldom to slow the reading of the bulls.
constexpr int bullsPerGlance = 1000;
constexpr qint64 millisecondsPerRepaint = 100;

}  // namespace

// `index` is moved into `m_index`, so the later members must read `m_index`; the base class takes
// the name and the size before the move. The ranking claims its work table here, and a Failure
// from it means that the screen is not built.
IndexBuilder::IndexBuilder(Shell& shell, VistaLista& view, ListOpener& opener, CustomIndex index)
    : Screen(shell, index.name, index.isMaximised ? Kind::page : Kind::dialog),
      m_view(view),
      m_opener(opener),
      m_index(std::move(index)),
      m_texts(workspace().dictionary(breedOf(m_index.list))),
      m_ranking(workspace(), m_index),
      m_weights(new WeightsPanel(m_index.weights, m_texts)),
      m_grid(new RecordGrid("Grid1", shell, m_index.workTable, m_texts)),
      m_counter(makeLabel("n", "0", Role::strong)) {
  setDesignSize({1220, 670});
  m_grid->setColumns(m_index.columns);
  const auto tip = [this](int number, const QString& text) {
    return m_texts.tip(numberedKey(m_index.tipStem, number), text);
  };
  QPushButton* run = pictureButton("og01", "import.ico", tip(1, "Elabora"), [this] { compute(); });
  theme::setRole(run, Role::primary);
  // A click leaves the focus where it is: taken from the grid, it would have the whole grid painted once more just
  // before the new ranking replaces it. The keyboard still reaches the button.
  run->setFocusPolicy(Qt::TabFocus);
  // Puts the standard weights back in the panel alone; the grid keeps its ranking until the next
  // `compute`.
  QPushButton* undo =
      pictureButton("Undo", "wzundo.bmp", "Undo", [this] { m_weights->setValues(m_index.standardWeights()); });
  m_cardButton = pictureButton("og02", "vede.ico", tip(2, "Visualizza Dati Toro"), [this] { openCard(); });
  m_cardButton->setEnabled(false);
  m_reportButton = pictureButton("og03", "print.bmp", tip(3, "Stampa Report"), [this] { preview(); });
  m_reportButton->setEnabled(false);
  auto* navigation = new NavigationBar(shell, [this](NavigationBar::Step wanted) { step(wanted); });

  body()->addLayout(row({makeLabel("title", m_texts.text(m_index.title), Role::title), Stretch{},
                         makeLabel("notice", m_texts.text(m_index.notice), Role::box)}));
  body()->addWidget(makePanel(column({makeLabel("weights", m_texts.text(m_index.weightsHeading), Role::heading),
                                      row({{m_weights, 24}, Stretch{}, column({run, undo})})})));
  body()->addWidget(m_grid, 1);
  body()->addLayout(row({navigation,
                         makeLabel({}, "n.", Role::muted),
                         {m_counter, 1},
                         m_cardButton,
                         m_reportButton,
                         exitButton("og04", tip(4, "Exit"))}));
}

void IndexBuilder::compute() {
  const WaitCursor waiting;
  // Runs on a Failure too. The ranking then still has its earlier rows, and the counter returns to
  // their number instead of stopping at the last progress figure.
  const auto countRanked = qScopeGuard([this] { showCount(m_ranking.size()); });
  QElapsedTimer sinceShown;
  sinceShown.start();
  m_ranking.compute(m_weights->values(), m_view, [&](int bulls) {
    // The clock is asked at every thousandth bull. If 1000 bulls take 30 ms, the count is shown at
    // 4000, then at 8000.
    if (bulls % bullsPerGlance == 0 && sinceShown.elapsed() >= millisecondsPerRepaint) {
      showCount(bulls);
      // Paints at once, as the event loop does not run while the bulls are read.
      m_counter->repaint();
      sinceShown.restart();
    }
  });
  // Reached only if the computation succeeded. The grid gets the size and a way to ask for rows,
  // not the rows themselves.
  m_grid->setRows(m_ranking.size(), [this](int from, int count) { return m_ranking.rows(from, count); });
  step(NavigationBar::Step::first);
  m_cardButton->setEnabled(true);
  m_reportButton->setEnabled(true);
}

void IndexBuilder::showCount(int bulls) {
  m_counter->setText(workspace().formats().grouped(bulls));
}

// The targets stand in the order of the enumerators, which index them. On row 4 of 0 to 9 they are
// 0, 3, 5 and 9. With no current row `place` is -1, and both neighbours become row 0. An empty
// ranking has `last` -1 and shows no row, but the grid still takes the focus.
void IndexBuilder::step(NavigationBar::Step step) {
  const int place = m_grid->currentIndex().row();
  const int last = m_ranking.size() - 1;
  const std::array targets{0, std::max(place - 1, 0), std::min(place + 1, last), last};
  if (last >= 0)
    m_grid->showRow(targets[static_cast<size_t>(step)]);
  m_grid->setFocus();
}

// Finds the bull in the view by its code, because the grid's row number is a rank and says nothing
// about the place in the view.
void IndexBuilder::openCard() {
  if (!m_grid->currentIndex().isValid())
    return;
  const QString code = m_ranking.rows(m_grid->currentIndex().row(), 1).at(0).text("marca");
  // The view can have changed since the ranking was made; without this check the card would show
  // another bull.
  if (!m_view.goToBull(code))
    throw Failure(QString("Il toro %1 non è più nella lista").arg(code));
  m_opener.openCardFrom(*m_grid, m_view, m_index.cardNavigates ? Navigation::shown : Navigation::hidden,
                        [this] { m_grid->setFocus(); });
}

// The report is given the ranking, not the weights panel, so weights edited since the last
// computation do not reach it.
void IndexBuilder::preview() {
  step(NavigationBar::Step::first);
  const Formats& formats = workspace().formats();
  const ListContext& context = m_opener.context();
  previewReport(shell(), rankingReport(m_index, m_ranking, m_texts, formats,
                                       {{"logo", reportPicture(shell().pictures.icon(logoOf(breedOf(m_index.list))))},
                                        {"cTitolo", context.cTitolo},
                                        {"cFiltro", context.cFiltro},
                                        {"today", formats.date(QDate::currentDate())}}));
}

}  // namespace vobrant
