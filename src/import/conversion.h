#pragma once

#include "store/record.h"

namespace vobrant {

/// Turns the records of a release file into rows of a table that has no other fields. The names are matched once, not
/// for every row.
///
/// A number that the file has whole and the table with decimals was delivered without its point: 987 becomes 98.7.
class Conversion {
public:
  Conversion(const Layout& delivered, Layout table);

  Record operator()(const Record& delivered) const;

private:
  struct Source {
    size_t place;
    double divisor;
  };

  Layout m_table;
  std::vector<Source> m_sources;
};

}  // namespace vobrant
