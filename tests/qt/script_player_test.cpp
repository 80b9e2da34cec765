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
#include "qt/script/player.h"
#include "qt_test_support.h"
#include "ui/pairs/pattern_table.h"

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
             QStringLiteral("morv100gDemo: line 3: unknown command \"bogus\""));
  }
};

HAM_QT_TEST(ScriptPlayerTest)

}  // namespace
}  // namespace ham::qt

#include "script_player_test.moc"
