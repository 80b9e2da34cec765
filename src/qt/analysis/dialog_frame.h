// The frame of every analysis window: its settings on top, Run and Stop, a
// progress bar and a status line, a headline over the result when the
// analysis has one, the result table beside its chart (and any further
// panes of the window's own), and export of the table as CSV and of the
// chart as PNG. The table shows the lines that sum it up (its trailer) after
// its rows, each across the whole width as the CSV writes it. The analysis
// runs in the window's thread; while it runs, the progress bar moves, the
// window repaints and Stop is heard, and nothing else of the program takes
// input.
#pragma once

#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>

#include "engine/analysis/progress.h"
#include "qt/charts/table_plot.h"
#include "ui/analysis/outcome.h"

namespace ham::qt {

class AnalysisDialog : public QDialog {
 public:
  AnalysisDialog(const QString& title, QWidget* parent);

  // Runs the analysis as the Run button does; returns when it has ended
  // (done, stopped or failed, as the status line then says).
  void run();
  // Asks the running analysis to stop, as the Stop button does.
  void requestStop() { stopRequested_ = true; }

  const ham::CsvTable& table() const { return result_.table; }
  const QTableWidget& tableView() const { return *tableView_; }
  const AnalysisChart& chart() const { return *chart_; }
  QString status() const { return status_->text(); }
  QString headline() const { return headline_->text(); }

  // Write the table as CSV (LF line ends) or the chart as a PNG image of its
  // size on the screen; return what went wrong (exportTextFile,
  // ChartWidget::exportPng).
  ham::Status exportCsv(const QString& path) const;
  ham::Status exportPng(const QString& path) const;

 protected:
  // Where a subclass puts the fields of its settings.
  QFormLayout& settings() { return *settings_; }

  // Shows pane after the chart, beside it; the window owns it.
  void addResultPane(QWidget* pane);

  // The sentence over the result (hidden while empty); each run clears it
  // when it starts.
  void setHeadline(const QString& text);

  // Says text in the status line, until a run or an export says another.
  void setStatus(const QString& text) { status_->setText(text); }

  // The analysis: reads the settings into its request and runs it with
  // progress (the toolkit-free run the runner uses too), returning what to
  // show. Raises CommandError (shown in the status line) and AnalysisStopped.
  virtual ham::AnalysisOutcome analyse(ham::AnalysisProgress& progress) = 0;

  // While it runs, the window closes only by stopping it.
  void reject() override;

 private:
  class Progress;

  void showResult(ham::AnalysisOutcome result);
  void showTable();
  // Gives the table the width of its columns, the chart the rest (at least
  // its least width).
  void fitTableToColumns();
  void showExport(const QString& path, const ham::Status& exported);
  void setRunning(bool running);
  void askCsvPath();
  void askPngPath();

  QFormLayout* settings_;
  QPushButton* runButton_;
  QPushButton* stopButton_;
  QPushButton* csvButton_;
  QPushButton* pngButton_;
  QPushButton* closeButton_;
  QProgressBar* progress_;
  QLabel* status_;
  QLabel* headline_;
  QSplitter* split_;
  QTableWidget* tableView_;
  AnalysisChart* chart_;
  ham::AnalysisOutcome result_;
  bool running_ = false;
  bool stopRequested_ = false;
};

}  // namespace ham::qt
