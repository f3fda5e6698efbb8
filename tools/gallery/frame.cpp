/*
 * Takes pictures of the main screen, once as it first stands and once for each breed's proven
 * list, then of the screens that three of its buttons open and of two prompts with text typed in.
 */
#include "gallery/areas.h"
#include "lists/find_prompt.h"

namespace vobrant {

void showEmptyArchive(Gallery& gallery) {
  gallery.shoot("vuoto");
}

void showFrame(Gallery& gallery) {
  for (Breed breed : allBreeds) {
    storeList(gallery.database(), provenListOf(breed), GenomicMode::proven);
    gallery.goHome();
    gallery.shoot(breed == Breed::frisona ? QString() : nameOf(breed));
  }
  for (const char* button : {"og02", "og03", "og04"}) {
    gallery.click(button);
    gallery.shoot();
    gallery.goHome();
  }
  trova(gallery.shell(), NamePrompt::shortName, [](const QString&) {});
  gallery.type("text1", "alba");
  gallery.shoot();
  gallery.goHome();
  trovam(gallery.shell(), [](const QString&) {});
  gallery.type("text1", "it0179");
  gallery.shoot();
}

}  // namespace vobrant
