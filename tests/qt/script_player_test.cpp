#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "fake_dialogs.h"
#include "qt/desktop/assembly.h"
#include "qt/pairs/bitmap_panel.h"
#include "qt/script/player.h"
#include "qt_test_support.h"
#include "ui/pairs/pattern_table.h"
#include "ui/script/exit_status.h"

namespace ham::qt {
namespace {

using test::fileText;

constexpr const char* kSetup = "3\r\n50\r\n9\r\n9\r\n0\r\n0.5\r\n0.5\r\n1\r\n10\r\n";

// Pairs entered, one deleted, a run, a prediction, the table and the matrix
// saved.
const std::vector<std::string> kScript = {
    "tick A1 A2 B1", "add", "untick A1 A2 B1", "tick A3 B2 B3", "add", "untick A3 B2 B3",
    "tick A4 A5 B4", "add", "row 2", "delete", "solve", "untick A4 A5 B4", "tick A1 A2",
    "predict", "savepairs played.pairs", "save played.wmat1"};

// What a script leaves in the working folder.
const char* const kFiles[] = {"vxr21res.txt", "adata100.dat", "bdata100.dat", "played.pairs", "played.wmat1"};

class ScriptPlayerTest : public QObject {
  Q_OBJECT

 private:
  test::TestWorkingFolder folder_;
  test::SingleCopy processes_;
  ham::test::FakeDialogs dialogs_;

  int exitCode_ = -1;  // the played script's exit status, as the program would end

  // Plays lines in the desktop window and waits until the player is done.
  std::unique_ptr<AppWindow> play(const std::vector<std::string>& lines) {
    std::unique_ptr<AppWindow> window =
        assembleDesktopWindow(processes_, folder_.filePath(QStringLiteral("autosave.pairs")),
                              {nullptr, nullptr, &dialogs_})
            .window;
    window->show();
    auto* player = new ScriptPlayer(*window, lines);
    QSignalSpy done(player, &ScriptPlayer::done);
    player->start();
    if (!done.wait(60000)) return nullptr;
    exitCode_ = player->exitCode();
    return window;
  }

 private slots:
  void init() { QVERIFY(folder_.enter(kSetup)); }
  void cleanup() { folder_.leave(); }

  // The window, played the script, leaves the files the runner leaves for
  // it, byte for byte: the results, the pattern files, the table and the
  // matrix.
  void theWindowWritesWhatTheRunnerWrites() {
    QTemporaryDir runnerFolder;
    QFile setup(runnerFolder.filePath(QStringLiteral("morv100gSetup.dat")));
    QVERIFY(setup.open(QIODevice::WriteOnly) && setup.write(kSetup) > 0);
    setup.close();
    QFile script(runnerFolder.filePath(QStringLiteral("script.txt")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    for (const std::string& line : kScript) script.write((line + "\n").c_str());
    script.close();
    QProcess runner;
    runner.setWorkingDirectory(runnerFolder.path());
    runner.setStandardOutputFile(QProcess::nullDevice());
    runner.start(QStringLiteral(HAM_RUNNER_PATH), {QStringLiteral("script.txt")});
    QVERIFY(runner.waitForFinished(60000));
    QCOMPARE(runner.exitCode(), 0);

    const auto window = play(kScript);
    QVERIFY2(window != nullptr, "the script did not end");
    QCOMPARE(dialogs_.shown, std::string());
    QCOMPARE(ham::patternTable.rowCount, 2);
    for (const char* name : kFiles) {
      const std::string expected = fileText(runnerFolder.filePath(QLatin1String(name)));
      QVERIFY2(!expected.empty(), name);
      QVERIFY2(fileText(QLatin1String(name)) == expected, name);
    }
    QVERIFY(window->runWatch().curve().ended());
    QCOMPARE(window->runWatch().curve().end(), ham::RunEnd::Converged);
    QCOMPARE(window->runSentence(), QString());  // the commands after Solve cleared it
  }

  // A line that cannot run stops the script there and says so in the status
  // line; the lines after it do not run.
  void aBadLineStopsTheScript() {
    const auto window = play({"tick A1 B1", "add", "bogus", "add"});
    QVERIFY(window != nullptr);
    QCOMPARE(ham::patternTable.rowCount, 1);
    QCOMPARE(window->statusBar()->currentMessage(),
             QStringLiteral("morv100gDemo: line 3: unknown command \"bogus\" \u00b7 The script stopped there; closing "
                            "the window ends the program with status 2."));
    QCOMPARE(exitCode_, ham::kScriptLineStatus);
  }

  // At its end a script says so after the last command's sentence, with the
  // status the program will end with.
  void theEndIsSaidWithItsStatus() {
    auto window = play({"tick A1 B1", "add", "save end.wmat1"});
    QVERIFY(window != nullptr);
    QCOMPARE(window->statusBar()->currentMessage(),
             QStringLiteral("Saved the matrix to end.wmat1 \u00b7 The script has finished; closing the window ends "
                            "the program with status 0."));
    window = play({"loadpairs no-such.pairs"});
    QVERIFY(window != nullptr);
    QVERIFY2(window->statusBar()->currentMessage().endsWith(
                 QStringLiteral("The script has finished; closing the window ends the program with status 4.")),
             qPrintable(window->statusBar()->currentMessage()));
  }

  // However the window goes (closed, or the script's exit), the program ends
  // with the status the runner gives for the same lines.
  void theProgramEndsWithTheScriptsStatus_data() {
    QTest::addColumn<QString>("lines");
    QTest::addColumn<int>("status");
    QTest::newRow("bad line, closed") << "tick A1 B1\ntick Z9\nadd" << ham::kScriptLineStatus;
    QTest::newRow("failed file, closed") << "loadpairs no-such.pairs\ntick A1 B1" << ham::kFileFailureStatus;
    QTest::newRow("failed file, exit") << "loadpairs no-such.pairs\nexit" << ham::kFileFailureStatus;
    QTest::newRow("clean, closed") << "tick A1 B1\nadd" << 0;
  }
  void theProgramEndsWithTheScriptsStatus() {
    QFETCH(QString, lines);
    QFETCH(int, status);
    QProcess child;
    test::runChildScenario(child, folder_.path(), QStringLiteral("play and close"), lines);
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), status);
  }

