/*
 * A dialog shaped by the breed of the view it is opened on; `run` is the step that changes the
 * view and the context.
 */
#pragma once

#include "data/catalogues.h"
#include "lists/list_context.h"
#include "lists/vista_lista.h"
#include "selection/filter_profile.h"
#include "ui/screen.h"

namespace vobrant {

class ChosenRows;
class NameList;
class SavedSetBar;

/// Builds a list of conditions, and puts it on a view in place of the view's filter.
class FilterDialog : public Screen {
  Q_OBJECT

public:
  // The view and the context are kept by reference and must outlive the dialog.
  FilterDialog(Shell& shell, VistaLista& view, ListContext& context)
      : FilterDialog(shell, view, context, filterProfile(breedOf(view.list()))) {}

private:
  FilterDialog(Shell& shell, VistaLista& view, ListContext& context, const FilterProfile& profile);

  QLayout* makeOperatorButtons(const Dictionary& texts);
  void makeCentreList(const Dictionary& texts);
  void offerCentres(bool offered);
  void addCondition(const CatalogueRow& field, Language language);
  void run();

  VistaLista& m_view;
  ListContext& m_context;
  // A copy, as the profile passed by the public constructor is a temporary.
  FilterProfile m_profile;
  const SavedSetTables& m_tables;
  ChosenRows* m_conditions = nullptr;
  SavedSetBar* m_savedFilters = nullptr;
  // Null where the profile offers no centres.
  NameList* m_centres = nullptr;
};

}  // namespace vobrant
