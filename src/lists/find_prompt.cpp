/*
 * Asks for one line of text in a small dialog and hands it to the caller's function. trova and
 * trovam differ only in the look they pass to ask, which builds the prompt, gives it to the
 * shell's screens and returns the text through the continuation.
 */
#include "lists/find_prompt.h"

#include "ui/controls.h"
#include "ui/screen.h"

namespace vobrant {
namespace {

struct PromptLook {
  QString name;
  Caption caption;
  QString buttonKey;
  QString picture;
};

class FindPrompt : public Screen {
public:
  FindPrompt(Shell& shell, const PromptLook& look) : Screen(shell, look.name, Kind::dialog) {
    const Dictionary texts = workspace().generalDictionary();
    setCaption(texts.text(look.caption));
    setDesignSize({440, 0});

    QPushButton* find = makeButton("og02", texts.text(look.buttonKey, "\\<Trova"), Role::primary);
    find->setIcon(shell.pictures.icon(look.picture));
    m_box = makeCapitalsBox("text1");
    m_box->setAccessibleName(withoutAccessMark(texts.text(look.buttonKey, "Trova")));
    body()->addLayout(row({{m_box, 1}, find}));

    onClick(find, [this] { dismiss(); });
    // Enter clicks the button, so both ways of confirming take the same path.
    connect(m_box, &QLineEdit::returnPressed, find, &QPushButton::click);
  }

  QString typed() const { return m_box->text(); }

private:
  QLineEdit* m_box = nullptr;
};

void ask(Shell& shell, const PromptLook& look, OnTyped onTyped) {
  auto prompt = std::make_unique<FindPrompt>(shell, look);
  // The pointer is taken before ownership moves to the screens. The prompt must still exist when
  // the continuation runs, because the text is read from its box only then.
  Then then = [asked = prompt.get(), onTyped = std::move(onTyped)] { onTyped(asked->typed()); };
  shell.screens.open(std::move(prompt), std::move(then));
}

}  // namespace

void trova(Shell& shell, NamePrompt mode, OnTyped onTyped) {
  // The number of the mode becomes part of the dictionary key, so renumbering NamePrompt would
  // change the captions.
  const QString key = mode == NamePrompt::untitled ? QString() : numberedKey("trovao", static_cast<int>(mode));
  ask(shell, {"trova", {key}, "trovao03", "binoculr.ico"}, std::move(onTyped));
}

void trovam(Shell& shell, OnTyped onTyped) {
  ask(shell, {"trovam", {"trovamo01", "Inserire Matricola o Parte di Matricola"}, "trovamo02"}, std::move(onTyped));
}

}  // namespace vobrant
