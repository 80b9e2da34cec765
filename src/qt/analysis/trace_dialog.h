// Analysis > Recall Trace...: one recall sent back and forth through the
// trained matrix until it repeats a state (the runner's "trace"), started
// from the A boxes, the Bitmap panel's A grid, or a pair with elements
// flipped at random; the verdict in one sentence over the rounds' table,
// the energy over the rounds in a chart and, on a bitmap set, each round's
// pair drawn as grids.
#pragma once

#include <QComboBox>
#include <QSpinBox>
#include <functional>

#include "qt/analysis/dialog_frame.h"
#include "qt/analysis/trace_rounds.h"
#include "ui/pairs/pattern_set.h"
#include "ui/screen/controls.h"

namespace ham::qt {

class TraceDialog final : public AnalysisDialog {
 public:
  enum class Start { ABoxes, AGrid, FlippedPair };

  // The A boxes are read through screen, the Bitmap panel's A grid through
  // bitmapA, both at each run; screen must outlive the window. The starts
  // offered are those of the active set: the A boxes on the classic set,
  // the A grid on a bitmap set, and a pair with flips on either; the pair
  // offered first is the current one.
  TraceDialog(const ham::Screen& screen, std::function<ham::PatternElements()> bitmapA, QWidget* parent = nullptr);

  // Chooses where the next run starts; a start not offered changes nothing.
  void setStart(Start start);
  QSpinBox& pair() { return *pair_; }
  QSpinBox& flips() { return *flips_; }
  QSpinBox& seed() { return *seed_; }
  QSpinBox& rounds() { return *rounds_; }
  const TraceRoundsView& roundsView() const { return *roundsView_; }

 protected:
  ham::AnalysisOutcome analyse(ham::AnalysisProgress& progress) override;

 private:
  // The A pattern the chosen start gives, elements 1..the set's A length.
  ham::PatternElements startPattern() const;
  // The pair, flips and seed fields are open only for a start from a pair.
  void enableStartFields();

  const ham::Screen& screen_;
  std::function<ham::PatternElements()> bitmapA_;
  QComboBox* start_;
  QSpinBox* pair_;
  QSpinBox* flips_;
  QSpinBox* seed_;
  QSpinBox* rounds_;
  TraceRoundsView* roundsView_;
};

}  // namespace ham::qt