  // A failed file does not stop the script, but the program ends with the
  // runner's status for it; a script that ran clean ends with 0.
  void theExitStatusIsTheRunners() {
    QVERIFY(play({"loadpairs no-such.pairs", "tick A1 B1", "add"}) != nullptr);
    QCOMPARE(ham::patternTable.rowCount, 1);
    QCOMPARE(exitCode_, ham::kFileFailureStatus);
    QVERIFY(play({"tick A1 B1", "add"}) != nullptr);
    QCOMPARE(exitCode_, 0);
  }

  // predictbits shows its pattern and the recalled one in the Bitmap
  // panel's grids, in the set's shapes.
  void predictbitsShowsItsPatternsInTheGrids() {
    const auto window = play({"newset 3x3 2x2", "addpair 111/000/000 10/01", "addpair 000/000/111 01/10",
                              "setuplengths", "solve", "predictbits 111/000/000"});
    QVERIFY(window != nullptr);
    QCOMPARE(exitCode_, 0);
    const BitmapPanel* panel = window->findChild<BitmapPanel*>();
    QVERIFY(panel != nullptr);
    const auto cells = [](const BitmapGrid& grid) {
      QString text;
      for (int i = 1; i <= grid.shape().length; ++i) text += grid.pattern()[static_cast<std::size_t>(i)] > 0 ? '1' : '0';
      return text;
    };
    QCOMPARE(panel->aGrid().columns(), 3);
    QCOMPARE(cells(panel->aGrid()), QStringLiteral("111000000"));
    QCOMPARE(panel->bGrid().columns(), 2);
    QCOMPARE(cells(panel->bGrid()), QStringLiteral("1001"));
  }

  // With a pace the player waits after each line: the first line plays at
  // the first turn of the event loop, and the turns after it, where a player
  // without a pace plays the next line, leave the second line waiting.
  void aPaceWaitsAfterEachLine() {
    AppWindow& window = *assembleDesktopWindow(processes_, folder_.filePath(QStringLiteral("autosave.pairs")),
                                               {nullptr, nullptr, &dialogs_})
                             .window.release();
    const std::unique_ptr<AppWindow> owner(&window);
    auto* player = new ScriptPlayer(window, {"tick A1 B1", "add"}, 600000);
    player->start();
    QCoreApplication::processEvents();
    QVERIFY(window.form().controls().checkBox[1]->isChecked());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(!player->finished());
    QCOMPARE(ham::patternTable.rowCount, 0);
  }
};

HAM_QT_TEST(ScriptPlayerTest)

// Plays the lines (one a line of lines) as --script plays them, then closes
// the window once the script has ended, unless it ended the program itself.
void playAndClose(const QString& lines) {
  test::SingleCopy processes;
  ham::test::FakeDialogs dialogs;
  std::vector<std::string> script;
  for (const QString& line : lines.split(QLatin1Char('\n'))) script.push_back(line.toStdString());
  const std::unique_ptr<AppWindow> window =
      assembleDesktopWindow(processes, QStringLiteral("autosave.pairs"), {nullptr, nullptr, &dialogs}).window;
  playScript(*window, std::move(script), 0);
  auto* player = window->findChild<ScriptPlayer*>();
  QSignalSpy done(player, &ScriptPlayer::done);
  if (!player->finished()) done.wait(60000);
  window->close();
}
[[maybe_unused]] const int playAndCloseRegistered =
    test::registerChildScenario(QStringLiteral("play and close"), playAndClose);

}  // namespace
}  // namespace ham::qt

#include "script_player_test.moc"
