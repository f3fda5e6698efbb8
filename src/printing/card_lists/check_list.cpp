/*
 * Shows one view of bulls with a tick for each and prints the cards of those ticked. The
 * constructor puts a tick column in front of the profile's columns, then sets the detail strip and
 * the buttons below the grid. Grid, strip, arrows and printing work on the same view, while the
 * ticks belong to the screen and are handed to the tick column and to the batch print. When the
 * view reports a new release, the ticks are carried first and the grid is redrawn after that.
 */
#include "printing/card_lists/check_list.h"

#include "lists/detail_strip.h"
#include "lists/legenda.h"
#include "lists/list_caption.h"
#include "lists/navigation_bar.h"
#include "lists/row_marks.h"
#include "ui/captions.h"

namespace vobrant {

// The base class is built before the members, so it reads the name and the size flag while
// `profile` is still whole; only afterwards is it moved into m_profile.
CheckList::CheckList(Shell& shell, VistaLista& view, ListOpener& opener, CheckProfile profile)
    : Screen(shell, profile.name, profile.isMaximised ? Kind::page : Kind::dialog),
      m_view(view),
      m_opener(opener),
      m_profile(std::move(profile)),
      m_ticks(view) {
  const Dictionary texts = workspace().dictionary(Breed::bruna);
  const BreedRecord breed = workspace().breedRecord(Breed::bruna);
  // The grid has to exist before makeButtons runs, which connects the arrows to it.
  m_grid = makeGrid(texts, breed);
  setDesignSize({1160, 640});
  body()->addLayout(column({{m_grid, 1}, makeDetailStrip(view, workspace()), makeButtons(texts)}));
  carica_etichette(*this, texts, {"brpro", 1, 4, CaptionRun::Target::captionAndTip});
  connect(&view, &VistaLista::releaseChanged, this, [this] {
    attempt([this] { m_ticks.carry(); });
    m_grid->viewport()->update();
  });
}

// The list context stays as the browser left it: its caption names the filter in force and counts its bulls, and the
// browser shows the same caption again over the same view.
void CheckList::activated() {
  // The caption of the list context is worked out even when the profile brings its own, because
  // value_or takes a finished value.
  setCaption(m_profile.caption.value_or(plainCaption(m_opener.context(), workspace().formats())));
  m_grid->setFocus();
}

RecordGrid* CheckList::makeGrid(const Dictionary& texts, const BreedRecord& breed) {
  GridColumns columns = m_profile.columns;
  // Works on a copy, so the profile's columns stay as they were. The insertion returns the place
  // of the new column, through which its colour flag is set.
  columns.insert(columns.begin(), tickColumn(m_ticks, m_profile.tickHeader))->takesRowColours = true;
  RecordGrid* grid = m_profile.makeGrid(shell(), m_view, texts, std::move(columns),
                                        m_profile.rowColours ? m_profile.rowColours(breed) : RowColours());
  connect(grid, &RecordGrid::cardWanted, this, [this] { attempt([this] { openCard(); }); });
  return grid;
}

QLayout* CheckList::makeButtons(const Dictionary& texts) {
  auto* arrows = new NavigationBar(shell(), m_view);
  connect(arrows, &NavigationBar::used, m_grid, qOverload<>(&QWidget::setFocus));

  const auto tickButton = [&](const char* name, const char* picture, const Caption& spokenName, bool isTicked) {
    // The button keeps its own copy of isTicked, since a press comes long after the local function
    // has ended.
    QPushButton* button = pictureButton(name, picture, {}, [this, isTicked] { setAllTicks(isTicked); });
    button->setAccessibleName(texts.text(spokenName));
    return button;
  };
  QLayout* ticking = row({tickButton("Command8", "misc18.ico", {"sceltai01", "Seleziona tutti"}, true),
                          tickButton("Command7", "misc19.ico", {"sceltai02", "Deseleziona tutti"}, false)});
  QPushButton* print =
      pictureButton("Command5", "2print.ico", "Stampa Report", [this] { printTicked(shell(), m_view, m_ticks); });
  theme::setRole(print, Role::primary);

  // Stays an empty row when the profile has no legend, so the button line below is put together
  // the same way for every list.
  QLayout* legend = row({});
  if (m_profile.hasLegend) {
    legend->addWidget(makeColourKey("og04", "Tori 1° Pubblicazione", pinkRow));
    QPushButton* button = makeButton("Command4", "Legenda");
    onClick(button, [this] { openLegenda(shell()); });
    legend->addWidget(button);
  }
  QPushButton* exit = pictureButton("og10", "porta.bmp", texts.tip("brpro10", "Esce"), [this] {
    attempt([this] { m_view.first(); });  // The door opens even when the list can no longer be read.
    dismiss();
  });
  const Item gap(Stretch{}, 1);
  return row({arrows, gap, ticking, gap, print, {Stretch{}, 12}, legend, gap, exit});
}

void CheckList::setAllTicks(bool isTicked) {
  tickAll(m_view, m_ticks, isTicked);
  // Every row's tick may have changed, not only that of the bull made current, so the whole grid
  // is redrawn.
  m_grid->viewport()->update();
}

void CheckList::openCard() {
  // The mark is taken before the card opens and copied into the callback, which brings the view
  // back to this bull. Without a mark no card opens.
  const auto shown = m_view.mark();
  if (!shown)
    return;
  m_opener.openCardFrom(*m_grid, m_view, Navigation::shown, [this, shown] { attempt([&] { m_view.goTo(*shown); }); });
}

}  // namespace vobrant
