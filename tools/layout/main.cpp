// Prints docs/release-layout.csv.

#include "import/release_layouts.h"

#include <iostream>

int main() {
  // The flush makes a failed write show in the stream's state, which is tested next.
  std::cout << vobrant::releaseLayoutCsv().toStdString() << std::flush;
  return std::cout ? 0 : 1;
}
