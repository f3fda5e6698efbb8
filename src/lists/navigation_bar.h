#pragma once

#include "lists/vista_lista.h"
#include "ui/shell.h"

#include <QWidget>

namespace vobrant {

/// The buttons `inizio`, `su`, `giu` and `fine`, which move a view to its first, previous, next and last bull.
class NavigationBar : public QWidget {
  Q_OBJECT

public:
  NavigationBar(Shell& shell, VistaLista& view);

Q_SIGNALS:
  /// After any of the four, also when the view was already there.
  void used();
};

}  // namespace vobrant
