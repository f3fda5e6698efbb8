#include "cards/view/pedigree_view.h"

#include "cards/popup_place.h"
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

/// Where a box stands: its generation from the left, and the level of its middle as a share of the height.
struct Seat {
  int generation;
  double level;
};

/// In the order of Relative.
constexpr std::array<Seat, 7> seats{{{1, 0.23}, {2, 0.08}, {3, 0.3}, {2, 0.62}, {3, 0.8}, {1, 0.77}, {2, 0.92}}};
/// The record does not name the paternal granddam, but the tree needs her to reach her sire.
constexpr Seat sireDamSeat{2, 0.38};

constexpr int generations = 4;
constexpr double gapShare = 0.03;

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
  m_facts->setLayout(makeFacts(m_pedigree.facts, binder));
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
  delete std::exchange(m_popups[kin.relative], view);
  view->show();
  placePopup(kin.relative);
}

void PedigreeView::placePopup(Relative relative) {
  QList<QRect> names, others{m_bull->geometry()};
  for (const auto& [owner, box] : m_boxes)
    names << box->geometry();
  for (const auto& [owner, popup] : m_popups) {
    if (owner != relative && !popup->isHidden())
      others << popup->geometry();
  }
  PopupView& popup = *m_popups.at(relative);
  popup.setGeometry(popupPlace(popup.sizeHint(), m_boxes[relative]->geometry(), names, others, contentsRect()));
}

void PedigreeView::hidePopups() {
  for (const auto& [relative, popup] : m_popups)
    popup->hide();
}

QRect PedigreeView::slot(int generation, double level, int height) const {
  const QRect room = contentsRect();
  const double pitch = room.width() * (1 + gapShare) / generations;
  return {room.left() + qRound(generation * pitch), room.top() + qRound(level * room.height() - height / 2.0),
          qRound(pitch - room.width() * gapShare), height};
}

void PedigreeView::resizeEvent(QResizeEvent* /*event*/) {
  for (const auto& [relative, box] : m_boxes) {
    const Seat seat = seats[static_cast<size_t>(relative)];
    box->setGeometry(slot(seat.generation, seat.level, box->sizeHint().height()));
  }
  m_bull->setGeometry(slot(0, 0.5, m_bull->sizeHint().height() + theme::scaled(this, 8)));
  m_facts->setGeometry(slot(0, 0.33, m_facts->sizeHint().height()));
  m_picture->setGeometry(slot(0, 0.81, contentsRect().height() * 38 / 100));
  for (const auto& [relative, popup] : m_popups) {
    if (!popup->isHidden())
      placePopup(relative);
  }
}

void PedigreeView::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  const auto box = [this](Relative relative) { return m_boxes[relative]->geometry(); };
  const int dot = theme::scaled(this, 14);
  QRect sireDam = slot(sireDamSeat.generation, sireDamSeat.level, dot);
  sireDam.setWidth(dot);

  QPainterPath branches;
  for (const auto& [child, parent] : {std::pair{m_bull->geometry(), box(Relative::sire)},
                                      {m_bull->geometry(), box(Relative::dam)},
                                      {box(Relative::sire), box(Relative::sireSire)},
                                      {box(Relative::sire), sireDam},
                                      {sireDam, box(Relative::sireDamSire)},
                                      {box(Relative::dam), box(Relative::damSire)},
                                      {box(Relative::dam), box(Relative::damDam)},
                                      {box(Relative::damDam), box(Relative::damDamSire)}})
    addBranch(branches, child, parent, contentsRect().width() * gapShare);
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
