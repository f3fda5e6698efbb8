#pragma once

#include "lists/vista_lista.h"
#include "ui/shell.h"

#include <QWidget>

namespace vobrant {

/// The buttons `inizio`, `su`, `giu` and `fine`, which move a view to its first, previous, next and last bull.
class NavigationBar : public QWidget {
  Q_OBJECT

public:
  enum class Step { first, previous, next, last };

  NavigationBar(Shell& shell, VistaLista& view);
  /// For bulls that are no list view.
  NavigationBar(Shell& shell, const std::function<void(Step)>& move);

Q_SIGNALS:
  /// After any of the four, also when the view was already there.
  void used();
};

}  // namespace vobrant
