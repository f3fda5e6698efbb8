/*
 * Serves a list of any length to a grid by reading records in pages, when a cell is first asked
 * for. `data` finds the bull through `record`, which fills the page cache, and then answers by
 * role from the column's description. A page that fails to load is kept as an empty one, so its
 * cells stay blank and it is not read again at each painting, until `retry` drops it or the cache
 * is emptied.
 */
#include "lists/record_model.h"

#include "base/failure.h"
#include "lists/ticks.h"

#include <QTimer>

namespace vobrant {
namespace {

constexpr int pageSize = 32;
// At most 16 pages of 32 rows, so 512 records, are held at once.
constexpr size_t mostPages = 16;

/// Longer texts are names and codes; shorter ones are figures and marks.
constexpr int widestFigure = 6;

// An empty variant lets the view use its own colour, where an invalid one would still count as an
// answer.
QVariant ifValid(const QColor& colour) {
  return colour.isValid() ? QVariant(colour) : QVariant();
}

}  // namespace

RecordModel::RecordModel(Shell& shell, Layout layout, QObject* parent)
    : QAbstractTableModel(parent), m_shell(shell), m_layout(std::move(layout)) {}

void RecordModel::setColumns(GridColumns columns, const Dictionary& texts, RowColours rowColours) {
  beginResetModel();
  m_columns = std::move(columns);
  m_rowColours = std::move(rowColours);
  m_headers.clear();
  // Headers are looked up once and kept in column order, since `headerData` uses the same index
  // for both.
  for (const GridColumn& column : m_columns)
    m_headers << texts.text(column.header);
  endResetModel();
}

void RecordModel::setRows(int count, Fetch fetch) {
  beginResetModel();
  m_rowCount = count;
  m_fetch = std::move(fetch);
  // Cached pages belong to the former `fetch` and would show its bulls under the new rows.
  m_pages.clear();
  m_hasFailed = false;
  endResetModel();
}

// Forgets the failed pages and has the view ask for its cells again, which reads them anew.
// Clearing the flag lets a new failure be reported.
void RecordModel::retry() {
  m_hasFailed = false;
  if (std::erase_if(m_pages, [](const auto& page) { return page.second.empty(); }) > 0)
    Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// Row 70 lies on page 2 at place 6. The result is null when the page is shorter than that, as
// after a failed read. The pointer is good only until the cache is next emptied, so don't keep it
// across a call for another row.
const Record* RecordModel::record(int row) const {
  const int number = row / pageSize;
  if (!m_pages.contains(number)) {
    // The whole cache goes at once when a 17th page is needed; the rows in sight are then read
    // again as they are painted.
    if (m_pages.size() >= mostPages)
      m_pages.clear();
    m_pages[number] = readPage(number);
  }
  const std::vector<Record>& page = m_pages[number];
  return row % pageSize < std::ssize(page) ? &page[row % pageSize] : nullptr;
}

// Pages are read while painting, so the user is told later, and once: the stop box would only bring another painting.
std::vector<Record> RecordModel::readPage(int number) const {
  try {
    return m_fetch(number * pageSize, pageSize);
  } catch (const Failure& failure) {
    // Only the first failure since `setRows` or `retry` is reported. With the model as its
    // context, the timer drops the message if the model is destroyed first.
    if (!std::exchange(m_hasFailed, true))
      QTimer::singleShot(0, this, [this, message = failure.message()] { m_shell.desktop.stop(message); });
    return {};
  }
}

int RecordModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant RecordModel::data(const QModelIndex& index, int role) const {
  const GridColumn& column = m_columns[index.column()];
  const Record* bull = record(index.row());
  if (!bull)
    return {};
  switch (role) {
    case Qt::TextAlignmentRole:
      return alignmentOf(column);
    case Qt::BackgroundRole:
      return ifValid(coloursOf(column, *bull).ground);
    case Qt::ForegroundRole:
      return ifValid(coloursOf(column, *bull).ink);
    default:
      return content(column, *bull, role);
  }
}

QVariant RecordModel::content(const GridColumn& column, const Record& bull, int role) const {
  if (column.ticks && role == Qt::CheckStateRole)
    return column.ticks->contains(bull) ? Qt::Checked : Qt::Unchecked;
  if (column.showsField() && role == Qt::DisplayRole)
    return bull.shown(column.field, m_shell.workspace.formats(), column.mask);
  // A column without an icon function gets an empty icon here, so other roles of field and tick
  // columns end in an empty variant.
  const CellIcon icon = column.icon ? column.icon(bull) : CellIcon();
  if (icon.picture.isEmpty())
    return {};
  if (role == Qt::DecorationRole)
    return m_shell.pictures.icon(icon.picture);
  if (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole)
    return icon.tooltip;
  return role == pictureRole ? icon.picture : QVariant();
}

QVariant RecordModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section >= columnCount())
    return {};
  if (role == Qt::DisplayRole)
    return m_headers[section];
  return role == Qt::TextAlignmentRole ? alignmentOf(m_columns[section]) : QVariant();
}

// Row colours replace the column's own ground entirely, even where they are invalid. Otherwise the
// ink stays invalid and the grid's own is used.
Colours RecordModel::coloursOf(const GridColumn& column, const Record& bull) const {
  return column.takesRowColours && m_rowColours ? m_rowColours(bull) : Colours{column.ground};
}

// Headers use this too, so they stand over their cells. A text field of width 7 stands left, one
// of width 6 right, like the numbers.
QVariant RecordModel::alignmentOf(const GridColumn& column) const {
  const Field& field = m_layout.field(column.field);
  const bool isName = field.type == FieldType::text && field.width > widestFigure;
  return ((isName ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter).toInt();
}

}  // namespace vobrant
