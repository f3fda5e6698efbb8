/*
 * Fills a screen once, in its constructor, from a window description: a header row with title,
 * figure and exit button, then a panel with the pictures and charts side by side in their given
 * order.
 */
#include "cards/view/window_screen.h"

#include "ui/chart_view.h"
#include "ui/controls.h"
#include "ui/picture_view.h"

namespace vobrant::cards {
namespace {

Screen::Kind screenKind(CardWindow::Manner manner) {
  switch (manner) {
    case CardWindow::Manner::inFront:
      return Screen::Kind::dialog;
    case CardWindow::Manner::covering:
      return Screen::Kind::page;
    // Leaves the switch for the return below it, which also covers a value outside the
    // enumeration.
    case CardWindow::Manner::beside:
      break;
  }
  return Screen::Kind::floating;
}

}  // namespace

WindowScreen::WindowScreen(Shell& shell, const CardWindow& window)
    : Screen(shell, window.name, screenKind(window.manner)) {
  setCaption(window.caption.isEmpty() ? " " : window.caption);
  body()->addLayout(row({
      makeLabel("title", window.title, Role::title),
      Stretch{},
      makeLabel("figureLabel", window.figureLabel, Role::muted),
      makeLabel("figure", window.figure, Role::figure),
      exitButton("og5"),
  }));
  QHBoxLayout* sheet = row({});
  for (const auto& content : window.contents) {
    // Whatever is not a QString is read as a Chart, so a further kind of content needs its own
    // branch.
    if (const auto* picture = std::get_if<QString>(&content))
      sheet->addWidget(new PictureView("Image1", shell.pictures.picture(*picture), {770, 462}));
    else
      sheet->addWidget(new ChartView(std::get<Chart>(content)));
  }
  body()->addWidget(makePanel(sheet), 1);
}

}  // namespace vobrant::cards
