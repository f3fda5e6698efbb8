#pragma once

#include "driver/driver.h"
#include "sample/sample.h"
#include "support/expectations.h"

namespace vobrant {

/// A test on a whole copy of the program, in a fresh working folder. It fails on a message that it has not taken, and
/// on a dictionary key that a screen has sought in vain.
class ProgramTest : public testing::Test, public Driver {
protected:
  void TearDown() override {
    EXPECT_THAT(desktop().takeMessages(), testing::IsEmpty());
    EXPECT_THAT(takeMissingKeys(), testing::IsEmpty());
  }

  void addBull(List list, const Assignments& values) { database().insert(Record(bullLayout(list), values)); }

  /// Imports a small sample release of the breed, and leaves its proven list current on the main screen.
  void installSample(Breed breed, int provenBulls = 30) {
    loadSample(workspace(), breed, provenBulls);
    goHome();
  }
};

}  // namespace vobrant
