/*
 * Runs an analysis in the window's own thread and shows its table, summary lines and chart. A run
 * clears the old result, calls the subclass's analyse with a progress object, and shows what comes
 * back or says why nothing did. The progress object pumps window events during the work, so Stop
 * and close requests arrive in the middle of run and only set a flag, which the next progress call
 * reports. The stored result feeds the table, the chart and the CSV export, and also decides
 * whether export is enabled.
 */
#include "qt/analysis/dialog_frame.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>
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
    // Events are pumped here, inside the analysis, so slots of this window can run before proceed
    // returns. The interval keeps frequent calls from spending their time on repaints.
    if (sinceEvents_.elapsed() >= kIntervalMs) {
      // For example, 3 of 8 done gives 3 * 1000 / 8 = 375. A total of 0 shows an empty bar and
      // avoids dividing by zero.
      dialog_.progress_->setValue(total > 0 ? static_cast<int>(done * kSteps / total) : 0);
      QCoreApplication::processEvents();
      sinceEvents_.restart();
    }
    // Read on every call, so a stop asked for by code between two pumps is also seen at once.
    return !dialog_.stopRequested_;
  }

 private:
  static constexpr int kIntervalMs = 50;
  // Must equal the maximum the constructor gives the progress bar, or the bar would not show the
  // true share.
  static constexpr int kSteps = 1000;
  AnalysisDialog& dialog_;
  QElapsedTimer sinceEvents_;
};

// The widgets are made without a parent; the layouts and the splitter, set up below, hand them to
// the dialog, which then deletes them.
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
      headline_(new QLabel),
      split_(new QSplitter),
      tableView_(new QTableWidget),
      chart_(new AnalysisChart) {
  setWindowTitle(title);
  // Numbers and choices at their own width; paths take the row.
  settings_->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
  progress_->setRange(0, 1000);
  progress_->setTextVisible(false);
  tableView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tableView_->verticalHeader()->hide();
  QFont headlineFont = headline_->font();
  headlineFont.setBold(true);
  headlineFont.setPointSizeF(headlineFont.pointSizeF() + 2);
  headline_->setFont(headlineFont);
  headline_->setWordWrap(true);
  headline_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  headline_->hide();

  runButton_->setToolTip(tr("Run the analysis with the settings above on the trained matrix"));
  stopButton_->setToolTip(tr("Stop the running analysis; its rows so far are dropped"));
  csvButton_->setToolTip(tr("Save the table as a CSV file, its summary lines after the rows"));
  pngButton_->setToolTip(tr("Save the chart as a PNG picture"));
  closeButton_->setToolTip(tr("Close this window (Stop first while it runs)"));
  progress_->setToolTip(tr("How far the running analysis has come"));
  tableView_->setToolTip(tr("The result as the runner prints it: one row a line, the summary lines last"));

  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {runButton_, stopButton_, csvButton_, pngButton_}) buttons->addWidget(button);
  buttons->addStretch();
  buttons->addWidget(closeButton_);
  split_->addWidget(tableView_);
  split_->addWidget(chart_);
  split_->setSizes({420, 480});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(settings_);
  layout->addLayout(buttons);
  layout->addWidget(progress_);
  layout->addWidget(status_);
  layout->addWidget(headline_);
  layout->addWidget(split_, 1);

  connect(runButton_, &QPushButton::clicked, this, [this] { run(); });
  connect(stopButton_, &QPushButton::clicked, this, [this] { requestStop(); });
  connect(csvButton_, &QPushButton::clicked, this, [this] { askCsvPath(); });
  connect(pngButton_, &QPushButton::clicked, this, [this] { askPngPath(); });
  connect(closeButton_, &QPushButton::clicked, this, [this] { reject(); });
  // Sets the first button states: Run and Close on, Stop off, and both exports off as there is no
  // table header yet.
  setRunning(false);
  resize(900, 520);
}

void AnalysisDialog::run() {
  // Events are handled during the analysis, so run could be called again from within itself; the
  // second call does nothing.
  if (running_) return;
  showResult({});  // the last run's rows go, so they cannot be taken for this one's
  setHeadline({});
  setRunning(true);
  // Clears a stop asked for before this run, which would otherwise end it at its first progress
  // call.
  stopRequested_ = false;
  progress_->setValue(0);
  status_->setText(tr("Running..."));
  Progress progress(*this);
  try {
    // A stop or failure in analyse skips this, so the table and chart stay empty as cleared above.
    showResult(analyse(progress));
    progress_->setValue(progress_->maximum());
    // Counts the table's rows only, not its summary lines.
    status_->setText(tr("Done: %n row(s).", nullptr, static_cast<int>(result_.table.rows.size())));
  } catch (const ham::AnalysisStopped&) {
    status_->setText(tr("Stopped."));
  } catch (const std::exception& error) {
    status_->setText(QString::fromStdString(ham::errorReportText(error.what())));
  }
  // Comes after the result is stored, because setRunning looks at its header to enable the
  // exports.
  setRunning(false);
}

// While an analysis runs, run and its progress object are still on the stack and use this dialog,
// so closing only asks for a stop. The window then stays open and must be closed again.
void AnalysisDialog::reject() {
  if (running_) {
    requestStop();
    return;
  }
  QDialog::reject();
}

