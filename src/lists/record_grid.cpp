#include "lists/record_grid.h"

#include "lists/ticks.h"
#include "ui/theme.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace vobrant {
namespace {

constexpr int cellPadding = 10;

/// Keeps a name, which stands left, away from the figure before it, which stands right.
QString indented(const QString& text, Qt::Alignment alignment) {
  return alignment.testFlag(Qt::AlignLeft) ? "  " + text : text;
}

class Header : public QHeaderView {
public:
  explicit Header(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
  void initStyleOptionForIndex(QStyleOptionHeader* option, int section) const override {
    QHeaderView::initStyleOptionForIndex(option, section);
    option->text = indented(option->text, option->textAlignment);
  }
};

class Cells : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = indented(option->text, option->displayAlignment);
  }
};

class CellsWithColumnLines : public Cells {
public:
  using Cells::Cells;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    Cells::paint(painter, option, index);
    painter->fillRect(option.rect.right(), option.rect.top(), 1, option.rect.height(), theme::line);
  }
};

/// Whether a value may come into sight that is wider than the column's sample.
bool growsOnDemand(const GridColumn& column, const Field& field) {
  const bool hasNarrowMask = !column.mask.isEmpty() && column.mask.width() < field.width;
  return column.width > 0 || hasNarrowMask || field.type == FieldType::text;
}

/// About as wide as the widest value to be expected.
QString sampleOf(const GridColumn& column, const Field& field) {
  if (column.width > 0)
    return {};
  if (field.type == FieldType::date)
    return "00-00-0000";
  const int places = column.mask.isEmpty() ? field.width : std::min(column.mask.width(), field.width);
  return QString(places, u'0') + (column.mask.width() > field.width ? "." : "");
}

}  // namespace

RecordGrid::RecordGrid(const QString& name, Shell& shell, Layout layout, Dictionary texts)
    : Grid(name), m_texts(std::move(texts)), m_model(new RecordModel(shell, std::move(layout), this)) {
  setHorizontalHeader(new Header(this));
  setItemDelegate(new Cells(this));
  setModel(m_model);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setMinimumSectionSize(1);
  connect(this, &Grid::doubleClicked, this, [this](const QModelIndex& cell) {
    if (m_model->columns()[cell.column()].opensCard)
      Q_EMIT cardWanted();
  });
}

void RecordGrid::setColumns(GridColumns columns, RowColours rowColours) {
  const QModelIndex current = currentIndex();
  const int scrolled = verticalScrollBar()->value();
  m_widestSeen.assign(columns.size(), {});
  m_model->setColumns(std::move(columns), m_texts, std::move(rowColours));
  fitColumns();
  verticalScrollBar()->setValue(scrolled);
  if (current.isValid())
    showRow(current.row());
}

void RecordGrid::setRows(int count, RecordModel::Fetch fetch) {
  m_model->setRows(count, std::move(fetch));
  scrollToTop();
  fitColumns();
}

void RecordGrid::dropRowLines() {
  setShowGrid(false);
  setItemDelegate(new CellsWithColumnLines(this));
}

void RecordGrid::showRow(std::optional<int> row) {
  if (!row) {
    selectionModel()->clear();
    return;
  }
  const GridColumns& columns = m_model->columns();
  const auto name = std::ranges::find(columns, QString("nome_sog_c"), &GridColumn::field);
  if (*row != currentIndex().row()) {
    const QModelIndex cell = m_model->index(*row, name == columns.end() ? 0 : static_cast<int>(name - columns.begin()));
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  if (!m_isPressing)
    scrollTo(currentIndex());
}

QSize RecordGrid::sizeHint() const {
  int width = verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
  for (int column = 0; column < m_model->columnCount(); ++column)
    width += neededWidth(column);
  return {width, Grid::sizeHint().height()};
}

// An item view that gains the focus without a current row would make its first row current.
void RecordGrid::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);  // NOLINT(bugprone-parent-virtual-call)
}

