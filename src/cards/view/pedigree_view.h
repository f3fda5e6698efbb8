#pragma once

#include "cards/pedigree.h"
#include "cards/tree_layout.h"
#include "cards/view/binder.h"

#include <QFrame>

namespace vobrant::cards {

class PopupView;
class TreeBox;

/// The tree, growing from the bull on the left. Each box is named after the field of its name, and opens a pop-up that
/// stays until it is clicked, Escape is pressed or the card shows a bull.
class PedigreeView : public QFrame {
  Q_OBJECT

public:
  PedigreeView(Pedigree pedigree, Binder& binder);

  QSize minimumSizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void showBull(const Bull& bull);
  void openPopup(const Kin& kin, const Bull& bull);
  void placePopups(bool all);
  void hidePopups();
  QString placeOf(Relative relative) const;
  /// Where the parts of the tree stand at the present size.
  TreeLayout places() const;

  Pedigree m_pedigree;
  Binder& m_binder;
  TreeBox* m_bull;
  std::map<Relative, TreeBox*> m_boxes;
  std::map<Relative, PopupView*> m_popups;
  /// The open pop-ups, in the order in which they opened.
  std::vector<Relative> m_opened;
  QWidget* m_facts;
  QWidget* m_picture;
};

}  // namespace vobrant::cards
