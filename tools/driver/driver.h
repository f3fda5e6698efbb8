#pragma once

#include "app/application.h"
#include "base/failure.h"
#include "driver/scripted_desktop.h"
#include "ui/screen.h"

namespace vobrant {

/// A whole copy of the program in a shown window, worked through its real widgets by the tests, the gallery and the
/// bench. Controls are sought by name on the last opened screen. What a user could not do throws a Failure.
class Driver {
public:
  /// An empty path stands for a new temporary folder.
  explicit Driver(const QString& folder = {}, QSize windowSize = {1280, 720});

  QString folder() const { return m_folder; }
  ScriptedDesktop& desktop() { return m_desktop; }
  Application& application() { return m_application; }
  Shell& shell() { return m_application.shell(); }
  Workspace& workspace() { return shell().workspace; }
  Database& database() { return workspace().database(); }

  /// The keys that screens have sought in vain since the last call, as "diz_fr frpro06".
  QStringList takeMissingKeys() { return std::exchange(m_missingKeys, {}); }

  Screen& top();
  /// The names of the open screens, from the first to the last.
  QStringList screenNames();

  /// "og01" is on the last opened screen, "titolo/og01" on the screen so named.
  template <typename Widget = QWidget>
  Widget& control(const QString& path) {
    if (auto* found = screenOf(path).findChild<Widget*>(path.section(u'/', -1)))
      return *found;
    throw Failure("No control " + path + " on " + screenOf(path).objectName());
  }

  /// The text of a label, button, text box or drop-down list.
  QString text(const QString& path);
  bool isUsable(const QString& path);

  void click(const QString& path);
  /// Replaces the content of a text box, key by key.
  void type(const QString& path, const QString& text);
  /// Picks a row of a drop-down list.
  void choose(const QString& path, int row);
  void choose(const QString& path, const QString& text);
  /// The texts of one column of a grid, from the top.
  QStringList cells(const QString& path, int column = 0);
  /// These scroll the cell into sight first.
  void clickCell(const QString& path, int row, int column = 0);
  void doubleClickCell(const QString& path, int row, int column = 0);
  /// These press at a point of a grid as a mouse does, without scrolling first. A shake moves the pointer that far
  /// while the button is down, as an unsteady hand does; the modifiers are the keys held down meanwhile.
  void clickAt(const QString& path, QPoint place, QPoint shake = {}, Qt::KeyboardModifiers modifiers = {});
  void doubleClickAt(const QString& path, QPoint place);
  /// A point in the part in sight of the row that the bottom of a grid cuts; none when the grid ends on a whole row.
  std::optional<QPoint> inCutRow(const QString& path, int column = 0);
  /// Types into the widget that has the focus.
  void write(const QString& text);
  /// Sends a key to the widget that has the focus.
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

  /// Stores the choice as the list chooser would, and presses the main screen's button.
  void openList(List list, GenomicMode mode = GenomicMode::proven);
  /// Closes screens until the main screen is the only one, and lets it refresh.
  void goHome();

  /// Lets layouts, painting and deferred deletions happen.
  static void settle();

private:
  Screen& screenOf(const QString& path);
  void requireUsable(const QString& path);

  QTemporaryDir m_temporary;
  QString m_folder;
  ScriptedDesktop m_desktop;
  QStringList m_missingKeys;
  Application m_application;
};

}  // namespace vobrant
