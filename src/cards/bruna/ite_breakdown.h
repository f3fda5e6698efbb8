#pragma once

#include "cards/bull.h"
#include "ui/chart.h"

namespace vobrant::cards::bruna {

/// The charts of the template `grafo_b`.
enum class ChartFor { screen = 1, report = 2 };

/// The data of the chart: the seven components of a proven bull's ITE, in whole points.
QString iteSheet(const Bull& bull);

Chart iteChart(const Bull& bull, ChartFor use);

}  // namespace vobrant::cards::bruna
