// The Training panel: the bit errors and R2 of each presentation as two live
// charts and the weight matrix as a heat map, in a resizable column, with a
// switch to a logarithmic presentation axis and PNG and CSV export of each.
// It repaints at most ten times a second however fast the data come.
#pragma once

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "qt/charts/heat_map.h"
#include "qt/charts/series_plot.h"

namespace ham::qt {

class TrainingPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TrainingPanel(QWidget* parent = nullptr);

  // Empties both charts for a new run of at most maxPresentations
  // presentations; the heat map keeps its matrix until the next one arrives.
  void startRun(int maxPresentations);

  // After a matrix was loaded from a file: empties both charts and shows
  // summary (how that matrix was trained) where a run's summary stands,
  // until the next run starts.
  void showLoaded(const QString& summary);

  // Adds a finished presentation: its number, the pairs it recalled
  // correctly, the sum of its bit errors and its R2. A presentation numbered
  // below the last one is ignored.
  void addPresentation(int presentation, int correct, long long bitErrors, double r2);

  // Shows the weight matrix, aLen rows (A index) of bLen values (B index),
  // under a title naming both lengths ("Weight matrix, A Len 35 x B Len 5");
  // 0 x 0 shows that there is no matrix yet. A matrix whose size disagrees
  // with its dimensions is ignored.
  void showMatrix(int aLen, int bLen, const std::vector<int32_t>& rowMajor);

  // Repaints everything now, with the last data given.
  void finishRun();

  // Called at each repaint before it draws, at most ten times a second
  // during a run: new data given then (a matrix, say) shows in that repaint.
  void setBeforeRefresh(std::function<void()> beforeRefresh) { beforeRefresh_ = std::move(beforeRefresh); }

  // Gives the size of the log pane's temporary file, which the run's
  // summary names once the file exists.
  void setTemporaryFileSize(std::function<std::uint64_t()> size) { temporaryFileSize_ = std::move(size); }

  SeriesChart& bitErrorsChart() { return *bitErrors_; }
  SeriesChart& r2Chart() { return *r2_; }
  HeatMap& heatMap() { return *heatMap_; }
  QCheckBox& logScaleBox() { return *logScale_; }
  const QLabel& summary() const { return *summary_; }

  // The shortest time between two repaints while data arrive.
  static constexpr int kRefreshIntervalMs = 100;

 private:
  // Repaints now when the last repaint is long enough ago, else once the
  // interval is over.
  void scheduleRefresh();
  void refresh();
  // Gives target a context menu and the Export button a submenu `name`, each
  // with "PNG..." and "CSV..." entries that ask for a file name and write it.
  void addExportActions(QWidget* target, const QString& name, const QString& fileStem,
                        std::function<ham::Status(const QString&)> writePng,
                        std::function<ham::Status(const QString&)> writeCsv);
  // Asks for a file name (the filter's extension added when none is typed)
  // and hands it to write, which returns what went wrong; shows what went
  // wrong in a warning, or what it wrote in the main window's status line.
  void exportTo(const QString& title, const QString& suggestedName, const QString& filter,
                const std::function<ham::Status(const QString&)>& write);

  SeriesChart* bitErrors_;
  SeriesChart* r2_;
  HeatMap* heatMap_;
  QCheckBox* logScale_;
  QToolButton* exportButton_;
  QLabel* summary_;
  QSplitter* splitter_;
  QElapsedTimer sinceRefresh_;
  QTimer refreshTimer_;
  std::function<void()> beforeRefresh_;
  std::function<std::uint64_t()> temporaryFileSize_;
  bool refreshing_ = false;
  QString loadedSummary_;
  int maxPresentations_ = 0;
  int lastPresentation_ = 0;
  int lastCorrect_ = 0;
};

}  // namespace ham::qt
