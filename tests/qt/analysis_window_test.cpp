// The Analysis menu and its windows on a trained window: recall from the B
// boxes, the noise table with its chart and exports, a trace from the A
// boxes, a bad grid, and Stop.
#include <QAction>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <string>
#include <vector>

#include "engine/analysis/noise_tolerance.h"
#include "fake_dialogs.h"
#include "qt/analysis/capacity_dialog.h"
#include "qt/analysis/noise_dialog.h"
#include "qt/analysis/sweep_dialog.h"
#include "qt/analysis/trace_dialog.h"
#include "qt/charts/export.h"
#include "qt/desktop/assembly.h"
#include "qt_test_support.h"
#include "ui/analysis/noise.h"
#include "ui/analysis/pairs.h"
#include "ui/analysis/trace.h"

namespace ham::qt {
namespace {

using test::fileText;

class AnalysisWindowTest : public QObject {
  Q_OBJECT

 private:
  test::TestWorkingFolder session_;
  test::SingleCopy processes_;
  ham::test::FakeDialogs dialogs_;
  std::unique_ptr<AppWindow> window_;

  // Ticks exactly the boxes in ticked.
  void setBoxes(std::initializer_list<int> ticked) {
    for (int n = 1; n <= 16; ++n) {
      window_->form().controls().checkBox[n]->setChecked(std::find(ticked.begin(), ticked.end(), n) != ticked.end());
    }
  }
  // Writes grid.csv with text and names it in the sweep window.
  static bool writeGrid(SweepDialog& dialog, const char* text) {
    QFile grid(QStringLiteral("grid.csv"));
    if (!grid.open(QIODevice::WriteOnly) || grid.write(text) < 0) return false;
    dialog.gridPath().setText(grid.fileName());
    return true;
  }
  QAction* action(const QString& text) {
    for (QAction* a : window_->analysisMenu()->actions()) {
      if (a->text() == text) return a;
    }
    return nullptr;
  }

 private slots:
  // A window with the three pairs A1 A2 -> B1, A3 A4 -> B2, A5 A6 -> B3,
  // trained.
  void init() {
    QVERIFY(session_.enter("2\r\n100\r\n9\r\n9\r\n0\r\n0.5\r\n0.5\r\n1\r\n10\r\n"));
    window_ = assembleDesktopWindow(processes_, session_.filePath(QStringLiteral("autosave.pairs")),
                                    DialogOverrides{nullptr, nullptr, &dialogs_})
                  .window;
    const WindowControls& c = window_->form().controls();
    for (const std::initializer_list<int> pair : {std::initializer_list<int>{1, 2, 9}, {3, 4, 10}, {5, 6, 12}}) {
      setBoxes(pair);
      c.button[1]->click();
    }
    c.button[6]->click();
    QCOMPARE(dialogs_.shown, std::string());
  }

  void cleanup() {
    window_.reset();
    session_.leave();
  }

  void menuHoldsTheAnalyses() {
    QStringList texts;
    for (QAction* a : window_->analysisMenu()->actions()) {
      if (!a->isSeparator()) texts << a->text();
    }
    QCOMPARE(texts, (QStringList{"Recall A from &B", "&Noise tolerance...", "&Capacity...", "&Sweep...",
                                 "Recall &Trace...", "B&asins..."}));
  }

  // B2 (CheckBox10) recalls pair 2's A in the A boxes; the B boxes stay.
  void recallAFromBShowsTheASide() {
    setBoxes({10});
    const Matrix before = engine.matW;
    action(QStringLiteral("Recall A from &B"))->trigger();
    const WindowControls& c = window_->form().controls();
    for (int n = 1; n <= 16; ++n) QCOMPARE(c.checkBox[n]->isChecked(), n == 3 || n == 4 || n == 10);
    QVERIFY(engine.matW == before);
    QCOMPARE(dialogs_.shown, std::string());
  }

