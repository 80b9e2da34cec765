// What an analysis gives back, the same to the window and the runner: its
// table, and the chart the desktop program draws of it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/analysis/csv_table.h"

namespace ham {

// One line of a chart: its name in the legend and its points (x, y) in the
// order they are joined.
struct PlotLine {
  std::string name;
  std::vector<std::pair<double, double>> points;
};

struct AnalysisOutcome {
  CsvTable table;
  std::string chartTitle;
  std::string xLabel;
  std::string yLabel;
  std::vector<PlotLine> lines;
  // A fixed y axis (shares: 0..1); none: from the data's least value (0 at
  // most) to its largest.
  std::optional<std::pair<double, double>> yRange;
};

}  // namespace ham
