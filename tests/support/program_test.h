#pragma once

#include "driver/driver.h"
#include "sample/sample.h"
#include "support/expectations.h"

#include <QSize>

#include <array>
#include <string>

namespace vobrant {

/// The windows in which every screen must stand whole: a small office screen, a laptop screen at 150 %, and the size of
/// the design, below which the type shrinks with the window.
inline constexpr std::array smallWindows{QSize(1024, 600), QSize(1280, 641), QSize(1280, 720)};

/// "at 1024x600", for the message of a failure.
inline std::string at(QSize window) {
  return "at " + std::to_string(window.width()) + "x" + std::to_string(window.height());
}

/// A test on a whole copy of the program, in a fresh working folder. It fails on a message that it has not taken, and
/// on a dictionary key that a screen has sought in vain.
class ProgramTest : public testing::Test, public Driver {
protected:
  void TearDown() override {
    EXPECT_THAT(desktop().takeMessages(), testing::IsEmpty());
    EXPECT_THAT(takeMissingKeys(), testing::IsEmpty());
  }

  void addBull(List list, const Assignments& values) { database().insert(Record(bullLayout(list), values)); }

  /// A point in the part in sight of the row that the bottom of a grid cuts. Makes the window taller, a little at a
  /// time, until the grid ends on such a row.
  QPoint inCutRow(const QString& grid, int column = 0) {
    QWidget& window = application().window();
    for (int tries = 0; tries < 20; ++tries) {
      if (const auto place = Driver::inCutRow(grid, column))
        return *place;
      window.resize(window.width(), window.height() + 5);
      settle();
    }
    throw Failure(grid + " ends on no cut row");
  }

  /// Imports a small sample release of the breed, and leaves its proven list current on the main screen.
  void installSample(Breed breed, int provenBulls = 30) {
    loadSample(workspace(), breed, provenBulls);
    goHome();
  }
};

}  // namespace vobrant
