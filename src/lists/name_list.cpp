/*
 * Fills a one-column grid with fixed names and turns Enter on a current row into `confirmed`.
 */
#include "lists/name_list.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>

namespace vobrant {

NameList::NameList(const QString& name, const QStringList& names, const std::optional<QString>& header) : Grid(name) {
  // The list is the model's parent and so deletes it; `setModel` takes no ownership.
  auto* items = new QStandardItemModel(0, 1, this);
  for (const QString& text : names)
    items->appendRow(new QStandardItem(text));
  items->setHorizontalHeaderLabels({header.value_or(QString())});
  setModel(items);
  setShowGrid(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Only a missing header hides the bar; an empty text given as header leaves it in sight.
  horizontalHeader()->setHidden(!header);
}

void NameList::keyPressEvent(QKeyEvent* event) {
  // Without a current row Enter goes on to the grid, so `confirmed` always carries a valid index.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid())
    Q_EMIT confirmed(currentIndex());
  else
    Grid::keyPressEvent(event);
}

}  // namespace vobrant
