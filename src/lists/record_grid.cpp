#include "lists/record_grid.h"

#include "ui/theme.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace vobrant {
namespace {

constexpr int cellPadding = 10;

class ColumnLines : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    painter->fillRect(option.rect.right(), option.rect.top(), 1, option.rect.height(), theme::line);
  }
};

/// About as wide as the widest value of the field.
QString sampleOf(const Field& field, const Mask& mask) {
  if (field.type == FieldType::date)
    return "00-00-0000";
  if (field.type == FieldType::text)
    return QString(field.width, u'U');
  return QString(field.width, u'0') + (mask.width() > field.width ? "." : "");
}

}  // namespace

RecordGrid::RecordGrid(const QString& name, Shell& shell, Layout layout, Dictionary texts)
    : Grid(name), m_texts(std::move(texts)), m_model(new RecordModel(shell, std::move(layout), this)) {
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
  m_longestSeen.assign(columns.size(), 0);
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
  setItemDelegate(new ColumnLines(this));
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
  QAbstractScrollArea::focusInEvent(event);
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

void RecordGrid::mousePressEvent(QMouseEvent* event) {
  Grid::mousePressEvent(event);
  const QModelIndex cell = indexAt(event->pos());
  if (event->button() == Qt::LeftButton && cell.isValid() && m_model->columns()[cell.column()].ticks)
    toggleTick(cell.row(), m_model->columns()[cell.column()]);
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
  const Record* bull = m_model->record(row);
  if (bull && !column.ticks->remove(bull->text(column.field)))
    column.ticks->insert(bull->text(column.field));
  viewport()->update();
}

int RecordGrid::neededWidth(int column) const {
  const GridColumn& shown = m_model->columns()[column];
  const Field& field = m_model->layout().field(shown.field);
  const QString seen(m_longestSeen[column], field.type == FieldType::text ? u'U' : u'0');
  const int content = std::max(fontMetrics().horizontalAdvance(seen),
                               shown.width > 0 ? 0 : fontMetrics().horizontalAdvance(sampleOf(field, shown.mask)));
  return std::max({content + theme::scaled(this, cellPadding), theme::scaled(this, shown.width),
                   horizontalHeader()->sectionSizeHint(column)});
}

void RecordGrid::fitColumns() {
  const int columnCount = m_model->columnCount();
  const int top = std::max(rowAt(0), 0);
  const int end = std::min(top + viewport()->height() / verticalHeader()->defaultSectionSize() + 1, m_model->rowCount());
  int spare = viewport()->width();
  int sharers = 0;
  std::vector<int> widths;
  for (int column = 0; column < columnCount; ++column) {
    const bool hasOwnWidth = m_model->columns()[column].width > 0;
    for (int row = top; hasOwnWidth && row < end; ++row) {
      const auto length = m_model->index(row, column).data().toString().size();
      m_longestSeen[column] = std::max(m_longestSeen[column], static_cast<int>(length));
    }
    widths.push_back(neededWidth(column));
    spare -= widths.back();
    sharers += hasOwnWidth ? 0 : 1;
  }
  for (int column = 0; column < columnCount; ++column) {
    const int share = m_model->columns()[column].width > 0 ? 0 : std::max(spare, 0) / sharers--;
    setColumnWidth(column, widths[column] + share);
    spare -= share;
  }
}

}  // namespace vobrant
