/*
 * Fills a dialog with one line for each entry of `trends()`, its picture beside its explanation,
 * and hands it to the screen stack, which takes ownership.
 */
#include "lists/legenda.h"

#include "lists/trend.h"
#include "ui/controls.h"
#include "ui/picture_view.h"
#include "ui/screen.h"

namespace vobrant {
namespace {

class Legenda : public Screen {
public:
  explicit Legenda(Shell& shell) : Screen(shell, "legenda", Kind::dialog) {
    // The Bruna texts are asked for by breed, so the legend reads the same whatever list is being
    // browsed.
    const Dictionary texts = workspace().dictionary(Breed::bruna);
    setCaption("Legenda");
    setDesignSize({420, 0});

    auto* lines = column(
        {makeLabel("l09", texts.text("legendae09", "Variazione rispetto  a valutazione precedente"), Role::heading)});
    // The counter follows the order of `trends()`, so moving an entry there also changes the names
    // of the labels.
    for (int number = 1; const Trend& trend : trends()) {
      lines->addLayout(row({new PictureView({}, shell.pictures.picture(trend.picture), {26, 26}),
                            {makeLabel(numberedKey("l", number++), texts.text(trend.legend)), 1}}));
    }
    body()->addLayout(column({makePanel(lines), row({Stretch{}, exitButton("og5")})}));
  }
};

}  // namespace

void openLegenda(Shell& shell) {
  shell.screens.open(std::make_unique<Legenda>(shell));
}

}  // namespace vobrant
