/*
 * Builds the main screen, with a banner, a panel about the current list and a row of tiles that
 * lead to the other screens. The constructor only makes the widgets; `activated` fills them from
 * the stored configuration. It sets formats and texts, enables or hides tiles, and then shows
 * either the current list or the texts of an empty archive. Whether a list is stored in `razza`
 * decides between the two.
 */
#include "app/main_screen.h"

#include "app/choosers.h"
#include "app/list_summary.h"
#include "app/search.h"
#include "app/wiring.h"
#include "ui/captions.h"
#include "ui/controls.h"
#include "ui/picture_view.h"

namespace vobrant {
namespace {

// The logos of the empty archive, in the order in which they stand.
constexpr std::array associations{Breed::frisona, Breed::bruna, Breed::pezzataRossa, Breed::jersey};

}  // namespace

MainScreen::MainScreen(Shell& shell, Wiring& wiring) : Screen(shell, "titolo", Kind::page), m_wiring(wiring) {
  auto* banner =
      new PictureView("image1", shell.pictures.picture("vobr_titolo3.jpg"), {900, 300}, Qt::KeepAspectRatioByExpanding);
  QLabel* motto = makeLabel("og06", "Label1", Role::muted);
  motto->setAlignment(Qt::AlignCenter);
  // The panel and the tiles set the members that `activated` works on, so both must be built here.
  QWidget* breed = makeBreedPanel();
  body()->addLayout(column({{banner, 1}, motto, breed, makeTiles()}));
}

QWidget* MainScreen::makeBreedPanel() {
  m_title = makeLabel("titolo", "Titolo", Role::display);
  m_period = makeLabel("label5", "Label5", Role::muted);
  m_listLine = makeLabel("label6", "Label6", Role::title);

  auto* logos = new QHBoxLayout;
  // One logo for each breed, named "image2" to "image5". The first also serves as the logo of the
  // current breed; the others show only while the archive is empty.
  for (int place = 0; place < std::ssize(associations); ++place) {
    m_logos << new PictureView("image" + QString::number(place + 2), {}, {200, 150});
    logos->addWidget(m_logos.back());
  }
  auto* lines = column({Stretch{}});
  // The names run from `r1` to `r4` while the list starts at 0, hence the `place + 1` in
  // `showList`.
  for (int number = 1; number <= 4; ++number) {
    m_lines << new ElidedLabel('r' + QString::number(number), number == 1 ? Role::strong : Role::muted);
    lines->addWidget(m_lines.back());
  }
  lines->addStretch(1);
  lines->setContentsMargins(2 * theme::margin, 0, 0, 0);

  return makePanel(row({Stretch{},
                        column({Stretch{}, m_title, m_listLine, m_period, Stretch{}}),
                        {Stretch{}, 2},
                        logos,
                        lines,
                        Stretch{}}));
}

QLayout* MainScreen::makeTiles() {
  auto* tiles = new QHBoxLayout;
  // The tiles kept in members are those that `activated` changes. A Tile holds pointers, so the
  // copy kept here and the one in `m_tiles` stand for the same widgets.
  m_open = addTile(*tiles, "og05", "vede.ico", [this] { openCurrentList(); });
  m_search = addTile(*tiles, "og07", "binoculr.ico", [this] { m_wiring.openSearch(); });
  m_list = addTile(*tiles, "og03", "cow.ico", [this] { openListChooser(shell()); });
  m_language = addTile(*tiles, "og02", "italia.gif", [this] { openLanguageChooser(shell()); });
  // This tile and the exit are not kept, so they stay enabled with an empty archive, when
  // importing is the way to get a list.
  addTile(*tiles, "og04", "import.ico", [this] { m_wiring.openImport(); });
  addTile(*tiles, "og01", "porta.bmp", [this] { dismiss(); });
  setTip(m_search.button, "cerca toro per nome o matricola");
  return tiles;
}

MainScreen::Tile MainScreen::addTile(QLayout& tiles, const QString& name, const QString& picture, Action action) {
  // The button is made without a caption; its text goes to the legend below it, which `showTexts`
  // fills in.
  const Tile tile{new QWidget, pictureButton(name, picture, {}, std::move(action)), makeLabel({})};
  theme::setRole(tile.button, Role::tile);
  tile.legend->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  tile.legend->setWordWrap(true);
  tile.frame->setLayout(column({tile.button, {tile.legend, 1}}));
  // Ignoring the width hint keeps a long legend from making its tile wider than the rest.
  tile.frame->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  tiles.addWidget(tile.frame);
  m_tiles << tile;
  return tile;
}

void MainScreen::openCurrentList() {
  // With an empty archive there is no list, and nothing is opened.
  if (const auto list = workspace().config().razza)
    m_wiring.openBrowser(*list);
}

void MainScreen::activated() {
  // Read anew each time, as the choosers write their choices to the database and do not tell this
  // screen.
  const Config config = workspace().config();
  // Must come before `showList`, whose count is written with the workspace's formats.
  workspace().setFormats(Formats::of(config.lingua));
  m_language.button->setIcon(shell().pictures.icon(flagOf(config.lingua)));
  showTexts();

  // Must be read before the loop below changes it. Tiles start out enabled, so the focus moves to
  // the open tile only when a list appears after the screen has already stood empty, as after a
  // first import.
  const bool wasEmpty = !m_open.frame->isEnabled();
  for (const Tile& tile : {m_open, m_list, m_language})
    tile.frame->setEnabled(config.razza.has_value());
  if (wasEmpty && config.razza)
    m_open.button->setFocus();
  // The search is hidden, not just disabled, with no list or with a breed that has no search
  // profile.
  m_search.frame->setVisible(config.razza && searchProfile(breedOf(*config.razza)));
  // Skips the first logo, which stays in view in both states and only changes its picture.
  for (PictureView* logo : m_logos.sliced(1))
    logo->setVisible(!config.razza);
  if (config.razza)
    showList(*config.razza, config.genomica);
  else
    showEmptyArchive();
}

void MainScreen::showTexts() {
  const Dictionary texts = workspace().generalDictionary();
  carica_etichette(*this, texts, {"titoloo", 1, 5, CaptionRun::Target::tip});
  carica_etichette(*this, texts, {"titoloo", 6, 66, CaptionRun::Target::captionAndTip});
  // The legends copy the buttons' accessible names, so this has to follow the loading of the
  // captions. It covers every tile, kept in a member or not.
  for (const Tile& tile : std::as_const(m_tiles))
    tile.legend->setText(tile.button->accessibleName());
}

void MainScreen::showEmptyArchive() {
  // Takes one association for each logo, so there may not be more logos than associations. The
  // first logo is set again here because `showList` may have given it another breed.
  for (qsizetype place = 0; place < m_logos.size(); ++place)
    m_logos[place]->setPicture(shell().pictures.picture(logoOf(associations[static_cast<size_t>(place)])));
  for (QLabel* line : std::as_const(m_lines))
    line->clear();
  m_title->setText("ARCHIVI VUOTI");
  m_period->clear();
  m_listLine->setText("Effettuare import archivi");
}

// Sets each text that `showEmptyArchive` sets or clears, so that nothing of the empty state stays
// behind. The other logos have been hidden by `activated`.
void MainScreen::showList(List list, GenomicMode mode) {
  const BreedRecord record = workspace().breedRecord(breedOf(list));
  m_logos.front()->setPicture(shell().pictures.picture(logoOf(breedOf(list))));
  for (int place = 0; place < m_lines.size(); ++place)
    m_lines[place]->setText(record.line(place + 1));
  m_title->setText(record.title());
  m_period->setText(record.period());
  // This counts the bulls in the database, so the number is taken afresh whenever the screen is
  // activated.
  m_listLine->setText(listSummary(workspace(), list, mode));
}

}  // namespace vobrant
