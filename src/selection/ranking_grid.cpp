/*
 * Shows a ranking in a table that is replaced whole with each computation. The grid owns a model
 * that holds a shared, read-only ranking and answers for its cells, while the grid itself looks
 * after the current row and the column widths. Setting a ranking resets the model and then moves
 * to the first row.
 */
#include "selection/ranking_grid.h"

#include <QHeaderView>

#include <algorithm>
#include <array>

namespace vobrant {

// Starts with a ranking of its own, so that there is one to ask for the row count before
// `setRanking`. The pointer is used unchecked and must not be null.
class RankingGrid::Model : public QAbstractTableModel {
public:
  Model(const CustomIndex& index, const Dictionary& texts, const Formats& formats, QObject* parent)
      : QAbstractTableModel(parent),
        m_table(index.workTable),
        m_columns(index.columns),
        m_formats(formats),
        m_ranking(std::make_shared<Ranking>(index)) {
    for (const RankingColumn& column : m_columns)
      m_headers << texts.text(column.header);
  }

  const std::shared_ptr<const Ranking>& ranking() const { return m_ranking; }

  void setRanking(std::shared_ptr<const Ranking> ranking) {
    // The swap has to stand between these two calls: they make the attached views drop the indexes
    // and the row count of the old ranking.
    beginResetModel();
    m_ranking = std::move(ranking);
    endResetModel();
  }

  int charactersOf(int column) const { return m_table.field(m_columns[column].field).width; }

  int rowCount(const QModelIndex& = {}) const override { return m_ranking->size(); }
  int columnCount(const QModelIndex& = {}) const override { return static_cast<int>(m_columns.size()); }

  QVariant data(const QModelIndex& index, int role) const override {
    const RankingColumn& column = m_columns[index.column()];
    if (role == Qt::DisplayRole)
      return m_ranking->row(index.row()).shown(column.field, m_formats, column.mask);
    if (role == Qt::FontRole && column.isCustomIndex()) {
      QFont bold;
      bold.setBold(true);
      return bold;
    }
    return role == Qt::TextAlignmentRole ? alignmentOf(column) : QVariant();
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal)
      return {};
    if (role == Qt::DisplayRole)
      return m_headers[section];
    return role == Qt::TextAlignmentRole ? alignmentOf(m_columns[section]) : QVariant();
  }

private:
  static QVariant alignmentOf(const RankingColumn& column) {
    // The view expects the alignment as a plain number inside the variant.
    return ((column.holdsNames() ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter).toInt();
  }

  Layout m_table;
  std::vector<RankingColumn> m_columns;
  Formats m_formats;
  QStringList m_headers;
  std::shared_ptr<const Ranking> m_ranking;
};

RankingGrid::RankingGrid(const CustomIndex& index, const Dictionary& texts, const Formats& formats)
    : Grid("Grid1"), m_model(new Model(index, texts, formats, this)) {
  setModel(m_model);
}

// The reference follows the next `setRanking`; copy the pointer to keep this ranking.
const std::shared_ptr<const Ranking>& RankingGrid::ranking() const {
  return m_model->ranking();
}

void RankingGrid::setRanking(std::shared_ptr<const Ranking> ranking) {
  m_model->setRanking(std::move(ranking));
  step(NavigationBar::Step::first);
}

// Empty when no row is current, as in an empty ranking.
std::optional<Record> RankingGrid::current() const {
  return currentIndex().isValid() ? std::optional(ranking()->row(currentIndex().row())) : std::nullopt;
}

// The step indexes the targets. In an empty ranking they are 0, 0, -1 and -1, for which the model
// gives an invalid index, so no row becomes current.
void RankingGrid::step(NavigationBar::Step step) {
  const int place = currentIndex().row();
  const int last = m_model->rowCount() - 1;
  const std::array targets{0, std::max(place - 1, 0), std::min(place + 1, last), last};
  setCurrentIndex(m_model->index(targets[static_cast<size_t>(step)], 0));
  scrollTo(currentIndex());
  setFocus();
}

void RankingGrid::resizeEvent(QResizeEvent* event) {
  Grid::resizeEvent(event);
  fitColumns();
}

// Gives each column its least width and spreads what is left of the viewport. The widths come from
// the layout and the headers, not from the rows, so a new ranking needs no new fit.
void RankingGrid::fitColumns() {
  std::vector<int> widths;
  int spare = viewport()->width();
  for (int column = 0; column < m_model->columnCount(); ++column) {
    // One character more than the field holds, as a margin.
    const int content = fontMetrics().horizontalAdvance(QString(m_model->charactersOf(column) + 1, u'0'));
    widths.push_back(std::max(content, horizontalHeader()->sectionSizeHint(column)));
    spare -= widths.back();
  }
  for (int column = 0; column < m_model->columnCount(); ++column) {
    // Dividing by the columns still to come uses up the remainder: 10 pixels over three columns
    // become 3, 3 and 4. If the columns are already too wide, the share is 0 and they keep their
    // least widths.
    const int share = std::max(spare, 0) / (m_model->columnCount() - column);
    setColumnWidth(column, widths[column] + share);
    spare -= share;
  }
}

}  // namespace vobrant
