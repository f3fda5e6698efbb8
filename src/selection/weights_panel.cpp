/*
 * Lays out the labelled spinners for the weights of an index and moves their values in and out by
 * weight name. The constructor fills the map of spinners, and values and setValues both walk that
 * map, so the names in it decide what is read and written.
 */
#include "selection/weights_panel.h"

#include "ui/controls.h"

#include <QDoubleSpinBox>
#include <QGridLayout>

namespace vobrant {
namespace {

constexpr int weightsInColumn = 3;

class Spinner : public QDoubleSpinBox {
public:
  explicit Spinner(const Weight& weight) {
    setObjectName(weight.name);
    setLocale(QLocale::c());
    setAlignment(Qt::AlignRight);
    // The decimals come before the range and the value, because the spin box rounds both to the
    // decimals in force. The range in turn precedes the value, which would otherwise be clamped to
    // the default range.
    setDecimals(weight.decimals);
    setRange(weight.lowest, weight.highest);
    setSingleStep(weight.step);
    setValue(weight.standard);
  }

  // Many keypads have a comma for the decimal point; dropping it would turn "0,5" into 5.
  QValidator::State validate(QString& text, int& cursor) const override {
    return QDoubleSpinBox::validate(text.replace(u',', u'.'), cursor);
  }
};

}  // namespace

WeightsPanel::WeightsPanel(const std::vector<Weight>& weights, const Dictionary& texts) {
  auto* cells = new QGridLayout(this);
  int place = 0;
  for (const Weight& weight : weights) {
    auto* spinner = m_spinners[weight.name] = new Spinner(weight);
    QLabel* label = makeLabel(weight.label.key, texts.text(weight.label));
    spinner->setAccessibleName(label->text());
    const int line = place % weightsInColumn;
    const int first = place++ / weightsInColumn * 2;
    cells->addWidget(label, line, first, Qt::AlignRight);
    cells->addWidget(spinner, line, first + 1);
    cells->setColumnStretch(first, 1);
  }
}

WeightValues WeightsPanel::values() const {
  WeightValues values;
  for (const auto& [name, spinner] : m_spinners)
    values[name] = spinner->value();
  return values;
}

// An entry is needed for every spinner, while other names are ignored. The spin box clamps a value
// outside its range.
void WeightsPanel::setValues(const WeightValues& values) {
  for (const auto& [name, spinner] : m_spinners)
    spinner->setValue(values.at(name));
}

}  // namespace vobrant
