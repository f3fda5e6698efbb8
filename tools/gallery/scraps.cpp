/*
 * Opens four scratch screens one after another, shooting each and going home before the next.
 */
#include "gallery/areas.h"
#include "retired/morfjersey.h"
#include "retired/scratch_screens.h"

namespace vobrant {

void showScraps(Gallery& gallery) {
  for (const auto& make : {cards::morfjersey, program1, form1, form2}) {
    gallery.shell().screens.open(make(gallery.shell()));
    gallery.shoot();
    gallery.goHome();
  }
}

}  // namespace vobrant
