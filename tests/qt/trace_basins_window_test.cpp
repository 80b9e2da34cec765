// Why a recall succeeds or fails, from the window: the Recall Trace and
// Basins windows on the three digits of tests/e2e/trace-and-basins and their
// memory file give the runner's tables; the trace draws its rounds as grids
// under its verdict; the basins' radius stands in the pair table until the
// matrix or the pairs change; Stop ends a long basins run.
#include <QAction>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "fake_dialogs.h"
#include "qt/analysis/basins_dialog.h"
#include "qt/analysis/trace_dialog.h"
#include "qt/desktop/assembly.h"
#include "qt_test_support.h"
#include "ui/pairs/pattern_set_file.h"

namespace ham::qt {
namespace {

constexpr const char* kTinyPairs = HAM_SOURCE_DIR "/tests/e2e/trace-and-basins/tiny.pairs";
constexpr const char* kTinyMemory = HAM_SOURCE_DIR "/tests/e2e/trace-and-basins/tiny.hamm";
// Pair 2 (a one) with its foot cut short, as the runner's case damages it.
constexpr const char* kDamagedOne = "010/110/010/010/010/110";

// The A pattern of word as the pattern-set file writes it ("010/110/...").
PatternElements aPattern(const PatternSet& set, const std::string& word) {
  PatternPair pair;
  const Status read = parsePairWords(set, word, "00", pair);
  if (!read.ok()) qFatal("%s", read.message().c_str());
  return pair.a;
}

class TraceBasinsWindowTest : public QObject {
  Q_OBJECT

 private:
  test::TestWorkingFolder folder_;
  test::SingleCopy processes_;
  ham::test::FakeDialogs boxes_;
  test::AnswerDialog files_;
  DesktopWindow desktop_;
  PatternSet tiny_;

  AppWindow& window() { return *desktop_.window; }
  PairTableModel& pairTable() { return desktop_.pairs->table().pairModel(); }
  void click(int n) { window().form().controls().button[static_cast<std::size_t>(n)]->click(); }
  void loadMemory() {
    files_.answer = kTinyMemory;
    click(11);
  }
  std::unique_ptr<TraceDialog> traceDialog() {
    return std::make_unique<TraceDialog>(
        window().form().screen(), [this] { return desktop_.bitmaps->aGrid().pattern(); }, &window());
  }
  std::unique_ptr<BasinsDialog> basinsDialog(int maxFlips, int samples, int seed) {
    auto dialog = std::make_unique<BasinsDialog>(
        [this](const std::vector<std::int32_t>& radius, std::int32_t r) { pairTable().setBasinRadius(radius, r); },
        &window());
    dialog->maxFlips().setValue(maxFlips);
    dialog->samples().setValue(samples);
    dialog->seed().setValue(seed);
    return dialog;
  }
  QAction* action(const QString& text) {
    for (QAction* a : window().analysisMenu()->actions()) {
      if (a->text() == text) return a;
    }
    qFatal("no action %s", qPrintable(text));
  }
  // The pair table's Radius column, row by row; empty without one.
  QStringList radiusColumn() {
    QStringList column;
    if (pairTable().columnCount() <= PairTableModel::kRadiusColumn) return column;
    for (int row = 0; row < pairTable().rowCount(); ++row) {
      column << pairTable().index(row, PairTableModel::kRadiusColumn).data().toString();
    }
    return column;
  }

  // What the runner prints on stdout for the lines of script after loading
  // the pairs and the memory.
  static std::string runnerOutput(const std::vector<std::string>& script) {
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("script.txt")));
    if (!file.open(QIODevice::WriteOnly)) return "(no script)";
    file.write(QByteArray("loadpairs ") + kTinyPairs + "\nload " + kTinyMemory + "\n");
    for (const std::string& line : script) file.write((line + "\n").c_str());
    file.close();
    QProcess runner;
    runner.setWorkingDirectory(folder.path());
    runner.start(QStringLiteral(HAM_RUNNER_PATH), {QStringLiteral("script.txt")});
    if (!runner.waitForFinished(60000) || runner.exitCode() != 0) return "(the runner failed)";
    return runner.readAllStandardOutput().toStdString();
  }

