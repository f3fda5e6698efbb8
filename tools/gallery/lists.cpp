/*
 * Takes pictures of every list, then of the genomic, custom and toggled views of some, and of two
 * searches. Each part begins by storing a list and going home, which closes whatever the part
 * before left open.
 */
#include "gallery/areas.h"

namespace vobrant {
namespace {

void showSearch(Gallery& gallery, List list) {
  storeList(gallery.database(), list, GenomicMode::proven);
  gallery.goHome();
  gallery.click("og07");
  gallery.type("text1", "an");
  gallery.click("og02");
  gallery.shoot();
}

}  // namespace

void showLists(Gallery& gallery) {
  for (List list : allLists) {
    gallery.openList(list, list == List::prpr ? GenomicMode::both : GenomicMode::proven);
    gallery.click("inizio");
    gallery.shoot();
  }

  gallery.openList(List::frpr, GenomicMode::genomic);
  gallery.choose("Combo2", 3);
  gallery.shoot("genomic");

  gallery.openList(List::prpr, GenomicMode::both);
  // Choosing a row also emits activated, so the grid reacts as to a user before the picture is
  // taken.
  gallery.choose("Combo2", 0);
  gallery.shoot("custom");

  gallery.openList(List::brpr);
  gallery.click("og15");
  gallery.choose("Combo2", 0);
  gallery.shoot("toggle");
  gallery.click("Command4");
  gallery.shoot();

  showSearch(gallery, List::brpr);
  showSearch(gallery, List::frpr);
}

}  // namespace vobrant
