/*
 * Builds the widgets of a list screen from its BrowserProfile and passes what the user does to a
 * Browsing, which holds the state. Most actions run through apply(), which carries out the step
 * and then has refresh() copy the state back into the widgets. The widgets therefore decide
 * nothing themselves: the chosen rows, pressed toggles and visible buttons are set anew from
 * m_browsing each time. Other screens are opened through the ListOpener, with callbacks that go
 * through apply() as well.
 */
#include "lists/browser.h"

#include "lists/bull_grid.h"
#include "lists/find_prompt.h"
#include "lists/legenda.h"
#include "lists/navigation_bar.h"
#include "ui/captions.h"

#include <QComboBox>

namespace vobrant {

// The base class reads the name before the description is moved into m_browsing. m_browsing must
// also stay declared ahead of m_grid, whose constructor is given its view and texts.
Browser::Browser(Shell& shell, ListOpener& opener, BrowserProfile description, ListMemory& memory)
    : Screen(shell, description.name, Kind::page),
      m_opener(opener),
      m_browsing(shell.workspace, std::move(description), opener.context(), memory),
      m_grid(new BullGrid("Grid1", shell, view(), m_browsing.texts())) {
  const BrowserProfile& profile = m_browsing.profile();
  if (!profile.drawsRowLines)
    m_grid->dropRowLines();
  body()->addLayout(column({row({makeOrders(), Stretch{}, m_switches}),
                            {m_grid, 1},
                            makeDetailStrip(view(), workspace(), profile.furtherDetails),
                            makeTools()}));
  // Comes after makeOrders(), because the first switch follows m_customOrders in the tab order.
  addSwitches();
  using Target = CaptionRun::Target;
  carica_etichette(*this, m_browsing.texts(),
                   {profile.keyStem, 1, 4, profile.labelsHaveTips ? Target::captionAndTip : Target::caption});

  connect(m_grid, &BullGrid::cardWanted, this, [this] { attempt([this] { openCard(); }); });
  connect(&view(), &VistaLista::releaseChanged, this, [this] {
    attempt([this] { m_browsing.takeUpRelease(); });
    refresh();
  });
  m_grid->setFocus();
}

void Browser::activated() {
  m_browsing.activated();
  refresh();
  if (m_browsing.profile().focusesGridOnReturn)
    m_grid->setFocus();
  view().read();
}

// The rows stand in the order of sortChoices() and customChoices(), and the row number is all that
// sortBy() and orderBy() receive. Leaving out or moving a row here would choose the wrong order.
QWidget* Browser::makeOrders() {
  QStringList sortNames;
  for (const SortChoice& choice : m_browsing.sortChoices())
    sortNames << choice.name;
  QStringList fieldNames;
  for (const CatalogueRow& field : m_browsing.customChoices())
    fieldNames << field.name(m_browsing.texts().language());
  m_sortOrders = makeOrderList("Combo1", sortNames, &Browsing::sortBy);
  m_customOrders = makeOrderList("Combo2", fieldNames, &Browsing::orderBy);

  const auto labelOf = [](QWidget* list, const char* name, const char* text) {
    QLabel* label = makeLabel(name, text, Role::muted);
    label->setBuddy(list);
    return label;
  };
  m_orders = new QWidget;
  m_orders->setLayout(row({labelOf(m_sortOrders, "og02", "In Ordine di"), m_sortOrders,
                           labelOf(m_customOrders, "og03", "Crea Ordine su"), m_customOrders}));
  return m_orders;
}

QComboBox* Browser::makeOrderList(const QString& name, const QStringList& rows, void (Browsing::*choose)(int)) {
  auto* list = new QComboBox;
  list->setObjectName(name);
  list->addItems(rows);
  list->setMaxVisibleItems(20);
  // The activated signal comes only from the user, and also when the same row is picked again. The
  // setCurrentIndex() calls in refresh() thus do not sort the list anew.
  connect(list, &QComboBox::activated, this, [this, choose](int row) { apply([&] { (m_browsing.*choose)(row); }); });
  return list;
}

QPushButton* Browser::addSwitch(const QString& name, const QString& caption, Action action) {
  QPushButton* button = makeButton(name, caption);
  // The button follows the last switch in the tab order, or the custom orders when it is the
  // first.
  QWidget* before = m_switches->isEmpty() ? m_customOrders : m_switches->itemAt(m_switches->count() - 1)->widget();
  m_switches->addWidget(button);
  setTabOrder(before, button);
  connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] { apply(action); });
  return button;
}

