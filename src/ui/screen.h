#pragma once

#include "ui/screen_stack.h"
#include "ui/shell.h"

#include <QFrame>

class QAbstractButton;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace vobrant {

/// A frame with a caption, which stands in the stack of the main window.
class Screen : public QFrame {
  Q_OBJECT

public:
  enum class Kind {
    page,      ///< Modal; fills the window.
    dialog,    ///< Modal; centred over the dimmed screens below.
    floating,  ///< Modeless; centred at first, moved by its caption, and it outlives its opener.
  };

  using Action = std::function<void()>;

  Screen(Shell& shell, const QString& name, Kind kind);

  Kind kind() const { return m_kind; }
  QString caption() const;

  /// Takes the screen off the stack. It is deleted once control is back in the event loop.
  void dismiss() { m_shell.screens.close(*this); }

  /// The size that a dialog or floating screen asks for: at least the design size, and what its content needs.
  QSize sizeHint() const override;

protected:
  /// At its first showing, and whenever a screen above it has closed and that one's callback has run.
  virtual void activated() {}

  Shell& shell() const { return m_shell; }
  Workspace& workspace() const { return m_shell.workspace; }
  QVBoxLayout* body() const { return m_body; }

  /// A blank caption hides the bar.
  void setCaption(const QString& caption);
  void setDesignSize(QSize size) { m_designSize = size; }

  /// Hides the screen until the modal screens above it have closed.
  void stepAside();

  /// Every reaction to the user goes through one of these, so that a Failure becomes a stop box.
  bool attempt(const Action& action) const { return m_shell.desktop.attempt(action); }
  void onClick(QAbstractButton* button, Action action);

  /// A picture button that runs the action. The tip is also its accessible name.
  QPushButton* pictureButton(const QString& name, const QString& picture, const QString& tip, Action action);
  /// The door, which dismisses the screen. Without a tip it takes the general dictionary's.
  QPushButton* exitButton(const QString& name, const QString& tip = {});

  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;

private:
  friend class ScreenStack;

  Shell& m_shell;
  Kind m_kind;
  QLabel* m_caption;
  QVBoxLayout* m_body;
  QSize m_designSize;
  bool m_isAside = false;
  QPoint m_grip;    ///< Where the caption was grabbed.
  QPoint m_offset;  ///< How far the user has moved it from the centre.
};

}  // namespace vobrant
