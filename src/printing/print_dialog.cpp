/*
 * Lets the user put together a list print and then preview, print or export it. Columns picked in
 * the catalogue, or loaded from a saved layout, end up as rows of m_columns, which is the one
 * source for what is printed. Each press of an output button builds a new job from those rows, the
 * current title and the number of bulls asked for. Preview and print turn the job into a report of
 * the chosen kind, while the export writes its stored values to a sheet.
 */
#include "printing/print_dialog.h"

#include "lists/browser_profile.h"
#include "lists/catalogue_list.h"
#include "lists/saved_set_bar.h"
#include "printing/list_export.h"
#include "report/report_preview.h"
#include "report/report_printing.h"
#include "ui/controls.h"
#include "ui/wait_cursor.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QRadioButton>
#include <QSpinBox>

namespace vobrant {

// The base class takes the screen's name and size from `profile` before it is moved into
// m_profile, so the body reads m_profile.
PrintDialog::PrintDialog(Shell& shell, VistaLista& view, const ListContext& context, PrintProfile profile)
    : Screen(shell, profile.screen, profile.isMaximised ? Kind::page : Kind::dialog),
      m_view(view),
      m_context(context),
      m_profile(std::move(profile)),
      m_tables(savedPrintTables(breedOf(view.list()))) {
  const Dictionary texts = workspace().dictionary(m_profile.dictionary);
  setCaption(context.cTitolo + " - " + context.cFiltro);
  setDesignSize({980, 600});
  body()->addLayout(row({{makeCatalogue(texts), 3}, {makeColumnList(texts), 7}}), 1);
  // Comes after the column list, because the buttons connect to m_columns, which makeColumnList
  // creates.
  body()->addLayout(makeButtons(texts));
}

QWidget* PrintDialog::makeCatalogue(const Dictionary& texts) {
  Catalogue fields = catalogueOf(workspace().database(), m_view.list());
  // Without a flag in the profile the whole catalogue is offered; with one, just the fields marked
  // by it.
  if (!m_profile.offerFlag.isEmpty())
    std::erase_if(fields, [this](const CatalogueRow& field) { return !field.isMarked(m_profile.offerFlag); });

  auto* list =
      new CatalogueList(std::move(fields), texts.language(),
                        {.marksHeadings = m_profile.coloursHeadings, .picksHeadings = m_profile.picksHeadings});
  // The language is copied into the handler, as `texts` is gone by the time a field is picked.
  connect(list, &CatalogueList::picked, this,
          [this, language = texts.language()](const CatalogueRow& field) { addColumn(field, language); });
  return makePanel(
      column({makeLabel("og01", texts.text("stampao01", "Parametri Disponibili"), Role::heading), {list, 1}}));
}

QWidget* PrintDialog::makeColumnList(const Dictionary& texts) {
  // Created before the saved-layout bar, which works on these rows.
  m_columns = new ChosenRows(m_tables.rows,
                             {{"nome", texts.text("stampag01", "Parametro")},
                              {"dim", texts.text("stampag02", "Dim."), Qt::AlignRight},
                              {"eti", texts.text("stampag03", "Etichetta")}},
                             ChosenRows::Typing::asTyped);
  m_columns->verticalHeader()->show();
  m_columns->setShowGrid(true);

  m_savedLayouts = new SavedSetBar(shell(), m_tables, *m_columns,
                                   {.saveTip = texts.text("stampai01", "Salva Stampa"),
                                    .deleteTip = texts.text("stampai02", "Cancella Stampa"),
                                    .untitled = "Manca Titolo",
                                    .question = "Cancello Stampa ",
                                    .refusal = "Questa Stampa non può essere cancellata",
                                    .startsAtFirstSet = true,
                                    .firstNumber = 2});
  // After a layout is deleted the dialog either closes or is left with no columns, as the profile
  // says; its rows do not stay behind as an unsaved list.
  connect(m_savedLayouts, &SavedSetBar::deleted, this,
          [this] { m_profile.closesAfterDeleting ? dismiss() : m_columns->setRows({}); });

  return makePanel(column({makeLabel("og02", texts.text("stampao02", "Stampa"), Role::heading),
                           m_savedLayouts,
                           {m_columns, 1},
                           makeOptions(texts)}));
}

QLayout* PrintDialog::makeOptions(const Dictionary& texts) {
  QLabel* label = makeLabel("og03", texts.text("stampao03", "Max Tori Stampa"));
  m_bullCount = new QSpinBox;
  m_bullCount->setObjectName("count");
  m_bullCount->setAccessibleName(label->text());
  m_bullCount->setAlignment(Qt::AlignRight);
  // At least one bull is always asked for. The dialog starts at 35, and the number is an upper
  // limit, so a shorter list prints whole.
  m_bullCount->setRange(1, 999'999);
  m_bullCount->setValue(35);
  QLayout* options = row({label, m_bullCount, Stretch{}});

  m_kinds = new QButtonGroup(this);
  m_kinds->setObjectName("bottoni");
  // A single kind needs no choice, so the group stays empty and report() falls back on the first
  // kind.
  if (m_profile.kinds.size() == 1)
    return options;
  for (int place = 0; const ReportKind& kind : m_profile.kinds) {
    auto* option = new QRadioButton(buttonText(texts.text(kind.caption)));
    option->setObjectName("option" + QString::number(place + 1));
    option->setChecked(place == 0);
    // The button's id is its place in m_profile.kinds, which report() uses as an index. Without an
    // explicit id the group would give out negative ones.
    m_kinds->addButton(option, place++);
    options->addWidget(option);
  }
  return options;
}

QLayout* PrintDialog::makeButtons(const Dictionary& texts) {
  QLayout* buttons = row({Stretch{}});
  const auto add = [&](const QString& name, const QString& picture, const QString& tip, const Action& action) {
    QPushButton* button = pictureButton(name, picture, tip, action);
    // An output button starts disabled and follows the rows from then on, so no print or export
    // starts from a list without columns.
    button->setEnabled(false);
    connect(m_columns, &ChosenRows::rowsChanged, button,
            [this, button] { button->setEnabled(!m_columns->rows().empty()); });
    buttons->addWidget(button);
  };
  add("i03", "vede.ico", texts.text("stampai03", "Stampa Report"), [this] { previewReport(shell(), report()); });
  add("i04", "print.bmp", texts.text("stampai04", "Stampa Report"), [this] { printReport(shell().desktop, report()); });
  // The export button exists only when the profile names a format, so the handler can read it
  // without asking again.
  if (m_profile.sheetFormat)
    add("i06", "excel.ico", "Excel", [this] { exportAs(*m_profile.sheetFormat); });
  buttons->addWidget(exitButton("i05", texts.text("stampai05")));
  return buttons;
}

void PrintDialog::addColumn(const CatalogueRow& field, Language language) {
  // The catalogue's record is converted to the layout of the saved print tables, so a picked
  // column and a loaded one can stand in the same list and be saved together.
  Record picked = field.record().as(m_tables.rows);
  // Name and heading are then set in the dialog's language, and the heading can still be changed
  // by typing.
  picked.set("nome", field.name(language));
  picked.set("eti", field.shortHeading(language));
  m_columns->append(std::move(picked));
}

PrintJob PrintDialog::job() const {
  PrintColumns columns;
  for (const Record& saved : m_columns->rows())
    columns.push_back(printColumnOf(saved));
  // The bulls are those the view gives from its start, up to the number in the spin box.
  return {m_view.list(), m_savedLayouts->title(), columns, firstBullsOf(m_view, m_bullCount->value())};
}

Report PrintDialog::report() const {
  const WaitCursor waiting;
  const Formats& formats = workspace().formats();
  // With no radio buttons checkedId is -1, and the maximum turns that into 0, the first kind. With
  // buttons the first is checked from the start, so the id is a valid place.
  return listReport(m_profile.kinds[std::max(0, m_kinds->checkedId())].layout,
                    listPrint(job(), workspace().language(), formats),
                    {{"cTitolo", m_context.cTitolo},
                     {"cFiltro", m_context.cFiltro},
                     {"today", formats.date(QDate::currentDate())},
                     {"logo", reportPicture(shell().pictures.icon(logoOf(breedOf(m_view.list()))))}});
}

void PrintDialog::exportAs(SheetFormat format) const {
  // When no folder comes back from the choice, the workspace's own folder is used and the export
  // goes on.
  const QString folder =
      shell().desktop.chooseFolder(FolderUse::sheets, workspace().folder()).value_or(workspace().folder());
  // Set after the folder has been chosen, so the wait cursor does not show while the user is still
  // choosing.
  const WaitCursor waiting;
  exportList(job(), format, folder);
}

}  // namespace vobrant
