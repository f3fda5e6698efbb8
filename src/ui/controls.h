#pragma once

#include "ui/theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <variant>

namespace vobrant {

using theme::Role;

/// A label that shows its text as written, never as markup.
QLabel* makeLabel(const QString& name, const QString& text = {}, Role role = Role::plain);

/// Answers to Enter as well as to the space bar. The caption is outside text: see `buttonText`.
QPushButton* makeButton(const QString& name, const QString& caption = {}, Role role = Role::plain);

/// A one-line box that turns every letter into a capital. A length of 0 sets no limit.
QLineEdit* makeCapitalsBox(const QString& name, int maxLength = 0);

/// Outside text for a button or a tab: "&" shows as written, and only "\<" marks an access key.
QString buttonText(QString caption);

/// A tooltip that shows as written. It also names a button that has only a picture.
void setTip(QWidget* widget, const QString& tip);

/// A plain label that never widens its layout: a text that is too long ends in "…".
class ElidedLabel : public QLabel {
  Q_OBJECT

public:
  explicit ElidedLabel(const QString& name, Role role = Role::plain);

  QSize minimumSizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;
};

/// Empty room in a row or column that takes what the rest leaves.
struct Stretch {};

/// One place in a row or column, with its share of the spare room.
struct Item {
  Item(QWidget* widget, int share = 0) : content(widget), stretch(share) {}
  Item(QLayout* layout, int share = 0) : content(layout), stretch(share) {}
  Item(Stretch room, int share = 1) : content(room), stretch(share) {}

  std::variant<QWidget*, QLayout*, Stretch> content;
  int stretch;
};

/// Layout code shaped like the screen: `column({title, {grid, 1}, row({Stretch{}, exit})})`.
QHBoxLayout* row(std::initializer_list<Item> items);
QVBoxLayout* column(std::initializer_list<Item> items);

/// A white, rounded frame around the content.
QFrame* makePanel(QLayout* content);
/// A thin horizontal line.
QFrame* makeRule();

}  // namespace vobrant
