#include "selection/index_builder.h"

#include "base/failure.h"
#include "lists/navigation_bar.h"
#include "report/report_preview.h"
#include "selection/ranking_grid.h"
#include "selection/ranking_report.h"
#include "selection/weights_panel.h"
#include "ui/controls.h"
#include "ui/wait_cursor.h"

#include <QScopeGuard>

namespace vobrant {
namespace {

constexpr int bullsPerRepaint = 5000;

}  // namespace

IndexBuilder::IndexBuilder(Shell& shell, VistaLista& view, ListOpener& opener, CustomIndex index)
    : Screen(shell, index.name, index.isMaximised ? Kind::page : Kind::dialog),
      m_view(view),
      m_opener(opener),
      m_index(std::move(index)),
      m_texts(workspace().dictionary(breedOf(m_index.list))),
      m_workTable(workspace(), m_index.workTable),
      m_weights(new WeightsPanel(m_index.weights, m_texts)),
      m_grid(new RankingGrid(m_index, m_texts, workspace().formats())),
      m_counter(makeLabel("n", "0", Role::strong)) {
  setDesignSize({1220, 670});
  const auto tip = [this](int number, const QString& text) {
    return m_texts.tip(numberedKey(m_index.tipStem, number), text);
  };
  QPushButton* run = pictureButton("og01", "import.ico", tip(1, "Elabora"), [this] { compute(); });
  theme::setRole(run, Role::primary);
  QPushButton* undo =
      pictureButton("Undo", "wzundo.bmp", "Undo", [this] { m_weights->setValues(m_index.standardWeights()); });
  m_cardButton = pictureButton("og02", "vede.ico", tip(2, "Visualizza Dati Toro"), [this] { openCard(); });
  m_cardButton->setEnabled(false);
  m_reportButton = pictureButton("og03", "print.bmp", tip(3, "Stampa Report"), [this] { preview(); });
  m_reportButton->setEnabled(false);
  auto* navigation = new NavigationBar(shell, [this](NavigationBar::Step step) { m_grid->step(step); });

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
  const auto countRanked = qScopeGuard([this] { showCount(m_grid->ranking()->size()); });
  auto ranking = std::make_shared<const Ranking>(m_index, m_weights->values(), m_view, [this](int bulls) {
    if (bulls % bullsPerRepaint == 0) {
      showCount(bulls);
      m_counter->repaint();
    }
  });
  m_workTable.store(*ranking);
  m_grid->setRanking(std::move(ranking));
  m_cardButton->setEnabled(true);
  m_reportButton->setEnabled(true);
}

void IndexBuilder::showCount(int bulls) {
  m_counter->setText(workspace().formats().grouped(bulls));
}

void IndexBuilder::openCard() {
  const auto row = m_grid->current();
  if (!row)
    return;
  if (!m_view.goToBull(row->text("marca")))
    throw Failure(QString("Il toro %1 non è più nella lista").arg(row->text("marca")));
  m_opener.openCard(m_view, m_index.cardNavigates ? Navigation::shown : Navigation::hidden,
                    [this] { m_grid->setFocus(); });
}

void IndexBuilder::preview() {
  m_grid->step(NavigationBar::Step::first);
  const Formats& formats = workspace().formats();
  const ListContext& context = m_opener.context();
  previewReport(shell(), rankingReport(m_index, m_grid->ranking(), m_texts, formats,
                                       {{"logo", reportPicture(shell().pictures.icon(logoOf(breedOf(m_index.list))))},
                                        {"cTitolo", context.cTitolo},
                                        {"cFiltro", context.cFiltro},
                                        {"today", formats.date(QDate::currentDate())}}));
}

}  // namespace vobrant