ham::Status AnalysisDialog::exportCsv(const QString& path) const {
  // Written from the stored result, not from the table widget, so summary lines keep their
  // separate fields.
  return exportTextFile(path, ham::csvText(result_.table));
}

ham::Status AnalysisDialog::exportPng(const QString& path) const { return chart_->exportPng(path); }

void AnalysisDialog::addResultPane(QWidget* pane) { split_->addWidget(pane); }

void AnalysisDialog::setHeadline(const QString& text) {
  headline_->setText(text);
  headline_->setVisible(!text.isEmpty());
}

void AnalysisDialog::showResult(ham::AnalysisOutcome result) {
  // Stored first, since showTable and the chart code below read result_ and not the argument.
  result_ = std::move(result);
  showTable();
  std::vector<AnalysisSeries> series;
  for (const ham::PlotLine& line : result_.lines) {
    // The number of series so far picks the colour: the first line gets seriesColour(0), the
    // second seriesColour(1).
    AnalysisSeries drawn{QString::fromStdString(line.name), seriesColour(static_cast<int>(series.size())), {}};
    for (const auto& [x, y] : line.points) drawn.points.emplace_back(x, y);
    series.push_back(std::move(drawn));
  }
  chart_->setChart(QString::fromStdString(result_.chartTitle), QString::fromStdString(result_.xLabel),
                   QString::fromStdString(result_.yLabel), std::move(series), result_.yRange);
}

void AnalysisDialog::showTable() {
  const ham::CsvTable& table = result_.table;
  tableView_->clear();
  // clear() leaves spans in place, and one left from an earlier summary line would cover cells of
  // the new rows.
  tableView_->clearSpans();
  const auto columns = static_cast<int>(table.header.size());
  const auto rows = static_cast<int>(table.rows.size());
  tableView_->setColumnCount(columns);
  // With 10 rows and 2 summary lines the table gets 12 rows, the summaries at indexes 10 and 11.
  tableView_->setRowCount(rows + static_cast<int>(table.trailer.size()));
  QStringList header;
  for (const std::string& name : table.header) header << QString::fromStdString(name);
  tableView_->setHorizontalHeaderLabels(header);
  for (int r = 0; r < rows; ++r) {
    const std::vector<std::string>& row = table.rows[static_cast<std::size_t>(r)];
    for (std::size_t c = 0; c < row.size(); ++c) {
      tableView_->setItem(r, static_cast<int>(c), new QTableWidgetItem(QString::fromStdString(row[c])));
    }
  }
  tableView_->resizeColumnsToContents();  // to the rows' values, before the summary lines
  fitTableToColumns();
  // Each summary line across the whole row, shaded apart from the rows: its
  // fields are no values of the columns above.
  for (std::size_t t = 0; t < table.trailer.size(); ++t) {
    const int r = rows + static_cast<int>(t);
    auto* item = new QTableWidgetItem(QString::fromStdString(ham::csvLine(table.trailer[t])));
    item->setBackground(palette().button());
    item->setToolTip(tr("A summary line after the rows, as the CSV file and the runner write it"));
    tableView_->setItem(r, 0, item);
    // A single column already fills the row, and Qt warns about a span of one cell.
    if (columns > 1) tableView_->setSpan(r, 0, 1, columns);
  }
}

void AnalysisDialog::fitTableToColumns() {
  // An empty result has no columns to fit, so the panes keep their widths.
  if (tableView_->columnCount() == 0) return;
  split_->refresh();  // the panes' new least widths first
  QList<int> sizes = split_->sizes();
  const int needed = tableView_->horizontalHeader()->length() + tableView_->verticalScrollBar()->sizeHint().width() +
                     2 * tableView_->frameWidth();
  // With panes of 420 and 480, a need of 600 and a least chart width of 200, the change is
  // min(180, 280) = 180, giving 600 and 300. A need of 900 is held to 280, giving 700 and 200. A
  // narrow table gives a negative change, which hands width to the chart; the sum of both stays
  // the same.
  const int change = std::min(needed - sizes[0], sizes[1] - chart_->minimumWidth());
  sizes[0] += change;
  sizes[1] -= change;
  split_->setSizes(sizes);
}

void AnalysisDialog::setRunning(bool running) {
  running_ = running;
  runButton_->setEnabled(!running);
  stopButton_->setEnabled(running);
  closeButton_->setEnabled(!running);
  // The header, not the rows, is tested, so a result with columns but no rows can still be
  // exported.
  const bool exportable = !running && !result_.table.header.empty();
  csvButton_->setEnabled(exportable);
  pngButton_->setEnabled(exportable);
}

void AnalysisDialog::showExport(const QString& path, const ham::Status& exported) {
  status_->setText(exported.ok() ? tr("Wrote %1.").arg(path) : QString::fromStdString(exported.message()));
}

void AnalysisDialog::askCsvPath() {
  const QString path = askSavePath(this, tr("Export CSV"), QString(), tr("CSV (*.csv)"));
  // An empty path writes nothing and leaves the status line as it was.
  if (!path.isEmpty()) showExport(path, exportCsv(path));
}

void AnalysisDialog::askPngPath() {
  const QString path = askSavePath(this, tr("Export PNG"), QString(), tr("PNG image (*.png)"));
  if (!path.isEmpty()) showExport(path, exportPng(path));
}

}  // namespace ham::qt
