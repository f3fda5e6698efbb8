/*
 * Lets the user pick fields from a catalogue, turn them into conditions and run them as the filter
 * of a view. A picked field becomes a row in the condition list, the operator buttons and the
 * centre list write into the current row, and the saved-filter bar works on the same rows. Nothing
 * reaches the view until `run`, which has the rows translated by `filterOf`. The breed's profile
 * decides which of these parts exist and how they react.
 */
#include "selection/filter_dialog.h"

#include "lists/catalogue_list.h"
#include "lists/saved_set_bar.h"
#include "selection/filter_rules.h"
#include "ui/controls.h"

namespace vobrant {

FilterDialog::FilterDialog(Shell& shell, VistaLista& view, ListContext& context, const FilterProfile& profile)
    : Screen(shell, profile.name, profile.isMaximised ? Kind::page : Kind::dialog),
      m_view(view),
      m_context(context),
      m_profile(profile),
      m_tables(savedFilterTables(breedOf(view.list()))) {
  const Dictionary texts = workspace().dictionary(profile.dictionary);
  setCaption(profile.caption);
  setDesignSize({980, 600});

  auto* catalogue = new CatalogueList(readCatalogue(workspace().database(), breedOf(view.list())), texts.language(),
                                      {profile.marksHeadings, profile.picksOnSingleClick});
  // Created before the saved-filter bar, which takes a reference to it.
  m_conditions = new ChosenRows(m_tables.rows,
                                {{"nome", texts.text("filtrog01", "Parametro")},
                                 {"operatore", texts.text("filtrog02", "Operatore"), Qt::AlignHCenter},
                                 {"valore", texts.text("filtrog03", "Valore / Carattere / Data (gg/mm/aaaa)")}},
                                ChosenRows::Typing::capitals);
  m_savedFilters = new SavedSetBar(shell, m_tables, *m_conditions,
                                   {.saveTip = texts.text("filtroi01", "Salva Filtro"),
                                    .deleteTip = texts.text("filtroi02", "Cancella Filtro"),
                                    .untitled = profile.untitledMessage,
                                    .question = "Cancello Filtro ",
                                    .refusal = "Questo Filtro non può essere cancellato",
                                    .deletesDelivered = profile.deletesDelivered});
  QPushButton* runButton = pictureButton("i03", "import.ico", texts.text("filtroi03", "Elabora"), [this] { run(); });
  theme::setRole(runButton, Role::primary);

  auto* fields =
      column({makeLabel("og01", texts.text("filtroo01", "Parametri Disponibili"), Role::heading), {catalogue, 5}});
  // Without this `m_centres` stays null, which `offerCentres` allows for.
  if (profile.offersCentres) {
    makeCentreList(texts);
    fields->addWidget(m_centres, 2);
  }
  auto* filter = column({makeLabel("og02", texts.text("filtroo02", "Filtro"), Role::heading),
                         m_savedFilters,
                         {m_conditions, 1},
                         makeOperatorButtons(texts)});
  body()->addLayout(row({{makePanel(fields), 3}, {makePanel(filter), 7}}), 1);
  body()->addLayout(row({Stretch{}, runButton, exitButton("i04", texts.text("filtroi04"))}));

  // Moving in the catalogue withdraws the centre list, so a centre is not written into a condition
  // on another field by a later click.
  connect(catalogue, &CatalogueList::moved, this, [this] { offerCentres(false); });
  // The language is copied because `texts` ends with the constructor, while picks come later.
  connect(catalogue, &CatalogueList::picked, this, [this, language = texts.language()](const CatalogueRow& field) {
    addCondition(field, m_profile.namesConditionsInItalian ? Language::it : language);
  });
  if (profile.deletionEmptiesConditions)
    connect(m_savedFilters, &SavedSetBar::deleted, this, [this] { m_conditions->setRows({}); });

  // Dates are typed day first here, and are shown so from now on, until the main screen sets its formats again.
  Formats formats = workspace().formats();
  formats.monthFirst = false;
  workspace().setFormats(formats);
}

// The symbols written here are the ones that `filter_rules.cpp` reads back, not the captions: the
// button "<>" writes "#", and the one for "contains" writes "$". After the symbol, and the value
// where the button has one, typing goes on in the same row. `symbol` and `value` are captured as
// copies, since the arguments are gone by the time of a click.
QLayout* FilterDialog::makeOperatorButtons(const Dictionary& texts) {
  auto* buttons = new QHBoxLayout;
  const auto add = [&](const QString& name, const QString& caption, const QString& symbol, const QString& value = {}) {
    QPushButton* button = makeButton(name, caption);
    buttons->addWidget(button, 1);
    onClick(button, [this, symbol, value] {
      m_conditions->setInCurrent("operatore", symbol);
      if (!value.isEmpty())
        m_conditions->setInCurrent("valore", value);
      m_conditions->typeInCurrent();
    });
  };
  add("equal", "[=]", "=");
  add("less", "<", "<");
  add("greater", ">", ">");
  add("different", "<>", "#");
  add("og03", texts.text("filtroo03", "Contiene"), "$");
  if (m_profile.offersMissingValue)
    add("missing", " [ = --.-- ]", "=", missingValueSign);
  return buttons;
}

// Reads the names once, when the dialog is built, in the order of `ragsoc`. The list starts
// disabled and waits for a condition on a field marked "centro".
void FilterDialog::makeCentreList(const Dictionary& texts) {
  QStringList names;
  for (const Record& centre : workspace().database().rows(centreLayout(), {.order = {ascending("ragsoc")}}))
    names << centre.text("ragsoc");
  m_centres = new NameList("centres", names, texts.text("filtroo04", "Centro F.A."));
  m_centres->setEnabled(false);
  // Serves both a click and a confirmation, and replaces whatever value the current condition had.
  const auto choose = [this](const QModelIndex& centre) {
    m_conditions->setInCurrent("valore", centre.data().toString());
  };
  connect(m_centres, &NameList::clicked, this, choose);
  connect(m_centres, &NameList::confirmed, this, choose);
}

// Drops the earlier choice in both directions, so the list opens for a new condition with nothing
// selected.
void FilterDialog::offerCentres(bool offered) {
  if (!m_centres)
    return;
  m_centres->clearSelection();
  m_centres->setEnabled(offered);
}

// The language touches just the name that is shown; the test goes by `campo`, with `tipo` and
// `tipo2` as hints for comparing as numbers. The operator stays empty except for a centre, and
// `filterOf` refuses a named row that still has none.
void FilterDialog::addCondition(const CatalogueRow& field, Language language) {
  Record condition(m_tables.rows, {{"nome", field.name(language)},
                                   {"campo", field.campo()},
                                   {"tipo", field.record().text("tipo")},
                                   {"tipo2", field.record().text("tipo2")}});
  if (field.isMarked("centro")) {
    condition.set("operatore", "=");
    offerCentres(true);
  }
  m_conditions->append(std::move(condition));
}

// `filterOf` throws before `setFilter` is entered, so a bad condition leaves the view and the
// context as they were and the dialog is not dismissed. The size is read after the filter is set,
// because it has to count the filtered bulls.
void FilterDialog::run() {
  m_view.setFilter(filterOf(m_conditions->rows(), m_view.layout(), m_profile));
  m_context.cFiltro = filterName(m_savedFilters->title());
  m_context.numerotori = m_view.size();
  dismiss();
}

}  // namespace vobrant