void RecordGrid::keyPressEvent(QKeyEvent* event) {
  const auto ticks = std::ranges::find_if(m_model->columns(), &GridColumn::ticks);
  if (event->key() == Qt::Key_Space && ticks != m_model->columns().end() && currentIndex().isValid())
    toggleTick(currentIndex().row(), *ticks);
  else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid())
    Q_EMIT cardWanted();
  else if (!event->text().isEmpty() && event->text().front().isPrint())
    event->ignore();  // Qt's search by typed letters would read every row of the list.
  else
    Grid::keyPressEvent(event);
}

// The press acts on the cell under the pointer as the user sees it, and moves no row, as in every grid: a pressed row
// brought into sight would leave another row under the pointer for the rest of the press and the next press at the same
// point. A cut row comes into sight when the user scrolls, moves by key or comes back from its card.
void RecordGrid::mousePressEvent(QMouseEvent* event) {
  const QPersistentModelIndex cell = indexAt(event->pos());
  m_pressedAt = event->pos();
  {
    const QScopedValueRollback pressing(m_isPressing, true);
    Grid::mousePressEvent(event);
  }
  if (event->button() == Qt::LeftButton && cell.isValid() && m_model->columns()[cell.column()].ticks)
    toggleTick(cell.row(), m_model->columns()[cell.column()]);
}

// A hand that shakes while it clicks does not drag: the press stays on its row, also by the bottom edge, where a drag
// would scroll.
void RecordGrid::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() == Qt::NoButton ||
      (event->pos() - m_pressedAt).manhattanLength() >= QApplication::startDragDistance())
    Grid::mouseMoveEvent(event);
}

void RecordGrid::resizeEvent(QResizeEvent* event) {
  Grid::resizeEvent(event);
  fitColumns();
  scrollTo(currentIndex());
}

void RecordGrid::scrollContentsBy(int dx, int dy) {
  Grid::scrollContentsBy(dx, dy);
  if (dy != 0)
    fitColumns();
}

void RecordGrid::toggleTick(int row, const GridColumn& column) {
  if (const Record* bull = m_model->record(row))
    column.ticks->toggle(*bull);
  viewport()->update();
}

int RecordGrid::neededWidth(int column) const {
  const GridColumn& shown = m_model->columns()[column];
  const Field& field = m_model->layout().field(shown.field);
  const QString& seen = m_widestSeen[column];
  const Qt::Alignment alignment(m_model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
  const auto widthOf = [this](const QString& text) { return fontMetrics().horizontalAdvance(text); };
  const int content = std::max(widthOf(seen), widthOf(sampleOf(shown, field))) + theme::scaled(this, cellPadding);
  const int fitted = std::max(content, horizontalHeader()->sectionSizeHint(column)) + widthOf(indented({}, alignment));
  return std::max(fitted, theme::scaled(this, shown.width));
}

void RecordGrid::widenFor(int column, int fromRow, int endRow) {
  const GridColumn& shown = m_model->columns()[column];
  const Field& field = m_model->layout().field(shown.field);
  if (!growsOnDemand(shown, field))
    return;
  QString& widest = m_widestSeen[column];
  for (int row = fromRow; row < endRow; ++row) {
    QString text = m_model->index(row, column).data().toString();
    if (field.type == FieldType::number)
      text.fill(u'0');  // So that the column keeps its width from one figure to the next.
    if (text != widest && fontMetrics().horizontalAdvance(text) > fontMetrics().horizontalAdvance(widest))
      widest = text;
  }
}

void RecordGrid::fitColumns() {
  const int columnCount = m_model->columnCount();
  const int top = std::max(rowAt(0), 0);
  const int end =
      std::min(top + viewport()->height() / verticalHeader()->defaultSectionSize() + 1, m_model->rowCount());
  int spare = viewport()->width();
  int sharers = 0;
  std::vector<int> widths;
  for (int column = 0; column < columnCount; ++column) {
    const GridColumn& shown = m_model->columns()[column];
    widenFor(column, top, end);
    widths.push_back(neededWidth(column));
    spare -= widths.back();
    sharers += shown.width > 0 ? 0 : 1;
  }
  for (int column = 0; column < columnCount; ++column) {
    const int share = m_model->columns()[column].width > 0 ? 0 : std::max(spare, 0) / sharers--;
    setColumnWidth(column, widths[column] + share);
    spare -= share;
  }
}

}  // namespace vobrant
