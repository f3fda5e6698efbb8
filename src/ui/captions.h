#pragma once

#include "data/dictionary.h"

class QWidget;

namespace vobrant {

/// A numbered run of controls, such as `og01` to `og03`, and the run of keys that gives their texts.
struct CaptionRun {
  enum class Target {
    caption,
    captionAndTip,  ///< An empty tooltip leaves the control's as it was.
    tip,            ///< From the tooltip column; likewise.
  };

  QString keyStem;
  int first = 1;
  int last = 1;
  Target target = Target::caption;
};

/// Fills the labels and buttons of the run. A number without a control, or without a key, is skipped.
void carica_etichette(QWidget& container, const Dictionary& dictionary, const CaptionRun& run);

}  // namespace vobrant
