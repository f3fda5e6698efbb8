#pragma once

#include "cards/pedigree.h"
#include "ui/shell.h"

#include <QFrame>

class QBoxLayout;
class QGridLayout;

namespace vobrant::cards {

/// The figures of one ancestor, as they were when it opened. A click on it, or Escape, closes it.
class PopupView : public QFrame {
  Q_OBJECT

public:
  /// `place` and `name` are the ancestor's in the tree.
  PopupView(Shell& shell, const Kin& kin, const Popup& popup, const Bull& ancestor, const QString& place,
            const QString& name, QWidget* parent);

  static constexpr size_t shapeCount = 4;
  /// What it needs in each of its shapes: its figures on long lines, the code beside the name and then under it; then
  /// the same with its figures on shorter lines.
  std::vector<QSize> sizes();
  void setShape(size_t shape);
  size_t shape() const { return m_shape; }

Q_SIGNALS:
  /// Its figures need another size, as when the window has set them larger or smaller.
  void resized();

protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  /// The figures of one part, each under its label.
  struct Section {
    explicit Section(QGridLayout* grid);
    void reflow(int most, int lineGap);

    QGridLayout* grid;
    std::vector<std::pair<QWidget*, QWidget*>> facts;
  };

  QBoxLayout* m_head;
  std::vector<Section> m_sections;
  size_t m_shape = 0;
  bool m_isMeasuring = false;
};

}  // namespace vobrant::cards
