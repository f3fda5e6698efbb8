#include "cards/view/pedigree_view.h"

#include "cards/popup_place.h"
#include "cards/tree_layout.h"
#include "cards/view/popup_view.h"
#include "cards/view/table_view.h"
#include "cards/view/tree_box.h"
#include "ui/controls.h"
#include "ui/picture_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace vobrant::cards {
namespace {

/// A line from the right edge of a child to the left edge of a parent, with rounded corners.
void addBranch(QPainterPath& path, const QRectF& child, const QRectF& parent, double gap) {
  const QPointF from(child.right(), child.center().y());
  const QPointF to(parent.left(), parent.center().y());
  const double fork = to.x() - gap / 2;
  const double radius = gap / 5;
  path.moveTo(from);
  path.lineTo(fork, from.y());
  path.lineTo(fork, to.y() + (to.y() < from.y() ? radius : -radius));
  path.quadTo(fork, to.y(), fork + radius, to.y());
  path.lineTo(to);
}

void tell(Desktop& desktop, const Absence& absence) {
  if (absence.text.isEmpty())
    return;
  if (absence.box == Absence::Box::information)
    desktop.inform(absence.text);
  else
    desktop.say(absence.text);
}

}  // namespace

PedigreeView::PedigreeView(Pedigree pedigree, Binder& binder)
    : m_pedigree(std::move(pedigree)),
      m_binder(binder),
      m_bull(new TreeBox("toro", TreeBox::Kind::subject, {}, true, this)),
      m_facts(new QWidget(this)),
      m_picture(new PictureView({}, binder.shell().pictures.picture(m_pedigree.picture), {})) {
  theme::setRole(this, Role::panel);
  // The bull's column is narrow, so his figures stand two to a line.
  auto* facts = new QVBoxLayout(m_facts);
  for (size_t first = 0; first < m_pedigree.facts.size(); first += 2) {
    const auto begin = m_pedigree.facts.begin() + static_cast<std::ptrdiff_t>(first);
    facts->addLayout(
        makeFacts(Facts(begin, begin + std::min<std::ptrdiff_t>(2, m_pedigree.facts.end() - begin)), binder));
  }
  m_picture->setParent(this);
  for (const Kin& kin : allKin) {
    auto* box = new TreeBox(QString("tree_") + kin.nameField, kin.isCow() ? TreeBox::Kind::cow : TreeBox::Kind::sire,
                            placeOf(kin.relative), m_pedigree.showsCodes, this);
    m_boxes[kin.relative] = box;
    connect(box, &TreeBox::clicked, this,
            [this, &kin] { m_binder.react([&](const Bull& bull) { openPopup(kin, bull); }); });
  }
  binder.onBull([this](const Bull& bull) { showBull(bull); });
}

QSize PedigreeView::minimumSizeHint() const {
  return QSize(900, 400) * theme::scaleOf(this);
}

QString PedigreeView::placeOf(Relative relative) const {
  const auto label = m_pedigree.labels.find(relative);
  return label == m_pedigree.labels.end() ? QString() : label->second.text(m_binder.texts());
}

void PedigreeView::showBull(const Bull& bull) {
  hidePopups();
  m_bull->setAnimal(ownName(m_pedigree, bull), bull.text("m_sogg"));
  for (const Kin& kin : allKin)
    m_boxes[kin.relative]->setAnimal(ancestorName(m_pedigree, kin.relative, bull), bull.text(kin.codeField));
}

void PedigreeView::openPopup(const Kin& kin, const Bull& bull) {
  const Popup& popup = m_pedigree.popups.at(kin.relative);
  auto record = findAncestor(m_pedigree, kin.relative, bull);
  if (!record) {
    tell(m_binder.shell().desktop, popup.absence);
    return;
  }
  auto* view = new PopupView(m_binder.shell(), kin, popup, bull.withRecord(std::move(*record)), placeOf(kin.relative),
                             bull.record.trimmed(kin.nameField), this);
  connect(view, &PopupView::resized, this, [this] { placePopups(true); });
  delete std::exchange(m_popups[kin.relative], view);
  view->show();
  std::erase(m_opened, kin.relative);
  m_opened.push_back(kin.relative);
  placePopups(false);
}