 private slots:
  void init() {
    QVERIFY(folder_.enter("2\r\n100\r\n18\r\n2\r\n0\r\n0.5\r\n0.5\r\n1\r\n10\r\n"));  // for Solve
    desktop_ = assembleDesktopWindow(processes_, folder_.filePath(QStringLiteral("autosave.pairs")),
                                     {&files_, &files_, &boxes_});
    QCOMPARE(readPatternSetFile(kTinyPairs, tiny_).message(), std::string());
    window().form().model().installSet("Load Pairs", tiny_);
  }
  void cleanup() {
    desktop_.window.reset();
    boxes_.shown.clear();
    folder_.leave();
  }

  // The windows' tables, summary lines and all, are what the runner prints
  // for trace from pair 2, trace from the damaged one and basins 2 10 7; the
  // basins' sentence over its table is the window's alone.
  void theTablesAreTheRunners() {
    loadMemory();
    QCOMPARE(boxes_.shown, std::string());
    const auto trace = traceDialog();
    trace->setStart(TraceDialog::Start::FlippedPair);
    trace->pair().setValue(2);
    trace->run();
    const std::string fromPair = csvText(trace->table());
    desktop_.bitmaps->aGrid().setPattern(tiny_.a, aPattern(tiny_, kDamagedOne));
    trace->setStart(TraceDialog::Start::AGrid);
    trace->run();
    const std::string fromGrid = csvText(trace->table());
    const auto basins = basinsDialog(2, 10, 7);
    basins->run();
    QCOMPARE(basins->status(), QStringLiteral("Done: 9 row(s)."));
    QCOMPARE(basins->headline(), QStringLiteral("1 of 3 pairs recalls itself without flips and with up to 2 elements "
                                                 "flipped, the most tried; the other 2 settle on different states"));

    const std::string printed =
        runnerOutput({"row 2", "trace", std::string("trace ") + kDamagedOne, "basins 2 10 7"});
    QVERIFY2(printed.ends_with(fromPair + fromGrid + csvText(basins->table())), printed.c_str());
    QVERIFY(fromPair.starts_with("round,a,b,energy,a_flips,b_flips\n"));
  }

  // The verdict heads the trace; the table shows its summary line across
  // the row after the rounds; each round's pair is drawn, read-only.
  void theTraceShowsItsVerdictAndRounds() {
    loadMemory();
    const auto trace = traceDialog();
    QCOMPARE(trace->headline(), QString());
    trace->setStart(TraceDialog::Start::FlippedPair);
    trace->pair().setValue(2);
    trace->run();
    QCOMPARE(trace->headline(), QStringLiteral("Spurious: 1 element from pair 2 (settled after 2 rounds)"));

    const QTableWidget& view = trace->tableView();
    QCOMPARE(view.rowCount(), 4);
    QCOMPARE(view.item(3, 0)->text(), QStringLiteral("verdict,spurious,2,1,fixed,1"));
    QCOMPARE(view.columnSpan(3, 0), 6);
    QCOMPARE(view.item(2, 1)->text(), QStringLiteral("010010010010010111"));
    QCOMPARE(trace->chart().series()[0].points.back(), QPointF(2, -510));

    const TraceRoundsView& rounds = trace->roundsView();
    QCOMPARE(rounds.rounds(), 3);
    QCOMPARE(rounds.aGrid(0).pattern(), tiny_.pairs[1].a);
    QCOMPARE(rounds.bGrid(0).pattern(), tiny_.pairs[1].b);
    QCOMPARE(rounds.aGrid(2).pattern(), aPattern(tiny_, "010/010/010/010/010/111"));
    auto& grid = const_cast<BitmapGrid&>(rounds.aGrid(2));
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(grid.pattern(), aPattern(tiny_, "010/010/010/010/010/111"));
  }

  // A start from a pair flips as many of its A elements as asked, the same
  // ones for the same seed.
  void aFlippedStartKeepsToItsSeed() {
    loadMemory();
    const auto trace = traceDialog();
    trace->setStart(TraceDialog::Start::FlippedPair);
    trace->pair().setValue(3);
    trace->flips().setValue(4);
    trace->seed().setValue(5);
    trace->run();
    const std::string start = trace->table().rows[0][1];
    const PatternElements a = aPattern(tiny_, "111/001/111/100/100/111");
    int flipped = 0;
    for (std::size_t i = 1; i <= start.size(); ++i) flipped += (start[i - 1] == '1') != (a[i] == 1) ? 1 : 0;
    QCOMPARE(flipped, 4);
    const std::string first = csvText(trace->table());
    trace->run();
    QCOMPARE(csvText(trace->table()), first);
  }

