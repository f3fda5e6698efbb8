#include "app/wiring.h"

#include "base/failure.h"
#include "import/import_screen.h"

namespace vobrant {

void Wiring::openImport() {
  openImportScreen(m_shell);
}

void Wiring::openBrowser(List) {
  throw Failure("Funzione non ancora disponibile");
}

void Wiring::openSearch() {
  throw Failure("Funzione non ancora disponibile");
}

void Wiring::openCard(VistaLista&, Navigation, Then) {
  throw Failure("Funzione non ancora disponibile");
}

void Wiring::openFilter(VistaLista&, Then) {
  throw Failure("Funzione non ancora disponibile");
}

void Wiring::openCustomIndex(VistaLista&, Then) {
  throw Failure("Funzione non ancora disponibile");
}

void Wiring::openPrint(VistaLista&, Then) {
  throw Failure("Funzione non ancora disponibile");
}

void Wiring::openCardPrinting(VistaLista&, Then) {
  throw Failure("Funzione non ancora disponibile");
}

}  // namespace vobrant
