#pragma once

#include "ui/grid.h"

namespace vobrant {

/// One column of names, under a header when it is given one.
class NameList : public Grid {
  Q_OBJECT

public:
  NameList(const QString& name, const QStringList& names, const std::optional<QString>& header = {});

Q_SIGNALS:
  /// Enter was pressed on the current row.
  void confirmed(const QModelIndex& index);

protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vobrant
