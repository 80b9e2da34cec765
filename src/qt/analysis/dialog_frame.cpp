#include "qt/analysis/dialog_frame.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QVBoxLayout>
#include <exception>

#include "output/errors.h"
#include "qt/charts/export.h"
#include "qt/charts/paint.h"
#include "qt/files/path_dialog.h"

namespace ham::qt {

// Moves the bar and lets the window repaint and hear Stop, at most every
// 50 ms; says to stop once Stop was pressed.
class AnalysisDialog::Progress final : public ham::AnalysisProgress {
 public:
  explicit Progress(AnalysisDialog& dialog) : dialog_(dialog) { sinceEvents_.start(); }
  bool proceed(std::int64_t done, std::int64_t total) override {
    if (sinceEvents_.elapsed() >= kIntervalMs) {
      dialog_.progress_->setValue(total > 0 ? static_cast<int>(done * kSteps / total) : 0);
      QCoreApplication::processEvents();
      sinceEvents_.restart();
    }
    return !dialog_.stopRequested_;
  }

 private:
  static constexpr int kIntervalMs = 50;
  static constexpr int kSteps = 1000;
  AnalysisDialog& dialog_;
  QElapsedTimer sinceEvents_;
};

AnalysisDialog::AnalysisDialog(const QString& title, QWidget* parent)
    : QDialog(parent),
      settings_(new QFormLayout),
      runButton_(new QPushButton(tr("&Run"))),
      stopButton_(new QPushButton(tr("&Stop"))),
      csvButton_(new QPushButton(tr("Export &CSV..."))),
      pngButton_(new QPushButton(tr("Export &PNG..."))),
      closeButton_(new QPushButton(tr("Close"))),
      progress_(new QProgressBar),
      status_(new QLabel),
      tableView_(new QTableWidget),
      chart_(new AnalysisChart) {
  setWindowTitle(title);
  progress_->setRange(0, 1000);
  progress_->setTextVisible(false);
  tableView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tableView_->verticalHeader()->hide();

  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {runButton_, stopButton_, csvButton_, pngButton_}) buttons->addWidget(button);
  buttons->addStretch();
  buttons->addWidget(closeButton_);
  auto* split = new QSplitter;
  split->addWidget(tableView_);
  split->addWidget(chart_);
  split->setSizes({420, 480});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(settings_);
  layout->addLayout(buttons);
  layout->addWidget(progress_);
  layout->addWidget(status_);
  layout->addWidget(split, 1);

  connect(runButton_, &QPushButton::clicked, this, [this] { run(); });
  connect(stopButton_, &QPushButton::clicked, this, [this] { requestStop(); });
  connect(csvButton_, &QPushButton::clicked, this, [this] { askCsvPath(); });
  connect(pngButton_, &QPushButton::clicked, this, [this] { askPngPath(); });
  connect(closeButton_, &QPushButton::clicked, this, [this] { reject(); });
  setRunning(false);
  resize(900, 520);
}

void AnalysisDialog::run() {
  if (running_) return;
  showResult({});  // the last run's rows go, so they cannot be taken for this one's
  setRunning(true);
  stopRequested_ = false;
  progress_->setValue(0);
  status_->setText(tr("Running..."));
  Progress progress(*this);
  try {
    showResult(analyse(progress));
    progress_->setValue(progress_->maximum());
    status_->setText(tr("Done: %n row(s).", nullptr, static_cast<int>(result_.table.rows.size())));
  } catch (const ham::AnalysisStopped&) {
    status_->setText(tr("Stopped."));
  } catch (const std::exception& error) {
    status_->setText(QString::fromStdString(ham::errorReportText(error.what())));
  }
  setRunning(false);
}

void AnalysisDialog::reject() {
  if (running_) {
    requestStop();
    return;
  }
  QDialog::reject();
}

QString AnalysisDialog::exportCsv(const QString& path) const {
  return exportTextFile(path, ham::csvText(result_.table));
}

QString AnalysisDialog::exportPng(const QString& path) const { return chart_->exportPng(path); }

void AnalysisDialog::showResult(ham::AnalysisOutcome result) {
  result_ = std::move(result);
  const ham::CsvTable& table = result_.table;
  tableView_->clear();
  tableView_->setColumnCount(static_cast<int>(table.header.size()));
  tableView_->setRowCount(static_cast<int>(table.rows.size()));
  QStringList header;
  for (const std::string& name : table.header) header << QString::fromStdString(name);
  tableView_->setHorizontalHeaderLabels(header);
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
      tableView_->setItem(static_cast<int>(r), static_cast<int>(c),
                          new QTableWidgetItem(QString::fromStdString(table.rows[r][c])));
    }
  }
  tableView_->resizeColumnsToContents();
  std::vector<AnalysisSeries> series;
  for (const ham::PlotLine& line : result_.lines) {
    AnalysisSeries drawn{QString::fromStdString(line.name), seriesColour(static_cast<int>(series.size())), {}};
    for (const auto& [x, y] : line.points) drawn.points.emplace_back(x, y);
    series.push_back(std::move(drawn));
  }
  chart_->setChart(QString::fromStdString(result_.chartTitle), QString::fromStdString(result_.xLabel),
                   QString::fromStdString(result_.yLabel), std::move(series), result_.yRange);
}

void AnalysisDialog::setRunning(bool running) {
  running_ = running;
  runButton_->setEnabled(!running);
  stopButton_->setEnabled(running);
  closeButton_->setEnabled(!running);
  const bool exportable = !running && !result_.table.header.empty();
  csvButton_->setEnabled(exportable);
  pngButton_->setEnabled(exportable);
}

void AnalysisDialog::showExport(const QString& path, const QString& failure) {
  status_->setText(failure.isEmpty() ? tr("Wrote %1.").arg(path) : failure);
}

void AnalysisDialog::askCsvPath() {
  const QString path = askSavePath(this, tr("Export CSV"), QString(), tr("CSV (*.csv)"));
  if (!path.isEmpty()) showExport(path, exportCsv(path));
}

void AnalysisDialog::askPngPath() {
  const QString path = askSavePath(this, tr("Export PNG"), QString(), tr("PNG image (*.png)"));
  if (!path.isEmpty()) showExport(path, exportPng(path));
}

}  // namespace ham::qt