void Browser::addSwitches() {
  const BrowserProfile& profile = m_browsing.profile();
  // Buttons are made for the first subset only. Later subsets reuse them by name, with their own
  // captions and targets, so a name that only a later subset has would get no button.
  for (const Subset::Button& way : profile.subsets.front().buttons) {
    // The action refers to the profile's own entry, which lives in m_browsing; a copy of the
    // profile here would leave it dangling.
    QPushButton* button = addSwitch(way.name, way.caption.fallback, [this, &way] { followSubsetButton(way.name); });
    // Slots run in the order in which they were connected, so this one takes the focus back after
    // apply() has given it to the grid.
    if (profile.subsetButtonsKeepFocus)
      connect(button, &QPushButton::clicked, button, qOverload<>(&QWidget::setFocus));
    m_subsetButtons[way.name] = button;
  }
  for (const Toggle& toggle : profile.toggles) {
    const Dictionary& texts = m_browsing.texts();
    QPushButton* button = addSwitch(toggle.name, texts.text(toggle.caption), [&] { m_browsing.press(toggle); });
    setTip(button, texts.tip(toggle.caption.key));
    theme::setRole(button, Role::toggle);
    button->setCheckable(true);
  }
}

QLayout* Browser::makeTools() {
  const BrowserProfile& profile = m_browsing.profile();
  // One number serves twice: with "og" it names the button, and with the profile's key stem it
  // finds the tip.
  const auto tool = [&](int number, const char* picture, const QString& tip, Action action) {
    return makeTool({numberedKey("og", number), picture, {numberedKey(profile.keyStem, number), tip}},
                    std::move(action));
  };
  // The finds below copy this helper instead of referring to it, because their actions run long
  // after makeTools() has returned.
  const auto byPartOf = [this](const char* field) {
    return [this, field](const QString& typed) { findByPart(field, typed); };
  };

  auto* arrows = new NavigationBar(shell(), view());
  connect(arrows, &NavigationBar::used, m_grid, qOverload<>(&QWidget::setFocus));
  QLayout* finds = row({
      tool(6, "binoculr.ico", "Cerca Toro", [this] { findByShortName(); }),
      tool(11, "settings.ico", "Cerca Toro per parte di Nome Lungo",
           [this, byPartOf] { trova(shell(), NamePrompt::longName, byPartOf("nome_sog_l")); }),
      tool(12, "import.ico", "Cerca Toro per Matricola", [this, byPartOf] { trovam(shell(), byPartOf("m_sogg")); }),
  });
  QLayout* filters = row({
      tool(8, "filter.bmp", "Filtra dati", [this] { openFilter(); }),
      tool(13, "nofilter.bmp", profile.removeFilterTip, [this] { apply([this] { m_browsing.removeFilter(); }); }),
  });
  QPushButton* card = tool(7, "vede.ico", "Visualizza Dati Toro", [this] { openCard(); });
  theme::setRole(card, Role::primary);
  QLayout* screens = row({card, tool(9, "print.bmp", "Stampa Report", [this] { openPrint(); })});
  if (profile.cardPrinting)
    screens->addWidget(makeTool(*profile.cardPrinting, [this] { m_opener.openCardPrinting(view(), {}); }));
  if (profile.customIndex)
    screens->addWidget(makeTool(*profile.customIndex, [this] { openCustomIndex(); }));

  QLayout* notes = row({});
  for (const Note& note : profile.notes)
    notes->addWidget(makeColourKey(note.name, note.text, note.colours));
  if (profile.hasLegend) {
    QPushButton* legend = makeButton("Command4", "Legenda");
    onClick(legend, [this] { openLegenda(shell()); });
    notes->addWidget(legend);
  }
  QPushButton* exit = tool(10, "porta.bmp", profile.exitTip, [this] {
    // Comes before dismiss(), so that the current bull is noted and the order file dealt with
    // while the screen is still there.
    m_browsing.leave();
    dismiss();
  });
  // The gaps share the spare width one part each, against eight parts for the stretch before the
  // notes.
  const Item gap(Stretch{}, 1);
  return row({arrows, gap, finds, gap, filters, gap, screens, {Stretch{}, 8}, notes, gap, exit});
}

