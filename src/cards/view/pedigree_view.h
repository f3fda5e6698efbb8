#pragma once

#include "cards/pedigree.h"
#include "cards/popup_place.h"
#include "cards/tree_layout.h"
#include "cards/view/binder.h"

#include <QFrame>

#include <optional>
#include <set>

namespace vobrant::cards {

class PopupView;
class TreeBox;

/// The tree, growing from the bull on the left. Each box is named after the field of its name, and opens a pop-up that
/// stays until it is clicked, Escape is pressed or the card shows a bull. The tree and the places of all seven pop-ups
/// are laid out together, for the size of the page and the bull shown: a pop-up opens at its own place whatever else is
/// open.
class PedigreeView : public QFrame {
  Q_OBJECT

public:
  PedigreeView(Pedigree pedigree, Binder& binder);

  QSize minimumSizeHint() const override;
  /// Where the marks that it paints stand: the paternal granddam's, and the sign between the parents where it has one.
  QList<QRect> marks() const;
  /// The straight runs of the tree's lines.
  QList<QRect> lines() const;

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void showBull(const Bull& bull);
  void openPopup(const Kin& kin);
  /// The pop-ups of the bull shown, one for each ancestor who is found.
  void buildPopups();
  /// Where another copy's import has written the ancestors' tables since they were sought, seeks them again. Remakes
  /// from what was found the pop-up `opening` and every one that is closed; one that is open stays the copy that it is
  /// until it opens again. True when any was remade, whose size may be another.
  bool takeUpRelease(Relative opening);
  PopupView* makePopup(const Kin& kin, Record ancestor);
  /// The sizes of a pop-up of the ancestor's kind with no figures, and with the `fields` given.
  std::vector<QSize> blankSizes(const Kin& kin, Assignments fields);
  /// What the pop-ups need room for at the present size, for the bull shown.
  PopupRoom roomForPopups();
  /// Lays out the tree for the present size, which leaves each pop-up a place by its box.
  void layOut();
  /// Places all the pop-ups together in the tree laid out, and moves the open ones to their places.
  void placePopups();
  /// Gives the ancestor's pop-up the shape and the place that were found for it.
  void standAtPlace(Relative relative);
  /// Lays out again once the type has taken its new size.
  void layOutLater();
  void hidePopups();
  QString placeOf(Relative relative) const;

  Pedigree m_pedigree;
  Binder& m_binder;
  TreeBox* m_bull;
  std::map<Relative, TreeBox*> m_boxes;
  QWidget* m_facts;
  QWidget* m_picture;
  std::optional<Bull> m_shown;
  std::map<Relative, PopupView*> m_popups;
  std::set<Relative> m_absent;
  /// Those of the bull shown before.
  std::vector<PopupView*> m_closed;
  /// The revisions of the ancestors' tables when the ancestors were sought.
  std::vector<std::int64_t> m_soughtAt;
  /// What that search found for the pop-ups not yet remade from it; nothing for one who was not found.
  std::map<Relative, std::optional<Record>> m_found;
  /// Where each pop-up stands, once one has opened on the tree laid out.
  std::map<Relative, PopupSpot> m_places;
  /// The sizes of blank pop-ups at the size of type `m_blankType`, whose heights the tree leaves room for.
  std::map<Relative, std::vector<QSize>> m_blankSizes;
  int m_blankType = 0;
  TreeLayout m_tree{};
  int m_gap = 0;
  bool m_isLaidOut = false;
};

}  // namespace vobrant::cards
