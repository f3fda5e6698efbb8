/*
 * Exercises two prompts that hand their text to a callback in capitals, outer blanks kept.
 */
#include "lists/find_prompt.h"

#include "support/program_test.h"

namespace vobrant {
namespace {

using FindPrompts = ProgramTest;

TEST_F(FindPrompts, GiveBackTheWholeTextInCapitalsAndCannotBeCancelled) {
  QString typed;
  trovam(shell(), [&](const QString& text) { typed = text; });
  type("text1", " it0179è-1234567890 ");
  press(Qt::Key_Escape);
  EXPECT_EQ(top().caption(), "Inserire Matricola o Parte di Matricola");
  press(Qt::Key_Return);
  EXPECT_EQ(typed, " IT0179È-1234567890 ");

  trova(shell(), NamePrompt::untitled, [&](const QString& text) { typed = text; });
  // The untitled prompt closed with nothing typed still calls back, and its empty text replaces
  // the earlier one.
  EXPECT_EQ(top().caption(), "");
  click("og02");
  EXPECT_EQ(typed, "");
}

}  // namespace
}  // namespace vobrant
