#pragma once

#include "base/formats.h"
#include "data/breed_record.h"
#include "lists/list_context.h"

namespace vobrant {

/// `cTitolo`: breed, list name and evaluation period. The Frisona goes by its first line rather than by its title.
QString listTitle(const BreedRecord& breed, List list, GenomicMode mode = GenomicMode::proven);

/// "<title> - <filter> n.1234"
QString plainCaption(const ListContext& context, const Formats& formats);
/// "<title> - <filter> n.1234 <subset>"
QString plainCaptionWithSubset(const ListContext& context, const Formats& formats);
/// "<title> - <filter> n. 1.234 <subset>"
QString groupedCaptionWithSubset(const ListContext& context, const Formats& formats);

}  // namespace vobrant
