#pragma once

#include "store/layout.h"

#include <initializer_list>

// The makings of the bull layouts, private to them: everybody else asks bullLayout().
//
// A record starts with the fields that the lists filter, sort and show, because SQLite reaches an early column
// faster than a late one.
namespace vobrant::bull_fields {

using Names = std::initializer_list<const char*>;

Fields joined(std::initializer_list<Fields> groups);

// Several fields of one type.
Fields numbers(Names names, int width, int decimals = 0);
Fields texts(Names names, int width);

// Places in published rankings, 1 for the first bull.
Fields positions(Names names);

// The groups that every breed has.
Fields identity();
Fields production();
Fields pedigree();
Fields typeProof();

// The groups of the three pure dairy breeds: Frisona, Jersey and Bruna.
Fields dairyPositions();
Fields dairyStatus();
Fields inseminations();
Fields daughtersByLactation();

// The whole record of each breed. The lists of one breed share it.
Fields frisona();
Fields jersey();
Fields bruna();
Fields pezzataRossa();

}  // namespace vobrant::bull_fields
