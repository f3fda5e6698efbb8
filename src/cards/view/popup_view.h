#pragma once

#include "cards/pedigree.h"
#include "ui/shell.h"

#include <QFrame>

namespace vobrant::cards {

/// The figures of one ancestor, as they were when it opened. A click on it, or Escape, closes it.
class PopupView : public QFrame {
  Q_OBJECT

public:
  /// `place` and `name` are the ancestor's in the tree.
  PopupView(Shell& shell, const Kin& kin, const Popup& popup, const Bull& ancestor, const QString& place,
            const QString& name, QWidget* parent);

protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace vobrant::cards
