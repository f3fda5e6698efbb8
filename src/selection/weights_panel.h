#pragma once

#include "selection/custom_index.h"

#include <QWidget>

class QDoubleSpinBox;

namespace vobrant {

/// A labelled spinner for each weight, at its standard value to begin with.
class WeightsPanel : public QWidget {
  Q_OBJECT

public:
  WeightsPanel(const std::vector<Weight>& weights, const Dictionary& texts);

  WeightValues values() const;
  void setValues(const WeightValues& values);

private:
  std::map<QString, QDoubleSpinBox*> m_spinners;
};

}  // namespace vobrant
