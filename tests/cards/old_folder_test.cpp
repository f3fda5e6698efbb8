/*
 * Builds Bruna tables that lack some fields, checks that opening a card fails with a message
 * naming one of them, then runs the upgrade and opens the same tables again.
 */
#include "cards/card_test.h"
#include "import/maintenance.h"

namespace vobrant {
namespace {

using OldFolder = cards::CardTest;

TEST_F(OldFolder, IsRefusedUntilModificaHasUpgradedIt) {
  for (List list : {List::brpr, List::brpe}) {
    const Layout& table = bullLayout(list);
    Fields fields = table.fields();
    // Only these fields go; name and tags stay, so the upgrade meets the table it expects.
    std::erase_if(fields, [](const Field& field) { return field.name == "wea" || field.name.startsWith("ncg"); });
    const Layout older(table.name(), fields, table.tags());
    database().createTable(older);
    database().insert(Record(older, {{"m_sogg", "IT1"}, {"nome_sog_l", "VECCHIO"}}));
    EXPECT_THAT(failureOf([&] { openCard(list); }), HasText("wea"));
  }

  modifica(database());
  for (List list : {List::brpr, List::brpe}) {
    openCard(list);
    EXPECT_EQ(top().objectName(), nameOf(list) + "_dati");
    EXPECT_EQ(view().current().value().text("nome_sog_l"), "VECCHIO");
  }
}

}  // namespace
}  // namespace vobrant
