/*
 * Shows a training run as it goes: two charts that grow by a point for each presentation, a heat
 * map of the weight matrix and a summary line, all but the last with exports to PNG and CSV. New
 * data goes into the charts and the map at once, while scheduleRefresh() holds back a refresh that
 * would come too soon after the last one. Starting a run, showing a loaded matrix and finishing a
 * run refresh without that wait. The summary tells of the run once a presentation has been taken
 * in, and of the loaded matrix until then.
 */
#include "qt/training/panel.h"

#include <QAction>
#include <QDir>
#include <QHBoxLayout>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QVBoxLayout>

#include "qt/boxes/fit.h"
#include "qt/charts/paint.h"
#include "qt/files/path_dialog.h"

namespace ham::qt {
namespace {

// A label that wraps its text at the width it is given instead of asking
// the window for room, so that a long summary never widens the window.
class WrappingLabel final : public QLabel {
 public:
  WrappingLabel() { setWordWrap(true); }
  QSize minimumSizeHint() const override { return {0, fontMetrics().height()}; }
  QSize sizeHint() const override { return {0, fontMetrics().height()}; }
};

// The heat map's title: the lengths its matrix is for, when it has one, kept
// on one line when the title wraps.
QString matrixTitle(int aLen, int bLen) {
  // A length of 0 stands for no matrix yet, as the constructor passes it.
  if (aLen == 0) return TrainingPanel::tr("Weight matrix");
  const QString lengths = TrainingPanel::tr("A Len %1 x B Len %2").arg(aLen).arg(bLen);
  // Only the spaces within the lengths are made unbreakable: "A Len 100 x B Len 50" moves to the
  // next line as one piece, while the title can still break after the comma.
  return TrainingPanel::tr("Weight matrix, %1").arg(QString(lengths).replace(QLatin1Char(' '), QChar::Nbsp));
}

}  // namespace

TrainingPanel::TrainingPanel(QWidget* parent)
    : QWidget(parent),
      bitErrors_(new SeriesChart),
      r2_(new SeriesChart),
      heatMap_(new HeatMap),
      logScale_(new QCheckBox(tr("Log scale"))),
      exportButton_(new QToolButton),
      summary_(new WrappingLabel),
      splitter_(new QSplitter(Qt::Vertical)) {
  bitErrors_->setTitle(tr("Bit errors per presentation"));
  bitErrors_->setAxisTitles(tr("Presentation"), tr("Bit errors"));
  bitErrors_->setLineColour(seriesColour(0));
  r2_->setTitle(tr("R2 per presentation"));
  r2_->setAxisTitles(tr("Presentation"), tr("R2"));
  r2_->setLineColour(seriesColour(1));
  r2_->setValueDecimals(3);
  heatMap_->setTitle(matrixTitle(0, 0));

  logScale_->setToolTip(tr("Logarithmic presentation axis"));
  connect(logScale_, &QCheckBox::toggled, this, [this](bool log) {
    bitErrors_->setLogX(log);
    r2_->setLogX(log);
  });
  exportButton_->setText(tr("Export"));
  exportButton_->setToolTip(tr("Save a chart or the heat map as a PNG picture or its data as CSV"));
  summary_->setToolTip(tr("The run so far, or how a loaded matrix was trained"));
  exportButton_->setPopupMode(QToolButton::InstantPopup);
  // Starts empty; addExportActions() fills it with a submenu for each chart and the heat map, so
  // the menu must be set before those calls.
  exportButton_->setMenu(new QMenu(exportButton_));

  auto* bar = new QHBoxLayout;
  bar->addWidget(logScale_);
  bar->addStretch(1);
  bar->addWidget(exportButton_);

  splitter_->setChildrenCollapsible(false);
  for (QWidget* pane : {static_cast<QWidget*>(bitErrors_), static_cast<QWidget*>(r2_), static_cast<QWidget*>(heatMap_)})
    splitter_->addWidget(pane);
  // The splitter shares its room out in proportion to these numbers, so equal ones start the three
  // panes with equal shares.
  splitter_->setSizes({1, 1, 1});

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addLayout(bar);
  layout->addWidget(summary_);
  layout->addWidget(splitter_, 1);

  addExportActions(
      bitErrors_, tr("Bit errors chart"), QStringLiteral("bit-errors"),
      [this](const QString& path) { return bitErrors_->exportPng(path); },
      [this](const QString& path) { return bitErrors_->exportCsv(path, "presentation,bit_errors"); });
  addExportActions(
      r2_, tr("R2 chart"), QStringLiteral("r2"), [this](const QString& path) { return r2_->exportPng(path); },
      [this](const QString& path) { return r2_->exportCsv(path, "presentation,r2"); });
  addExportActions(
      heatMap_, tr("Weight matrix"), QStringLiteral("weight-matrix"),
      [this](const QString& path) { return heatMap_->exportPng(path); },
      [this](const QString& path) { return heatMap_->exportCsv(path); });

  // Single shot, so that isActive() in scheduleRefresh() means that one refresh is still to come.
  refreshTimer_.setSingleShot(true);
  connect(&refreshTimer_, &QTimer::timeout, this, &TrainingPanel::refresh);
  // The clock must run before scheduleRefresh() first reads the time elapsed on it.
  sinceRefresh_.start();
}

void TrainingPanel::startRun(int maxPresentations) {
  showLoaded(QString());
  // Set after showLoaded(), which puts it back to 0 along with the other counters.
  maxPresentations_ = maxPresentations;
}

void TrainingPanel::showLoaded(const QString& summary) {
  loadedSummary_ = summary;
  maxPresentations_ = 0;
  lastPresentation_ = 0;
  lastCorrect_ = 0;
  // Only the charts start over; the heat map keeps its matrix until showMatrix() brings another.
  bitErrors_->clear();
  r2_->clear();
  refresh();
}

void TrainingPanel::addPresentation(int presentation, int correct, long long bitErrors, double r2) {
  // When the chart does not take the point, nothing else does either, so the two charts and the
  // summary stay at the same presentation.
  if (!bitErrors_->appendPoint(presentation, static_cast<double>(bitErrors))) return;
  r2_->appendPoint(presentation, r2);
  lastPresentation_ = presentation;
  lastCorrect_ = correct;
  scheduleRefresh();
}

void TrainingPanel::showMatrix(int aLen, int bLen, const std::vector<int32_t>& rowMajor) {
  // On false the title stays too, so it keeps naming the lengths it was last set for.
  if (!heatMap_->setMatrix(aLen, bLen, rowMajor)) return;
  heatMap_->setTitle(matrixTitle(aLen, bLen));
  scheduleRefresh();
}

// Shows the last presentations at once, even when their refresh was still waiting for the timer.
void TrainingPanel::finishRun() { refresh(); }

void TrainingPanel::scheduleRefresh() {
  // A refresh that is under way or waiting will show the new data as well, because refresh()
  // updates everything that has come in by then.
  if (refreshing_ || refreshTimer_.isActive()) return;
  // The timer gets only the rest of the interval: were that 100 ms and the last refresh 30 ms ago,
  // it would wait 70 ms. However fast presentations arrive, they share that one refresh.
  const qint64 since = sinceRefresh_.elapsed();
  if (since >= kRefreshIntervalMs)
    refresh();
  else
    refreshTimer_.start(static_cast<int>(kRefreshIntervalMs - since));
}

void TrainingPanel::refresh() {
  // The callback may add data to this panel. The flag keeps scheduleRefresh() from calling
  // refresh() again from inside it, which could recurse, since the clock restarts only further
  // down; the new data is shown by the rest of this call.
  refreshing_ = true;
  if (beforeRefresh_) beforeRefresh_();
  refreshing_ = false;
  // This refresh does the work of one that was still waiting, and the interval to the next counts
  // from here.
  refreshTimer_.stop();
  sinceRefresh_.restart();
  QString summary = lastPresentation_ == 0 ? loadedSummary_
                                           : tr("Presentation %1 of %2 \u00b7 %3 pairs correct")
                                                 .arg(lastPresentation_)
                                                 .arg(maxPresentations_)
                                                 .arg(lastCorrect_);
  // The callback is optional; without it, or with an empty file, the summary leaves the size out.
  const std::uint64_t fileBytes = temporaryFileSize_ ? temporaryFileSize_() : 0;
  if (lastPresentation_ != 0 && fileBytes > 0) {
    summary += tr(" \u00b7 log pane's temporary file %1").arg(QLocale().formattedDataSize(static_cast<qint64>(fileBytes)));
  }
  summary_->setText(summary);
  bitErrors_->update();
  r2_->update();
  heatMap_->update();
}

void TrainingPanel::addExportActions(QWidget* target, const QString& name, const QString& fileStem,
                                     std::function<ham::Status(const QString&)> writePng,
                                     std::function<ham::Status(const QString&)> writeCsv) {
  auto* png = new QAction(tr("Export PNG..."), target);
  // The lambda keeps its own copies of the name and file stem, because the arguments are gone by
  // the time the user picks the action.
  connect(png, &QAction::triggered, this, [this, name, fileStem, writePng = std::move(writePng)] {
    exportTo(tr("Export %1 as PNG").arg(name), fileStem + QStringLiteral(".png"), tr("PNG images (*.png)"),
             writePng);
  });
  auto* csv = new QAction(tr("Export CSV..."), target);
  connect(csv, &QAction::triggered, this, [this, name, fileStem, writeCsv = std::move(writeCsv)] {
    exportTo(tr("Export %1 as CSV").arg(name), fileStem + QStringLiteral(".csv"), tr("CSV files (*.csv)"),
             writeCsv);
  });
  // The same two actions serve the context menu of the chart or map and its submenu under the
  // export button; target owns them.
  target->addActions({png, csv});
  target->setContextMenuPolicy(Qt::ActionsContextMenu);
  exportButton_->menu()->addMenu(name)->addActions({png, csv});
}

void TrainingPanel::exportTo(const QString& title, const QString& suggestedName, const QString& filter,
                             const std::function<ham::Status(const QString&)>& write) {
  const QString path = askSavePath(this, title, QDir::current().filePath(suggestedName), filter);
  // No path means there is nowhere to write, so the export ends without a message.
  if (path.isEmpty()) return;
  const ham::Status written = write(path);
  if (!written.ok()) {
    showMessageBox(this, QMessageBox::Warning, title, QString::fromStdString(written.message()));
  } else if (auto* mainWindow = qobject_cast<QMainWindow*>(window())) {
    // Success is reported only when the panel's top-level window is a QMainWindow; a failure gets
    // its message box in any window.
    mainWindow->statusBar()->showMessage(tr("Wrote %1").arg(QDir::toNativeSeparators(path)));
  }
}

}  // namespace ham::qt
