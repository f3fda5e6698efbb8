#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace vobrant {

class Screen;

/// What the opener of a screen does once that screen has closed.
using Then = std::function<void()>;

/// The screens of the main window, in the order in which they were opened. A modal screen blocks all before it.
class ScreenStack : public QWidget {
  Q_OBJECT

public:
  ScreenStack();
  ~ScreenStack() override;

  void open(std::unique_ptr<Screen> screen, Then then = {});
  void close(Screen& screen);

  /// From the first opened to the last.
  std::vector<Screen*> screens() const;
  /// The last opened screen of that name, or null.
  Screen* find(const QString& name) const;

  /// Gives a screen the place that its kind and size call for.
  void place(Screen& screen) const;

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  struct Entry {
    Screen* screen;
    Then then;
    QPointer<QWidget> earlierFocus;
  };

  /// The last modal screen: the one on which the user is working.
  Screen* front() const;
  void arrange();
  static void activate(Screen& screen);

  std::vector<Entry> m_entries;
  QList<QPointer<Screen>> m_closed;
  QWidget* m_scrim;
};

}  // namespace vobrant
