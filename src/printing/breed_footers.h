#pragma once

#include "printing/footer.h"

namespace vobrant {

// Only the Bruna footer follows the language, and only as far as English and German.
Footer frisonaFooter(Language language);
Footer jerseyFooter(Language language);
Footer brunaFooter(Language language);
Footer pezzataRossaFooter(Language language);

}  // namespace vobrant
