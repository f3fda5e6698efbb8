/*
 * Builds four arrow buttons that pass a `Step` to one move function, and emits `used` after a move
 * that went through. The constructor for a view only supplies a function that turns the step into
 * a call on that view, which must therefore outlive the bar.
 */
#include "lists/navigation_bar.h"

#include "ui/controls.h"

#include <array>

namespace vobrant {

NavigationBar::NavigationBar(Shell& shell, VistaLista& view)
    : NavigationBar(shell, [&view](Step step) {
        // The order must match that of `Step`, whose value is the index: `Step::next` is 2 and
        // picks `&VistaLista::next`.
        constexpr std::array moves{&VistaLista::first, &VistaLista::previous, &VistaLista::next, &VistaLista::last};
        (view.*moves[static_cast<size_t>(step)])();
      }) {}

NavigationBar::NavigationBar(Shell& shell, const std::function<void(Step)>& move) {
  struct Arrow {
    const char* name;
    const char* picture;
    Caption tip;
    Step step;
  };
  const Dictionary texts = shell.workspace.generalDictionary();
  auto* buttons = new QHBoxLayout(this);
  for (const Arrow& arrow : {Arrow{"inizio", "arw01lt.ico", {"scorrii01", "Primo toro"}, Step::first},
                             Arrow{"su", "arw01up.ico", {"scorrii02", "Toro precedente"}, Step::previous},
                             Arrow{"giu", "arw01dn.ico", {"scorrii03", "Toro successivo"}, Step::next},
                             Arrow{"fine", "arw01rt.ico", {"scorrii04", "Ultimo toro"}, Step::last}}) {
    QPushButton* button = makeButton(arrow.name);
    button->setIcon(shell.pictures.icon(arrow.picture));
    setTip(button, texts.text(arrow.tip));
    buttons->addWidget(button);
    // `move` is captured by value, since the constructor's argument may be gone by the time of a
    // click. The shell is held by reference and must outlive the bar.
    connect(button, &QPushButton::clicked, this, [this, &shell, move, step = arrow.step] {
      // `used` is emitted only if `attempt` returns true.
      if (shell.desktop.attempt([&] { move(step); }))
        Q_EMIT used();
    });
  }
}

}  // namespace vobrant
