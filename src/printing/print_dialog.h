/*
 * A screen over one list view, set up by a print profile: separate helpers build the catalogue,
 * the column list, the options and the buttons, and const methods turn the state into a job, a
 * report or an exported sheet.
 */
#pragma once

#include "lists/list_context.h"
#include "printing/list_print.h"
#include "printing/print_profile.h"
#include "ui/screen.h"

class QButtonGroup;
class QSpinBox;

namespace vobrant {

class CatalogueRow;
class ChosenRows;
class SavedSetBar;

/// Previews, prints or exports the first bulls of a view, with the columns that the user picks.
class PrintDialog : public Screen {
  Q_OBJECT

public:
  PrintDialog(Shell& shell, VistaLista& view, const ListContext& context, PrintProfile profile);

private:
  QWidget* makeCatalogue(const Dictionary& texts);
  QWidget* makeColumnList(const Dictionary& texts);
  QLayout* makeOptions(const Dictionary& texts);
  QLayout* makeButtons(const Dictionary& texts);

  void addColumn(const CatalogueRow& field, Language language);
  PrintJob job() const;
  Report report() const;
  void exportAs(SheetFormat format) const;

  // Held by reference, like the tables below, so both must outlive the dialog; context and profile
  // are its own copies.
  VistaLista& m_view;
  ListContext m_context;
  PrintProfile m_profile;
  const SavedSetTables& m_tables;
  ChosenRows* m_columns = nullptr;
  SavedSetBar* m_savedLayouts = nullptr;
  QSpinBox* m_bullCount = nullptr;
  QButtonGroup* m_kinds = nullptr;
};

}  // namespace vobrant