  // Before any matrix, both windows refuse as the runner does and show
  // nothing.
  void nothingTrainedIsRefused() {
    const auto trace = traceDialog();
    trace->run();
    QVERIFY2(trace->status().startsWith(QStringLiteral("nothing has been trained yet")), qPrintable(trace->status()));
    QCOMPARE(trace->roundsView().rounds(), 0);
    const auto basins = basinsDialog(1, 10, 1);
    basins->run();
    QVERIFY(basins->table().header.empty());
    QCOMPARE(radiusColumn(), QStringList());
  }

  // From the Analysis menu, a trace starts from the Bitmap panel's A grid
  // and the basins' radius reaches the pair table.
  void theMenuLinksTheWindowsToThePanels() {
    loadMemory();
    desktop_.bitmaps->aGrid().setPattern(tiny_.a, aPattern(tiny_, kDamagedOne));
    std::string traced;
    test::onNextModal([&](QWidget* modal) {
      auto* trace = dynamic_cast<TraceDialog*>(modal);
      QVERIFY(trace != nullptr);
      trace->run();
      traced = trace->table().rows.at(0).at(1);
    });
    action(QStringLiteral("Recall &Trace..."))->trigger();
    QCOMPARE(traced, std::string("010110010010010110"));
    test::onNextModal([](QWidget* modal) {
      auto* basins = dynamic_cast<BasinsDialog*>(modal);
      QVERIFY(basins != nullptr);
      basins->maxFlips().setValue(2);
      basins->samples().setValue(10);
      basins->seed().setValue(7);
      basins->run();
    });
    action(QStringLiteral("B&asins..."))->trigger();
    QCOMPARE(radiusColumn(), (QStringList{"-1", "-1", "2"}));
  }

  // The radius stands in the pair table after a basins run, leaves the
  // Bitmap panel's grids as they were, and goes with each change of the
  // matrix or the pairs.
  void theRadiusLastsUntilTheMatrixOrPairsChange() {
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"Load Matrix", [this] { loadMemory(); }},
        {"Solve", [this] { click(6); }},
        {"Update", [this] { desktop_.bitmaps->updatePair(); }},
        {"New Set", [this] { window().form().model().installSet("New Set", tiny_); }},
    };
    for (const auto& [name, change] : changes) {
      loadMemory();
      desktop_.bitmaps->aGrid().setPattern(tiny_.a, aPattern(tiny_, kDamagedOne));
      basinsDialog(2, 10, 7)->run();
      QCOMPARE(radiusColumn(), (QStringList{"-1", "-1", "2"}));
      QCOMPARE(pairTable().headerData(PairTableModel::kRadiusColumn, Qt::Horizontal, Qt::DisplayRole).toString(),
               QStringLiteral("Radius"));
      QCOMPARE(desktop_.bitmaps->aGrid().pattern(), aPattern(tiny_, kDamagedOne));
      change();
      QVERIFY2(radiusColumn().isEmpty(), name);
    }
  }

  // Stop ends a basins run of every combination up to 18 flips at the step
  // where the window hears it (the Stop is queued, so it comes the first
  // time the run lets the window take events); no radius comes of it. How
  // long a Stop can wait is analysis_bench's figure.
  void stopEndsBasinsAtOnce() {
    loadMemory();
    const auto basins = basinsDialog(18, 100000000, 1);
    QMetaObject::invokeMethod(basins.get(), [&basins] { basins->requestStop(); }, Qt::QueuedConnection);
    basins->run();
    QCOMPARE(basins->status(), QStringLiteral("Stopped."));
    QCOMPARE(radiusColumn(), QStringList());
  }
};

HAM_QT_TEST(TraceBasinsWindowTest)

}  // namespace
}  // namespace ham::qt

#include "trace_basins_window_test.moc"
