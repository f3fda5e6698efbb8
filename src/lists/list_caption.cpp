/*
 * Puts together a list's title from breed, list name and period, and the captions from what the
 * list context holds. The captions look nothing up, so title, filter, count and subset must be in
 * the context before one is made.
 */
#include "lists/list_caption.h"

namespace vobrant {
namespace {

// Ends without a space: the plain caption gives "n.1234", and the grouped one adds its own space
// for "n. 1.234". An empty filter still leaves the " - " standing.
QString upToCount(const ListContext& context) {
  return context.cTitolo + " - " + context.cFiltro + " n.";
}

}  // namespace

QString listTitle(const BreedRecord& breed, List list, GenomicMode mode) {
  // Proven and genomic bulls together go by the name of the proven list.
  const GenomicMode named = mode == GenomicMode::both ? GenomicMode::proven : mode;
  return QStringList{breedOf(list) == Breed::frisona ? breed.line(1) : breed.title(),
                     breed.listName(kindOf(list), named), breed.period()}
      .join(" - ");
}

QString plainCaption(const ListContext& context, const Formats& /*formats*/) {
  return upToCount(context) + QString::number(context.numerotori);
}

QString plainCaptionWithSubset(const ListContext& context, const Formats& formats) {
  return plainCaption(context, formats) + ' ' + context.cDel;
}

QString groupedCaptionWithSubset(const ListContext& context, const Formats& formats) {
  return upToCount(context) + ' ' + formats.grouped(context.numerotori) + ' ' + context.cDel;
}

}  // namespace vobrant
