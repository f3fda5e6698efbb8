#pragma once

#include "store/record.h"
#include "ui/grid.h"

class QStandardItemModel;

namespace vobrant {

/// The rows that the user has picked from a catalogue: the conditions of a filter, or the columns of a print. Its last
/// column is typed into. A double click in its first column, or the Delete key, removes a row.
class ChosenRows : public Grid {
  Q_OBJECT

public:
  struct Column {
    QString field;
    QString header;
    Qt::Alignment alignment = Qt::AlignLeft;
  };
  enum class Typing { asTyped, capitals };

  ChosenRows(const Layout& layout, std::vector<Column> columns, Typing typing);

  /// With all that has been typed so far.
  const std::vector<Record>& rows() const { return m_rows; }

  /// The first row becomes current.
  void setRows(std::vector<Record> rows);
  /// The new row becomes current.
  void append(Record row);
  /// Without a current row these two do nothing.
  void setInCurrent(const QString& field, const QString& text);
  void typeInCurrent();

Q_SIGNALS:
  /// Rows have come or gone.
  void rowsChanged();

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  int typedColumn() const { return static_cast<int>(m_columns.size()) - 1; }
  void display(int place);
  void remove(int place);

  std::vector<Column> m_columns;
  std::vector<Record> m_rows;
  QStandardItemModel* m_cells;
};

}  // namespace vobrant
