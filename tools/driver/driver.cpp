/*
 * Works the program as a user would, by sending mouse and key events to its real widgets. A path
 * is resolved first to a screen and then to a control on it. Actions on a named control check that
 * it is visible and enabled, and input ends in settle, so that the next call finds the screens,
 * focus and layout up to date. Grid actions turn a row and column into a point of the viewport,
 * and from there on share the same mouse events.
 */
#include "driver/driver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

namespace vobrant {
namespace {

// The point is in viewport coordinates and holds only until the grid scrolls again, so it must be
// asked for after scrollTo.
QPoint cellInSight(QAbstractItemView& grid, int row, int column) {
  const QModelIndex cell = grid.model()->index(row, column);
  if (!cell.isValid())
    throw Failure("No such cell in " + grid.objectName());
  grid.scrollTo(cell);
  return grid.visualRect(cell).center();
}

}  // namespace

// The initialisers rely on the order of the members: m_temporary must exist before its path is
// read, and the desktop and the list of missing keys before the application that uses them. They
// are also destroyed after it.
Driver::Driver(const QString& folder, QSize windowSize)
    : m_folder(folder.isEmpty() ? m_temporary.path() : folder), m_application(m_folder, m_desktop) {
  workspace().watchMissingKeys(
      [this](const QString& dictionary, const QString& key) { m_missingKeys << dictionary + ' ' + key; });
  m_application.window().resize(windowSize);
  m_application.window().show();
  m_application.window().activateWindow();
  settle();
}

Screen& Driver::top() {
  const auto open = shell().screens.screens();
  if (open.empty())
    throw Failure("No screen is open");
  return *open.back();
}

QStringList Driver::screenNames() {
  QStringList names;
  for (const Screen* screen : shell().screens.screens())
    names << screen->objectName();
  return names;
}

// A QComboBox has no "text" property, hence the case of its own. Any other widget without that
// property gives an empty string.
QString Driver::text(const QString& path) {
  if (const auto* list = qobject_cast<QComboBox*>(&control(path)))
    return list->currentText();
  return control(path).property("text").toString();
}

// Qt counts a widget as hidden or disabled when one of its parents is, so this also covers a
// control on a blocked screen.
bool Driver::isUsable(const QString& path) {
  return control(path).isVisible() && control(path).isEnabled();
}

void Driver::click(const QString& path) {
  requireUsable(path);
  QWidget& target = control(path);
  // Only the left end of an option is sure to take a click.
  const bool isOption = target.inherits("QRadioButton") || target.inherits("QCheckBox");
  QTest::mouseClick(&target, Qt::LeftButton, {}, isOption ? QPoint(14, target.height() / 2) : target.rect().center());
  settle();
}

void Driver::type(const QString& path, const QString& text) {
  requireUsable(path);
  QWidget& box = control(path);
  box.setFocus();
  // Selecting all and deleting empties the box even when the new text is empty.
  QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&box, Qt::Key_Delete);
  write(text);
}

void Driver::write(const QString& text) {
  for (QChar character : text) {
    // The focus is looked up again for each character, so the rest of the text follows if a key
    // moves it. The character travels as text, which spares a key code for each letter.
    QTest::sendKeyEvent(QTest::Click, m_application.window().focusWidget(), Qt::Key_unknown, QString(character),
                        Qt::NoModifier);
  }
  settle();
}

QStringList Driver::cells(const QString& path, int column) {
  const QAbstractItemModel& model = *control<QAbstractItemView>(path).model();
  QStringList texts;
  for (int row = 0; row < model.rowCount(); ++row)
    texts << model.index(row, column).data().toString();
  return texts;
}

void Driver::clickCell(const QString& path, int row, int column) {
  requireUsable(path);
  clickAt(path, cellInSight(control<QAbstractItemView>(path), row, column));
}

void Driver::doubleClickCell(const QString& path, int row, int column) {
  requireUsable(path);
  doubleClickAt(path, cellInSight(control<QAbstractItemView>(path), row, column));
}

// Item views take mouse events on their viewport, not on the grid itself. A null shake sends no
// move; otherwise the move reports the left button as held, and the release comes at the shaken
// point.
void Driver::clickAt(const QString& path, QPoint place, QPoint shake, Qt::KeyboardModifiers modifiers) {
  requireUsable(path);
  QWidget* viewport = control<QAbstractItemView>(path).viewport();
  QTest::mousePress(viewport, Qt::LeftButton, modifiers, place);
  if (!shake.isNull()) {
    const QPoint shaken = place + shake;
    QMouseEvent move(QEvent::MouseMove, shaken, viewport->mapToGlobal(shaken), Qt::NoButton, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(viewport, &move);
  }
  QTest::mouseRelease(viewport, Qt::LeftButton, modifiers, place + shake);
  settle();
}

// As the window system sends it: a whole click, then a double-click event and a release, all at the one point.
void Driver::doubleClickAt(const QString& path, QPoint place) {
  clickAt(path, place);
  QWidget* viewport = control<QAbstractItemView>(path).viewport();
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, place);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, place);
  settle();
}

// With rows 30 high and a viewport of 100, the row at y 99 spans 90 to 119 and is cut, which gives
// y (90 + 100) / 2 = 95. With a viewport of 90 the last row ends at 89, so there is none. Blank
// space below the last row gives an invalid cell and also none.
std::optional<QPoint> Driver::inCutRow(const QString& path, int column) {
  auto& grid = control<QAbstractItemView>(path);
  const int bottom = grid.viewport()->height();
  const QRect cell = grid.visualRect(grid.indexAt({0, bottom - 1}).siblingAtColumn(column));
  if (!cell.isValid() || cell.bottom() < bottom)
    return std::nullopt;
  return QPoint(cell.center().x(), (cell.top() + bottom) / 2);
}

void Driver::choose(const QString& path, int row) {
  requireUsable(path);
  auto& list = control<QComboBox>(path);
  if (row < 0 || row >= list.count())
    throw Failure("No such row in " + path);
  list.setCurrentIndex(row);
  // Setting the index in code does not emit activated, which Qt keeps for a user's choice, so it
  // is emitted by hand.
  Q_EMIT list.activated(row);
  settle();
}

void Driver::choose(const QString& path, const QString& text) {
  // A text that is not in the list gives row -1, which the other overload turns into a Failure.
  choose(path, control<QComboBox>(path).findText(text));
}

void Driver::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget& window = m_application.window();
  QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, key, modifiers);
  settle();
}

void Driver::openList(List list, GenomicMode mode) {
  // The choice is stored before goHome, so that the main screen's refresh comes after it and
  // before the click.
  storeList(database(), list, mode);
  goHome();
  click("og05");
}

void Driver::goHome() {
  // The main screen refreshes whenever a screen above it has closed, so there must be one.
  shell().screens.open(std::make_unique<Screen>(shell(), QString(), Screen::Kind::floating));
  while (shell().screens.screens().size() > 1) {
    top().dismiss();
    settle();
  }
}

void Driver::settle() {
  // Deferred deletions are asked for by type, because a plain call holds back those posted at its
  // own loop level.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

Screen& Driver::screenOf(const QString& path) {
  if (!path.contains(u'/'))
    return top();
  if (Screen* screen = shell().screens.find(path.section(u'/', 0, 0)))
    return *screen;
  throw Failure("No screen for " + path);
}

void Driver::requireUsable(const QString& path) {
  if (!isUsable(path))
    throw Failure(path + " is hidden or disabled on " + screenOf(path).objectName());
}

}  // namespace vobrant