  // The noise window's table is the runner's table of the direction chosen
  // (noise, noiseb); the chart has a line of its exact shares; the exports
  // write the table and the chart.
  void noiseTableChartAndExports() {
    NoiseDialog dialog(window_.get());
    dialog.maxFlips().setValue(2);
    ham::NoiseRequest request;
    request.maxFlips = 2;
    request.direction = RecallDirection::BToA;
    dialog.setDirection(RecallDirection::BToA);
    dialog.run();
    QCOMPARE(dialog.status(), QStringLiteral("Done: 3 row(s)."));
    const std::string expected = csvText(noiseCsv(noiseTable(trainedPairs(), request, nullptr)));
    QCOMPARE(csvText(dialog.table()), expected);
    QCOMPARE(dialog.chart().series().size(), std::size_t{1});
    QCOMPARE(dialog.chart().series()[0].name, QStringLiteral("B to A"));
    QCOMPARE(dialog.chart().series()[0].points.size(), std::size_t{3});
    dialog.setDirection(RecallDirection::AToB);
    dialog.run();
    QCOMPARE(dialog.chart().series()[0].points.front(), QPointF(0, 1.0));  // every pair exact unflipped

    request.direction = RecallDirection::AToB;
    dialog.show();  // exported as the user sees it, laid out
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.exportCsv(QStringLiteral("noise.csv")).message(), std::string());
    QCOMPARE(fileText(QStringLiteral("noise.csv")), csvText(noiseCsv(noiseTable(trainedPairs(), request, nullptr))));
    QCOMPARE(dialog.exportPng(QStringLiteral("noise.png")).message(), std::string());
    const QImage png(QStringLiteral("noise.png"));
    QCOMPARE(png.size(), dialog.chart().size() * kPngScale);
    QCOMPARE(png.pixelColor(1, 1), QColor(Qt::white));
  }

  // On the classic set a trace starts from the A boxes, as the runner's
  // trace does, and draws no grids.
  void traceFromTheABoxes() {
    setBoxes({3, 4, 10});
    TraceDialog dialog(window_->form().screen(), [] { return PatternElements{}; }, window_.get());
    dialog.run();
    const PatternElements boxes = traceStartPattern(window_->form().screen());
    QCOMPARE(csvText(dialog.table()), csvText(runTrace(boxes, kClassicPatternLength, kDefaultTraceRounds).outcome.table));
    QCOMPARE(dialog.table().rows[0][1], std::string("001100000"));
    QVERIFY(!dialog.headline().isEmpty());
    QVERIFY(!dialog.roundsView().isVisibleTo(&dialog));
  }

  void aBadGridNamesItsLineAndRunsNothing() {
    SweepDialog dialog(window_.get());
    QVERIFY(writeGrid(dialog, "beta,limit\n0.5,0.5\n0.5,half\n"));
    dialog.run();
    QCOMPARE(dialog.status(), QStringLiteral("grid.csv:3: column 2 (limit): \"half\" is not a number."));
    QVERIFY(dialog.table().header.empty());
  }

  // The grid edited as a table: columns chosen, rows filled from ranges, Run
  // saves it to the grid file and sweeps it; a grid file loads into the
  // table and saves back byte for byte, and a bad field is refused by name.
  void theGridIsEditedInTheWindow() {
    SweepDialog dialog(window_.get());
    SweepGridEditor& editor = dialog.gridEditor();
    QVERIFY(editor.empty());
    editor.showColumn(QStringLiteral("beta"), true);
    editor.showColumn(QStringLiteral("max"), true);
    QCOMPARE(editor.fill({{"0.5", "1", "0.5"}, {"100", "200", "100"}}).message(), std::string());
    QCOMPARE(editor.table().rowCount(), 4);
    editor.table().insertRow(2);  // Add Row, left blank: refused by its row
    dialog.gridPath().setText(QStringLiteral("edited.csv"));
    dialog.run();
    QCOMPARE(dialog.status(), QStringLiteral("Grid row 3 is empty: fill it in or delete it."));
    QVERIFY(!QFile::exists(QStringLiteral("edited.csv")));
    editor.table().removeRow(2);
    dialog.run();
    QCOMPARE(dialog.status(), QStringLiteral("Done: 4 row(s)."));
    QCOMPARE(test::fileText(QStringLiteral("edited.csv")), std::string("beta,max\n0.5,100\n0.5,200\n1.0,100\n1.0,200\n"));
    QCOMPARE(editor.fill({{"1", "2", "-1"}, {"1", "1", "1"}}).message(),
             std::string("beta: a step of -1 does not lead from 1 to 2"));
    QCOMPARE(editor.table().rowCount(), 4);

    const QString example = QStringLiteral(HAM_SOURCE_DIR "/examples/sweep-grid.csv");
    QCOMPARE(dialog.loadGrid(example).message(), std::string());
    QCOMPARE(editor.table().rowCount(), 6);
    QCOMPARE(dialog.saveGrid(QStringLiteral("copy.csv")).message(), std::string());
    QCOMPARE(test::fileText(QStringLiteral("copy.csv")), test::fileText(example));
    QCOMPARE(dialog.status(), QStringLiteral("Saved the grid to copy.csv: 6 settings."));
    editor.table().item(2, 0)->setText(QStringLiteral("x"));
    QCOMPARE(dialog.saveGrid(QStringLiteral("copy.csv")).message(),
             std::string("Grid row 3, column 1 (beta): \"x\" is not a number"));
    QCOMPARE(test::fileText(QStringLiteral("copy.csv")), test::fileText(example));
    editor.showColumn(QStringLiteral("beta"), false);
    QCOMPARE(editor.text(), std::string("max\n100\n200\n100\n200\n100\n200\n"));
  }

