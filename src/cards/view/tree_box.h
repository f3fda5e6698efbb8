#pragma once

#include <QAbstractButton>

namespace vobrant::cards {

/// One animal of the pedigree tree: its name, which is the button's text, under its place and over its code. A place
/// too long for one line takes two, and the box grows to hold them.
class TreeBox : public QAbstractButton {
  Q_OBJECT

public:
  enum class Kind { subject, sire, cow };

  TreeBox(const QString& name, Kind kind, QString place, bool showsCode, QWidget* parent);

  void setAnimal(const QString& name, const QString& code);
  const QString& code() const { return m_code; }

  QSize sizeHint() const override;
  /// The width that shows its name whole, in the smallest type that a name is set in, and its code.
  int leastWidth() const;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  QFont nameFont() const;
  /// How small a long name may be set before any of it is dropped.
  int smallestNameSize() const;
  /// The room within the border, at `width`.
  QRect roomAt(int width, int height) const;
  int placeHeight(int roomWidth) const;

  Kind m_kind;
  QString m_place;
  bool m_showsCode;
  QString m_code;
};

}  // namespace vobrant::cards
