#include "cards/view/pedigree_view.h"

#include "cards/popup_place.h"
#include "cards/tree_layout.h"
#include "cards/view/popup_view.h"
#include "cards/view/table_view.h"
#include "cards/view/tree_box.h"
#include "ui/controls.h"
#include "ui/picture_view.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

namespace vobrant::cards {
namespace {

/// A branch with rounded corners.
void addBranch(QPainterPath& path, const Branch& branch, double gap) {
  const QPointF& from = branch.from;
  const QPointF& to = branch.to;
  const double radius = gap / 5;
  path.moveTo(from);
  path.lineTo(branch.fork, from.y());
  path.lineTo(branch.fork, to.y() + (to.y() < from.y() ? radius : -radius));
  path.quadTo(branch.fork, to.y(), branch.fork + radius, to.y());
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
  m_facts->setObjectName("dati_toro");
  // The bull's column is narrow, so his figures stand two to a line.
  auto* facts = new QVBoxLayout(m_facts);
  for (size_t first = 0; first < m_pedigree.facts.size(); first += 2) {
    const auto begin = m_pedigree.facts.begin() + static_cast<std::ptrdiff_t>(first);
    facts->addLayout(
        makeFacts(Facts(begin, begin + std::min<std::ptrdiff_t>(2, m_pedigree.facts.end() - begin)), binder));
  }
  m_picture->setParent(this);
  m_picture->setVisible(!m_pedigree.picture.isEmpty());
  for (const Kin& kin : allKin) {
    auto* box = new TreeBox(QString("tree_") + kin.nameField, kin.isCow() ? TreeBox::Kind::cow : TreeBox::Kind::sire,
                            placeOf(kin.relative), m_pedigree.showsCodes, this);
    m_boxes[kin.relative] = box;
    connect(box, &TreeBox::clicked, this, [this, &kin] { m_binder.react([&](const Bull&) { openPopup(kin); }); });
  }
  binder.onBull([this](const Bull& bull) { showBull(bull); });
}

QSize PedigreeView::minimumSizeHint() const {
  return QSize(900, 400) * theme::scaleOf(this);
}

QList<QRect> PedigreeView::marks() const {
  QList<QRect> marks{m_tree.sireDam};
  if (m_pedigree.showsSigns)
    marks << m_tree.parents;
  return marks;
}

QList<QRect> PedigreeView::lines() const {
  QList<QRect> runs;
  for (const Branch& branch : branchesOf(m_tree))
    runs << runsOf(branch, 2);
  return runs;
}

QString PedigreeView::placeOf(Relative relative) const {
  const auto label = m_pedigree.labels.find(relative);
  return label == m_pedigree.labels.end() ? QString() : label->second.text(m_binder.texts());
}

void PedigreeView::showBull(const Bull& bull) {
  // They close, and go when the pop-ups of this bull are made.
  for (const auto& [relative, popup] : m_popups) {
    popup->hide();
    m_closed.push_back(popup);
  }
  m_popups.clear();
  m_absent.clear();
  m_places.clear();
  m_shown.emplace(bull);
  m_bull->setAnimal(ownName(m_pedigree, bull), bull.text("m_sogg"));
  for (const Kin& kin : allKin)
    m_boxes[kin.relative]->setAnimal(ancestorName(m_pedigree, kin.relative, bull), bull.text(kin.codeField));
  m_isLaidOut = false;
  if (isVisible())
    layOut();
}

void PedigreeView::buildPopups() {
  if (!m_popups.empty() || !m_absent.empty() || !m_shown)
    return;
  qDeleteAll(std::exchange(m_closed, {}));
  m_found.clear();
  // Taken before the search, so that a write during it is noticed at the next opening.
  m_soughtAt = ancestorRevisions(m_pedigree, *m_shown);
  for (const Kin& kin : allKin) {
    if (auto record = findAncestor(m_pedigree, kin.relative, *m_shown))
      m_popups[kin.relative] = makePopup(kin, std::move(*record));
    else
      m_absent.insert(kin.relative);
  }
}

// A pop-up is a copy of its ancestor as the release holds him when it opens. All are remade together, so that their
// places stay a function of the page's size and of what the release holds; the copies that are open meanwhile keep
// theirs, and their sizes, until they open again.
bool PedigreeView::takeUpRelease(Relative opening) {
  if (!m_shown || (m_popups.empty() && m_absent.empty()))
    return false;
  if (auto revisions = ancestorRevisions(m_pedigree, *m_shown); revisions != m_soughtAt) {
    m_soughtAt = std::move(revisions);
    for (const Kin& kin : allKin)
      m_found[kin.relative] = findAncestor(m_pedigree, kin.relative, *m_shown);
  }
  bool isRemade = false;
  for (auto found = m_found.begin(); found != m_found.end();) {
    const Relative relative = found->first;
    const auto popup = m_popups.find(relative);
    if (popup != m_popups.end() && !popup->second->isHidden() && relative != opening) {
      ++found;
      continue;
    }
    if (popup != m_popups.end()) {
      delete popup->second;
      m_popups.erase(popup);
    }
    m_absent.erase(relative);
    if (found->second)
      m_popups[relative] = makePopup(kinOf(relative), std::move(*found->second));
    else
      m_absent.insert(relative);
    found = m_found.erase(found);
    isRemade = true;
  }
  return isRemade;
}

PopupView* PedigreeView::makePopup(const Kin& kin, Record ancestor) {
  auto* view =
      new PopupView(m_binder.shell(), kin, m_pedigree.popups.at(kin.relative), m_shown->withRecord(std::move(ancestor)),
                    placeOf(kin.relative), m_shown->record.trimmed(kin.nameField), this);
  view->hide();
  connect(view, &PopupView::resized, this, &PedigreeView::layOutLater);
  return view;
}

std::vector<QSize> PedigreeView::blankSizes(const Kin& kin, Assignments fields) {
  Record blank(kin.isCow() ? damLayout(breedOf(m_shown->sources.list)) : bullLayout(m_pedigree.sireLists.front()));
  for (const auto& [field, value] : fields)
    blank.set(field, value);
  const std::unique_ptr<PopupView> popup(makePopup(kin, std::move(blank)));
  // A figure left blank takes no line, so each stands in for one filled: no ancestor's pop-up is then taller.
  for (auto* label : popup->findChildren<QLabel*>()) {
    if (label->text().isEmpty())
      label->setText("0");
  }
  return popup->sizes();
}

void PedigreeView::openPopup(const Kin& kin) {
  if (!m_isLaidOut)
    layOut();
  if (takeUpRelease(kin.relative) || m_places.empty())
    placePopups();
  if (m_absent.contains(kin.relative)) {
    tell(m_binder.shell().desktop, m_pedigree.popups.at(kin.relative).absence);
    return;
  }
  const auto popup = m_popups.find(kin.relative);
  if (popup == m_popups.end())
    return;
  standAtPlace(kin.relative);
  popup->second->show();
  popup->second->raise();
}

void PedigreeView::standAtPlace(Relative relative) {
  const PopupSpot& spot = m_places.at(relative);
  m_popups.at(relative)->setShape(spot.shape);
  m_popups.at(relative)->setGeometry(spot.place);
}

namespace {

QSize narrowestOf(const std::vector<QSize>& sizes) {
  if (sizes.empty())
    return {};
  return *std::min_element(sizes.begin(), sizes.end(), [](QSize one, QSize other) {
    return std::pair{one.width(), one.height()} < std::pair{other.width(), other.height()};
  });
}

QSize firstOf(const std::vector<QSize>& sizes) {
  return sizes.empty() ? QSize() : sizes.front();
}

}  // namespace

// The heights of the pop-ups follow their lines, not their figures, and are the same for every bull at one size of
// type; the width of the maternal grandsire's follows his name and code, which the bull's own record holds. So the
// tree is laid out without seeking the ancestors, which only the first pop-up opened seeks.
PopupRoom PedigreeView::roomForPopups() {
  if (!m_shown)
    return {};
  const int type = font().pixelSize();
  if (m_blankType != type) {
    m_blankSizes.clear();
    for (const Kin& kin : allKin)
      m_blankSizes[kin.relative] = blankSizes(kin, {});
    m_blankType = type;
  }
  const Kin& damSire = kinOf(Relative::damSire);
  const auto height = [this](Relative relative) { return firstOf(m_blankSizes.at(relative)).height(); };
  return {
      .sire = height(Relative::sire),
      .sireSire = height(Relative::sireSire),
      .cow = std::max(height(Relative::dam), height(Relative::damDam)),
      .damSire = narrowestOf(blankSizes(damSire, {{"nome_sog_c", m_shown->record.trimmed(damSire.nameField)},
                                                  {"m_sogg", m_shown->text(damSire.codeField)}})),
      .outer = std::max(narrowestOf(m_blankSizes.at(Relative::sireDamSire)).height(),
                        narrowestOf(m_blankSizes.at(Relative::damDamSire)).height()),
  };
}

void PedigreeView::layOut() {
  const PopupRoom room = roomForPopups();
  const auto ancestor = [this](Relative relative, int width) { return m_boxes.at(relative)->heightForWidth(width); };
  // The bull's column holds his figures too.
  std::array<int, 4> leastWidths{std::max(m_bull->leastWidth(), m_facts->minimumSizeHint().width())};
  for (const Kin& kin : allKin) {
    int& least = leastWidths.at(static_cast<size_t>(generationOf(kin.relative)));
    least = std::max(least, m_boxes.at(kin.relative)->leastWidth());
  }
  const auto treeFor = [&](int gap) {
    return treeLayout(contentsRect(),
                      {.ancestor = ancestor,
                       .bull = m_bull->sizeHint().height() + theme::scaled(this, 8),
                       .facts = m_facts->sizeHint().height(),
                       .mark = theme::scaled(this, 14),
                       .leastWidths = leastWidths},
                      room, gap);
  };
  // Where the usual room around a pop-up leaves some of them no place by its box, as the smallest windows may, the
  // pop-ups stand closer to what they keep clear of, which comes nearest to leaving every one its place.
  m_gap = theme::scaled(this, 6);
  m_tree = treeFor(m_gap);
  if (!m_tree.leavesRoom) {
    m_gap = theme::scaled(this, 3);
    m_tree = treeFor(m_gap);
  }
  for (const auto& [relative, box] : m_boxes)
    box->setGeometry(m_tree.ancestors.at(relative));
  m_bull->setGeometry(m_tree.bull);
  m_facts->setGeometry(m_tree.facts);
  m_picture->setGeometry(m_tree.picture);
  m_isLaidOut = true;
  m_places.clear();
  if (std::any_of(m_popups.begin(), m_popups.end(), [](const auto& each) { return each.second->isVisible(); }))
    placePopups();
  update();
}

void PedigreeView::placePopups() {
  buildPopups();
  std::map<Relative, std::vector<QSize>> sizes;
  for (const auto& [relative, popup] : m_popups)
    sizes[relative] = popup->sizes();
  // One who is not found keeps a place all the same, as large as a blank pop-up under the name in his box, which the
  // tree was laid out with.
  for (const Relative relative : m_absent)
    sizes[relative] = m_blankSizes.at(relative);

  // Each stands on its ancestor's half of the tree, so that nobody reads it as another's; the rows of its box are its
  // own too. The dam's may stand over the middle where her half leaves her no room.
  const QRect area = contentsRect();
  const int middle = m_tree.bull.center().y();
  const QRect sireSide(area.topLeft(), QPoint(area.right(), middle));
  const QRect damSide(QPoint(area.left(), middle + 1), area.bottomRight());
  PopupPage page{.area = area, .boxes = {m_tree.bull, m_tree.sireDam}, .gap = m_gap};
  page.lines = lines();
  for (const auto& [relative, box] : m_tree.ancestors)
    page.boxes << box;
  if (!m_pedigree.facts.empty())
    page.kept << m_tree.facts;
  if (!m_pedigree.picture.isEmpty())
    page.kept << m_tree.picture;
  if (m_pedigree.showsSigns)
    page.kept << m_tree.parents;
  std::vector<PopupSpot> spots;
  for (const auto& [relative, sizesOf] : sizes) {
    const QRect& box = m_tree.ancestors.at(relative);
    const QRect half = kinOf(relative).isOnDamSide() ? damSide : sireSide;
    spots.push_back({.sizes = sizesOf,
                     .anchor = box,
                     .home = half | QRect(area.left(), box.top(), area.width(), box.height()),
                     .mayLeaveHome = relative == Relative::dam});
  }
  // Where the usual room around them leaves no arrangement that keeps every rule, they stand closer to what they keep
  // clear of, in the same tree.
  const Leeway leeway = placeTogether(spots, page);
  if (const int least = theme::scaled(this, 3); leeway != Leeway::none && page.gap > least) {
    std::vector<PopupSpot> closer = spots;
    page.gap = least;
    if (placeTogether(closer, page) < leeway)
      spots = std::move(closer);
  }
  size_t index = 0;
  for (const auto& [relative, sizesOf] : sizes)
    m_places[relative] = spots[index++];
  for (const auto& [relative, popup] : m_popups) {
    if (popup->isVisible())
      standAtPlace(relative);
  }
}

void PedigreeView::layOutLater() {
  m_isLaidOut = false;
  QTimer::singleShot(0, this, [this] {
    if (!m_isLaidOut && isVisible())
      layOut();
  });
}

void PedigreeView::hidePopups() {
  for (const auto& [relative, popup] : m_popups)
    popup->hide();
}

void PedigreeView::resizeEvent(QResizeEvent* /*event*/) {
  m_isLaidOut = false;
  if (isVisible())
    layOut();
}

void PedigreeView::showEvent(QShowEvent* event) {
  QFrame::showEvent(event);
  if (!m_isLaidOut)
    layOut();
}

void PedigreeView::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
    layOutLater();
}

void PedigreeView::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  const QRect sireDam = m_tree.sireDam;

  QPainterPath branches;
  for (const Branch& branch : branchesOf(m_tree))
    addBranch(branches, branch, m_tree.gap);
  branches.addEllipse(sireDam);

  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.strokePath(branches, QPen(theme::disabledInk, 1.5 * theme::scaleOf(this)));
  if (m_pedigree.showsSigns) {
    painter.setPen(theme::mutedInk);
    painter.drawText(m_tree.parents, Qt::AlignCenter, "X");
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
