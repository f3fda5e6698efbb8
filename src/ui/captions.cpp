/*
 * Walks a run of numbers and gives each control found the caption, the tooltip or both from the
 * dictionary entry with the same number.
 */
#include "ui/captions.h"

#include "ui/controls.h"

namespace vobrant {
namespace {

// A label can pass an access key on only to its buddy, so without one the mark is removed. Widgets
// other than buttons and labels stay unchanged.
void setCaption(QWidget* control, const QString& caption) {
  if (auto* button = qobject_cast<QAbstractButton*>(control))
    button->setText(buttonText(caption));
  else if (auto* label = qobject_cast<QLabel*>(control))
    label->setText(label->buddy() ? buttonText(caption) : withoutAccessMark(caption));
}

}  // namespace

void carica_etichette(QWidget& container, const Dictionary& dictionary, const CaptionRun& run) {
  using enum CaptionRun::Target;
  for (int number = run.first; number <= run.last; ++number) {
    auto* control = container.findChild<QWidget*>(numberedKey("og", number));
    const auto entry = control ? dictionary.testo_diz(numberedKey(run.keyStem, number)) : std::nullopt;
    if (!entry)
      continue;
    if (run.target == caption || run.target == captionAndTip)
      setCaption(control, entry->text);
    if (run.target != caption && !entry->tip.isEmpty())
      setTip(control, entry->tip);
  }
}

}  // namespace vobrant
