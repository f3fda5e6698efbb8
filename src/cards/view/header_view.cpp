/*
 * Builds the panel over a card's pages: names, code and buttons on top, then descent, badges and
 * marks beside the facts. Labels are made once through the binder, which the builders share, so
 * figures and visibility can follow the bull without rebuilding the panel.
 */
#include "cards/view/header_view.h"

#include "cards/view/table_view.h"
#include "ui/controls.h"

namespace vobrant::cards {
namespace {

// Carries over only how `figure` is shown and gives it `name`: the figure made from "nome_sog_l"
// goes by "Text2".
QLabel* makeText(const QString& name, const Figure& figure, Role role, Binder& binder) {
  return binder.makeFigure(Figure(name, figure.show).aligned(Qt::AlignLeft), role);
}

QLayout* makeBadges(const std::vector<Figure>& badges, Binder& binder) {
  auto* line = new QHBoxLayout;
  line->setSpacing(4);
  for (const Figure& badge : badges) {
    QLabel* plate = binder.makeFigure(badge.aligned(Qt::AlignHCenter), Role::box);
    // The test ignores the bull and reads the plate, so the plate must already hold this bull's
    // text; blanks alone count as empty.
    binder.showOnlyWhen(plate, [plate](const Bull&) { return !plate->text().trimmed().isEmpty(); });
    line->addWidget(plate, 0, Qt::AlignVCenter);
  }
  return line;
}

QLayout* makeMarks(const Facts& marks, Binder& binder) {
  auto* line = new QHBoxLayout;
  line->setSpacing(3);
  for (const Fact& mark : marks) {
    QLabel* box = binder.makeFigure(mark.figure);
    // The caption is a separate label, so the box carries it as its own accessible name.
    box->setAccessibleName(mark.label.text(binder.texts()));
    box->setIndent(0);
    // Unlike a badge, an empty mark stays in view, and this keeps its box from collapsing.
    box->setMinimumWidth(16);
    line->addSpacing(4);
    line->addWidget(binder.makeLabel(mark.label, Role::muted));
    line->addWidget(box, 0, Qt::AlignVCenter);
  }
  return line;
}

}  // namespace

QWidget* makeHeader(const Header& header, QLayout* buttons, Binder& binder) {
  QLayout* identity = row({
      makeText("Text2", Figure("nome_sog_l"), Role::title, binder),
      makeText("Text3", Figure("nome_sog_c"), Role::heading, binder),
      makeText("Text1", Figure("m_sogg"), Role::muted, binder),
      Stretch{},
      buttons,
  });
  identity->setSpacing(theme::margin);
  QLayout* descent = row({makeText("line", Figure::text({}, lineOfDescent), Role::plain, binder), Stretch{}});
  QHBoxLayout* status = row({makeBadges(header.badges, binder), makeMarks(header.marks, binder), Stretch{}});
  QVBoxLayout* about = column({descent, status});
  about->setSpacing(3);
  QVBoxLayout* lines = column({identity, row({{about, 5}, {makeFacts(header.facts, binder), 4}})});
  lines->setSpacing(2);
  return makePanel(lines);
}

}  // namespace vobrant::cards