// A new pop-up leaves the open ones where they stand when it finds room of its own; a new size of the page places all
// of them again.
void PedigreeView::placePopups(bool all) {
  std::erase_if(m_opened, [this](Relative relative) { return m_popups.at(relative)->isHidden(); });
  QList<QRect> kept{m_bull->geometry()};
  if (!m_facts->geometry().isEmpty())
    kept << m_facts->geometry();
  for (const auto& [relative, box] : m_boxes)
    kept << box->geometry();
  // Each stands on its ancestor's half of the tree where it can, so that nobody reads it as another's.
  const QRect area = contentsRect();
  const int middle = m_bull->geometry().center().y();
  const QRect sireSide(area.topLeft(), QPoint(area.right(), middle));
  const QRect damSide(QPoint(area.left(), middle + 1), area.bottomRight());
  std::vector<PopupSpot> spots;
  for (Relative relative : m_opened) {
    PopupView& popup = *m_popups.at(relative);
    spots.push_back({popup.sizes(), m_boxes.at(relative)->geometry(), popup.geometry(), popup.shape(),
                     kinOf(relative).isOnDamSide() ? damSide : sireSide});
  }
  const int gap = theme::scaled(this, 6);
  if (all)
    placeAll(spots, kept, area, gap);
  else
    placeLast(spots, kept, area, gap);
  for (size_t index = 0; index < spots.size(); ++index) {
    PopupView& popup = *m_popups.at(m_opened[index]);
    popup.setShape(spots[index].shape);
    popup.setGeometry(spots[index].place);
  }
}

void PedigreeView::hidePopups() {
  for (const auto& [relative, popup] : m_popups)
    popup->hide();
}

TreeLayout PedigreeView::places() const {
  const auto ancestor = [this](Relative relative, int width) { return m_boxes.at(relative)->heightForWidth(width); };
  return treeLayout(contentsRect(), {.ancestor = ancestor,
                                     .bull = m_bull->sizeHint().height() + theme::scaled(this, 8),
                                     .facts = m_facts->sizeHint().height(),
                                     .mark = theme::scaled(this, 14)});
}

void PedigreeView::resizeEvent(QResizeEvent* /*event*/) {
  const TreeLayout tree = places();
  for (const auto& [relative, box] : m_boxes)
    box->setGeometry(tree.ancestors.at(relative));
  m_bull->setGeometry(tree.bull);
  m_facts->setGeometry(tree.facts);
  m_picture->setGeometry(tree.picture);
  placePopups(true);
}

void PedigreeView::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  const auto box = [this](Relative relative) { return m_boxes[relative]->geometry(); };
  const TreeLayout tree = places();
  const QRect sireDam = tree.sireDam;

  QPainterPath branches;
  for (const auto& [child, parent] : {std::pair{m_bull->geometry(), box(Relative::sire)},
                                      {m_bull->geometry(), box(Relative::dam)},
                                      {box(Relative::sire), box(Relative::sireSire)},
                                      {box(Relative::sire), sireDam},
                                      {sireDam, box(Relative::sireDamSire)},
                                      {box(Relative::dam), box(Relative::damSire)},
                                      {box(Relative::dam), box(Relative::damDam)},
                                      {box(Relative::damDam), box(Relative::damDamSire)}})
    addBranch(branches, child, parent, tree.gap);
  branches.addEllipse(sireDam);

  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.strokePath(branches, QPen(theme::disabledInk, 1.5 * theme::scaleOf(this)));
  if (m_pedigree.showsSigns) {
    painter.setPen(theme::mutedInk);
    painter.drawText(box(Relative::sire) | box(Relative::dam), Qt::AlignCenter, "X");
    painter.drawText(sireDam, Qt::AlignCenter, "-");
  }
}

void PedigreeView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape)
    hidePopups();
  else
    QFrame::keyPressEvent(event);
}

}  // namespace vobrant::cards
