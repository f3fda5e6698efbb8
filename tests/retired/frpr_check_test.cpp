/*
 * Opens the check list on a view of bruna bulls while frisona bulls are stored as well, then
 * prints from it and leaves it through its buttons.
 */
#include "retired/frpr_check.h"

#include "printing/card_lists/check_list.h"
#include "support/pdf.h"
#include "support/program_test.h"

namespace vobrant {
namespace {

using RetiredCheckList = ProgramTest;

TEST_F(RetiredCheckList, ShowsBlankFrisonaRowsAndActsOnTheBrunaBulls) {
  addBull(List::frpr, {{"m_sogg", "FR1"}, {"rank", "99"}});
  addBull(List::frpr, {{"m_sogg", "FR2"}, {"rank", "98"}});
  addBull(List::brpr, {{"m_sogg", "BR1"}, {"nome_sog_c", "ALBA"}});
  VistaLista view(database(), List::brpr);
  view.define({});
  shell().screens.open(std::make_unique<CheckList>(shell(), view, application().wiring(), frpr_check()));
  settle();

  EXPECT_EQ(control<RecordGrid>("grid1").records().columnCount(), 16);
  // The two rows stand for the two frpr bulls, blank in this column, while Text3 and the printed
  // page take the bull from the brpr view.
  EXPECT_THAT(cells("grid1", 4), testing::ElementsAre("", ""));
  EXPECT_EQ(text("Text3"), "ALBA");
  click("Command8");
  click("Command5");
  ASSERT_EQ(desktop().printed.size(), 1);
  EXPECT_THAT(readPdf(desktop().printed.first()).words(), HasText("ALBA"));
  click("og10");
}

}  // namespace
}  // namespace vobrant
