/*
 * Makes three small screens out of one helper class, each built by a free function and handed to
 * the caller.
 */
#include "retired/scratch_screens.h"

#include "base/windows_1252.h"
#include "ui/controls.h"

#include <QPlainTextEdit>

namespace vobrant {
namespace {

// Makes these members public, so that the functions below can fill a screen from outside without a
// class for each.
class ScratchScreen : public Screen {
public:
  using Screen::body;
  using Screen::Screen;
  using Screen::setCaption;
  using Screen::setDesignSize;
};

}  // namespace

std::unique_ptr<Screen> program1(Shell& shell) {
  auto* listing = new QPlainTextEdit;
  listing->setObjectName("listing");
  listing->setReadOnly(true);
  // Both ends are included, which gives 51 lines.
  for (int code = 100; code <= 150; ++code)
    listing->appendPlainText(QString::number(code) + ' ' + fromWindows1252(static_cast<char>(code)));
  // Puts the cursor back at the top, so that the list opens at code 100.
  listing->moveCursor(QTextCursor::Start);

  auto screen = std::make_unique<ScratchScreen>(shell, "program1", Screen::Kind::page);
  screen->body()->addWidget(listing);
  return screen;
}

std::unique_ptr<Screen> form1(Shell& shell) {
  auto screen = std::make_unique<ScratchScreen>(shell, "form1", Screen::Kind::page);
  screen->setCaption("Form1");
  // The stretch is the page's whole content.
  screen->body()->addStretch();
  return screen;
}

std::unique_ptr<Screen> form2(Shell& shell) {
  auto screen = std::make_unique<ScratchScreen>(shell, "form2", Screen::Kind::dialog);
  screen->setCaption("Form1");
  screen->setDesignSize({360, 200});
  screen->body()->addWidget(makeButton("Command1", "Command1"), 1, Qt::AlignCenter);
  return screen;
}

}  // namespace vobrant
