#pragma once

#include "data/lists.h"
#include "store/layout.h"

namespace vobrant {

/// A saved filter or print layout is one head and its rows, linked by `num`.
struct SavedSetTables {
  Layout heads;
  Layout rows;
};

const Layout& bullLayout(List list);

const Layout& configLayout();
const Layout& breedRecordLayout(Breed breed);
/// `dizionario`, for the screens of the frame.
const Layout& generalDictionaryLayout();
const Layout& dictionaryLayout(Breed breed);
const Layout& catalogueLayout(Breed breed);
const Layout& sortCatalogueLayout();
const Layout& damLayout(Breed breed);
const Layout& deviationLayout(Breed breed);
const Layout& centreLayout();

/// The Jersey lists share the Frisona tables.
const SavedSetTables& savedFilterTables(Breed breed);
const SavedSetTables& savedPrintTables(Breed breed);

/// Every table of a new working folder.
std::vector<Layout> allLayouts();

}  // namespace vobrant
