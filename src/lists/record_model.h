#pragma once

#include "lists/grid_column.h"
#include "ui/shell.h"

#include <QAbstractTableModel>

#include <map>

namespace vobrant {

/// The cells of a grid of bulls. It reads its rows a page at a time, when they are first looked at.
class RecordModel : public QAbstractTableModel {
  Q_OBJECT

public:
  /// Gives up to `count` rows. Those that it does not give stay blank.
  using Fetch = std::function<std::vector<Record>(int from, int count)>;

  /// The name of the picture that a cell shows.
  static constexpr int pictureRole = Qt::UserRole;

  RecordModel(Shell& shell, Layout layout, QObject* parent);

  const Layout& layout() const { return m_layout; }
  const GridColumns& columns() const { return m_columns; }
  void setColumns(GridColumns columns, const Dictionary& texts, RowColours rowColours);
  void setRows(int count, Fetch fetch);

  /// Tries the rows that could not be read again, and will tell of a new failure.
  void retry();

  /// Null for a row that could not be read. Valid until the next row is asked for.
  const Record* record(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rowCount; }
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  std::vector<Record> readPage(int number) const;
  QVariant content(const GridColumn& column, const Record& bull, int role) const;
  Colours coloursOf(const GridColumn& column, const Record& bull) const;
  QVariant alignmentOf(const GridColumn& column) const;

  Shell& m_shell;
  Layout m_layout;
  GridColumns m_columns;
  QStringList m_headers;
  RowColours m_rowColours;
  int m_rowCount = 0;
  Fetch m_fetch;
  mutable std::map<int, std::vector<Record>> m_pages;
  mutable bool m_hasFailed = false;
};

}  // namespace vobrant
