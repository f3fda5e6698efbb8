/*
 * Keeps the picked rows twice: as records in m_rows, which callers read, and as cells in m_cells,
 * which the grid shows. The same place means the same row in both, so each change must reach both.
 * Typing goes from the delegate's box into the cell at every key, and from there through
 * itemChanged into the record. Changes made by code go the other way: the record is set first, and
 * display rebuilds its cells from it.
 */
#include "lists/chosen_rows.h"

#include "ui/controls.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

namespace vobrant {
namespace {

// Stores the text at every key, and only then: a button finds it even when it takes no focus, and a value that was
// picked or loaded keeps its small letters for as long as nobody types.
class TypingDelegate : public QStyledItemDelegate {
public:
  TypingDelegate(ChosenRows::Typing typing, int maxLength, QAbstractItemModel* cells)
      : QStyledItemDelegate(cells), m_typing(typing), m_maxLength(maxLength), m_cells(cells) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    QLineEdit* box = m_typing == ChosenRows::Typing::capitals ? makeCapitalsBox({}) : new QLineEdit;
    box->setObjectName("cell");
    box->setParent(parent);
    box->setMaxLength(m_maxLength);
    box->setText(index.data().toString());
    // textEdited fires for the user's typing but not for setText, so opening a box stores nothing.
    // The persistent index follows its cell when a row above is removed, where a plain one would
    // then point to the wrong row.
    connect(box, &QLineEdit::textEdited, this,
            [this, cell = QPersistentModelIndex(index)](const QString& text) { m_cells->setData(cell, text); });
    return box;
  }

  // Both are empty on purpose. The inherited setEditorData would refill the box whenever its cell
  // changes, which here is at every key, and the inherited setModelData would write on closing
  // even when nothing was typed.
  void setEditorData(QWidget*, const QModelIndex&) const override {}
  void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

private:
  ChosenRows::Typing m_typing;
  int m_maxLength;
  QAbstractItemModel* m_cells;
};

}  // namespace

ChosenRows::ChosenRows(const Layout& layout, std::vector<Column> columns, Typing typing)
    : Grid("chosen"), m_columns(std::move(columns)), m_cells(new QStandardItemModel(this)) {
  for (const Column& column : m_columns) {
    auto* header = new QStandardItem(column.header);
    header->setTextAlignment(column.alignment | Qt::AlignVCenter);
    m_cells->setHorizontalHeaderItem(m_cells->columnCount(), header);
  }
  setModel(m_cells);
  horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  horizontalHeader()->setSectionResizeMode(typedColumn(), QHeaderView::Stretch);
  // The typed text may be as long as the last column's field is wide in the layout, so it fits the
  // record.
  setItemDelegate(new TypingDelegate(typing, layout.field(m_columns.back().field).width, m_cells));
  setEditTriggers(AllEditTriggers);

  connect(m_cells, &QStandardItemModel::itemChanged, this, [this](const QStandardItem* cell) {
    if (cell->column() == typedColumn())
      m_rows[cell->row()].set(m_columns.back().field, cell->text());
  });
  connect(this, &Grid::doubleClicked, this, [this](const QModelIndex& index) {
    if (index.column() == 0)
      remove(index.row());
  });
}

void ChosenRows::setRows(std::vector<Record> rows) {
  // Leaves the current cell while its row still exists, so that an open box is closed before the
  // rows go.
  setCurrentIndex({});
  m_cells->setRowCount(0);
  m_rows = std::move(rows);
  for (size_t place = 0; place < m_rows.size(); ++place)
    display(static_cast<int>(place));
  // With no rows this index is invalid, and no row becomes current.
  setCurrentIndex(m_cells->index(0, 0));
  Q_EMIT rowsChanged();
}

void ChosenRows::append(Record row) {
  const int place = m_cells->rowCount();
  m_rows.push_back(std::move(row));
  display(place);
  setCurrentIndex(m_cells->index(place, 0));
  Q_EMIT rowsChanged();
}

void ChosenRows::setInCurrent(const QString& field, const QString& text) {
  const int place = currentIndex().row();
  if (place < 0)
    return;
  setCurrentIndex(m_cells->index(place, 0));  // Ends any typing.
  m_rows[place].set(field, text);
  display(place);
}

// Moves to the last column first, because display makes only that cell of a row editable.
void ChosenRows::typeInCurrent() {
  if (!currentIndex().isValid())
    return;
  setFocus();
  setCurrentIndex(currentIndex().siblingAtColumn(typedColumn()));
  edit(currentIndex(), AllEditTriggers, nullptr);
}

// Delete removes a row only from the first column. Without a current cell the column is -1, so
// remove is not called with an invalid place.
void ChosenRows::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Delete && currentIndex().column() == 0)
    remove(currentIndex().row());
  else
    Grid::keyPressEvent(event);
}

// The record must already be in m_rows. Setting a cell beyond the last row makes the model grow,
// which is how append gets its new row.
void ChosenRows::display(int place) {
  for (int column = 0; column <= typedColumn(); ++column) {
    auto* cell = new QStandardItem(m_rows[place].text(m_columns[column].field));
    cell->setTextAlignment(m_columns[column].alignment | Qt::AlignVCenter);
    cell->setEditable(column == typedColumn());
    m_cells->setItem(place, column, cell);
  }
}

// Takes the row out of both stores before telling anyone, so listeners find them in step. Of three
// rows, removing place 1 moves the last from place 2 to 1 in both.
void ChosenRows::remove(int place) {
  m_cells->removeRow(place);
  m_rows.erase(m_rows.begin() + place);
  Q_EMIT rowsChanged();
}

}  // namespace vobrant
