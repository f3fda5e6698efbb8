#include "lists/navigation_bar.h"

#include "ui/controls.h"

namespace vobrant {

NavigationBar::NavigationBar(Shell& shell, VistaLista& view) {
  struct Step {
    const char* name;
    const char* picture;
    Caption tip;
    void (VistaLista::*move)();
  };
  const Dictionary texts = shell.workspace.generalDictionary();
  auto* buttons = new QHBoxLayout(this);
  for (const Step& step : {Step{"inizio", "arw01lt.ico", {"scorrii01", "Primo toro"}, &VistaLista::first},
                           Step{"su", "arw01up.ico", {"scorrii02", "Toro precedente"}, &VistaLista::previous},
                           Step{"giu", "arw01dn.ico", {"scorrii03", "Toro successivo"}, &VistaLista::next},
                           Step{"fine", "arw01rt.ico", {"scorrii04", "Ultimo toro"}, &VistaLista::last}}) {
    QPushButton* button = makeButton(step.name);
    button->setIcon(shell.pictures.icon(step.picture));
    setTip(button, texts.text(step.tip));
    buttons->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, &shell, &view, move = step.move] {
      if (shell.desktop.attempt([&] { (view.*move)(); }))
        Q_EMIT used();
    });
  }
}

}  // namespace vobrant