  // Run replaces a grid file only when asked to: the same grid, written
  // otherwise, runs as it is; another grid is kept on No and nothing runs,
  // and replaced by the table on Yes.
  void runAsksBeforeReplacingAnotherGrid() {
    SweepDialog dialog(window_.get());
    const std::string written = "beta , max\r\n0.5,100\r\n\r\n1,200\r\n";
    QVERIFY(writeGrid(dialog, written.c_str()));
    QCOMPARE(dialog.loadGrid(dialog.gridPath().text()).message(), std::string());
    QString question;
    const auto answer = [&question](QMessageBox::StandardButton button) {
      test::onNextModal([&question, button](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box != nullptr);
        question = box->text();
        box->button(button)->click();
      });
    };
    answer(QMessageBox::No);
    dialog.run();
    QCOMPARE(dialog.status(), QStringLiteral("Done: 2 row(s)."));
    QCOMPARE(question, QString());
    QCOMPARE(fileText(QStringLiteral("grid.csv")), written);

    dialog.gridEditor().table().item(1, 1)->setText(QStringLiteral("300"));
    dialog.run();  // answered No by the box still awaited
    QCOMPARE(question, QStringLiteral("grid.csv holds another grid than the table.\n\n"
                                      "Replace it with the table's grid and run?"));
    QCOMPARE(dialog.status(), QStringLiteral("Nothing ran: grid.csv was kept as it is."));
    QVERIFY(dialog.table().header.empty());
    QCOMPARE(fileText(QStringLiteral("grid.csv")), written);

    answer(QMessageBox::Yes);
    dialog.run();
    QCOMPARE(dialog.status(), QStringLiteral("Done: 2 row(s)."));
    QCOMPARE(fileText(QStringLiteral("grid.csv")), std::string("beta,max\n0.5,100\n1,300\n"));
    QCOMPARE(dialog.table().rows[1][1], std::string("300"));
  }

  // The grid's table shows eight rows without scrolling.
  void theGridShowsEightRows() {
    SweepDialog dialog(window_.get());
    SweepGridEditor& editor = dialog.gridEditor();
    editor.showColumn(QStringLiteral("beta"), true);
    editor.table().setRowCount(8);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QTableWidget& table = editor.table();
    QVERIFY(table.rowViewportPosition(7) + table.rowHeight(7) <= table.viewport()->height());
  }

  void sweepOverTwoWorkers() {
    SweepDialog dialog(window_.get());
    QVERIFY(writeGrid(dialog, "beta,max\n0.5,100\n1,0\n"));
    dialog.workers().setValue(2);
    dialog.run();
    QCOMPARE(dialog.status(), QStringLiteral("Done: 2 row(s)."));
    QCOMPARE(dialog.table().rows[1], (std::vector<std::string>{"1", "0", "Floating point division by zero", "", "", "", ""}));
    QCOMPARE(dialog.chart().series()[0].points.size(), std::size_t{1});
  }

  // The window refuses what the runner refuses, with the reason in the status
  // line, and runs nothing: here a step above the largest number of pairs.
  void aRequestTheRunnerRefusesIsRefused() {
    CapacityDialog dialog(window_.get());
    dialog.maxPairs().setValue(4);
    dialog.run();
    QCOMPARE(dialog.status(), QStringLiteral("the step (8) must not exceed the largest number of pairs (4)"));
    QVERIFY(dialog.table().header.empty());
  }

  // Stop, pressed while a long capacity table runs, ends it at its next
  // step: no rows; the window's matrix is as it was. The Stop is queued, so
  // it comes the first time the running table lets the window hear it.
  void stopEndsALongRun() {
    CapacityDialog dialog(window_.get());
    const Matrix before = engine.matW;
    dialog.maxPairs().setValue(5000);
    QMetaObject::invokeMethod(&dialog, [&dialog] { dialog.requestStop(); }, Qt::QueuedConnection);
    dialog.run();
    QCOMPARE(dialog.status(), QStringLiteral("Stopped."));
    QVERIFY(dialog.table().rows.empty());
    QVERIFY(engine.matW == before);
  }
};

HAM_QT_TEST(AnalysisWindowTest)

}  // namespace
}  // namespace ham::qt

#include "analysis_window_test.moc"