QPushButton* Browser::makeTool(const Tool& tool, Action action) {
  return pictureButton(tool.name, tool.picture, m_browsing.texts().tip(tool.tip), std::move(action));
}

void Browser::apply(const Action& step) {
  attempt(step);
  m_grid->setFocus();
  refresh();
}

void Browser::refresh() {
  setCaption(m_browsing.caption());
  m_grid->setColumns(m_browsing.columns(), m_browsing.rowColours());
  // No chosen row becomes -1, which leaves the box blank. After a sort order the custom box is
  // blank, and after a custom order the sort box.
  m_sortOrders->setCurrentIndex(m_browsing.sortRow().value_or(-1));
  m_customOrders->setCurrentIndex(m_browsing.customRow().value_or(-1));

  const Subset& subset = m_browsing.subset();
  m_orders->setVisible(subset.offersOrders);
  for (const auto& [name, button] : m_subsetButtons) {
    const auto way = std::ranges::find(subset.buttons, name, &Subset::Button::name);
    button->setVisible(way != subset.buttons.end());
    // isHidden() tells only what setVisible() has just set. isVisible() would also be false while
    // the screen itself is not shown, and the caption would be missed. The check also keeps way
    // from being read when the subset lacks the button. Without a dictionary entry the button
    // keeps its text.
    if (const auto entry = button->isHidden() ? std::nullopt : m_browsing.texts().testo_diz(way->caption.key))
      button->setText(buttonText(entry->text));
  }
  // A click flips a checkable button by itself, even if the step then fails. Setting it from
  // isOn() brings it back in line, and releases a toggle whose filter another one has replaced.
  for (const Toggle& toggle : m_browsing.profile().toggles)
    findChild<QPushButton*>(toggle.name)->setChecked(m_browsing.isOn(toggle));
}

// The name is looked up in the subset now shown, so one button may lead to different places in
// turn. The subset must have the button; refresh() hides those that it lacks.
void Browser::followSubsetButton(const QString& name) {
  m_browsing.showSubset(std::ranges::find(m_browsing.subset().buttons, name, &Subset::Button::name)->leadsTo);
}

void Browser::findByShortName() {
  trova(shell(), NamePrompt::shortName,
        [this](const QString& typed) { apply([&] { m_browsing.findByShortName(typed); }); });
}

void Browser::findByPart(const QString& field, const QString& typed) {
  apply([&] { m_browsing.findByPart(field, typed); });
}

Then Browser::thenFirstBull() {
  return [this] { apply([this] { view().first(); }); };
}

void Browser::openCustomIndex() {
  m_opener.openCustomIndex(view(), thenFirstBull());
}

void Browser::openCard() {
  // Noted before the card opens, because the card is given the same view and may move it. The
  // callback goes back to this bull, or stays put if there was none.
  const auto shown = m_browsing.currentBull();
  if (!shown && m_browsing.profile().cardNeedsBull)
    return;
  m_opener.openCardFrom(*m_grid, view(), Navigation::shown,
                        [this, shown] { apply([&] { m_browsing.returnTo(shown); }); });
  if (m_browsing.profile().hidesUnderCard)
    stepAside();
}

void Browser::openFilter() {
  // The callback runs later, when the dialog is done, whereas filterDialogOpened() below is called
  // at once. The refresh() after it shows that change while the dialog is still open.
  m_opener.openFilter(view(), [this] { apply([this] { m_browsing.filterDialogClosed(); }); });
  m_browsing.filterDialogOpened();
  refresh();
  if (m_browsing.profile().hidesUnderDialogs)
    stepAside();
}

void Browser::openPrint() {
  m_opener.openPrint(view(), {});
  if (m_browsing.profile().hidesUnderDialogs)
    stepAside();
}

}  // namespace vobrant
