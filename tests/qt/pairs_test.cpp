// The pair table beside the main form, the File menu's pairs commands and
// the autosave, driven through the real window with scripted dialogs.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <deque>
#include <string>
#include <vector>

#include "fake_dialogs.h"

#include "engine/state/engine_record.h"
#include "output/log_channel.h"
#include "output/stop.h"
#include "qt/pairs/controller.h"
#include "qt/script/player.h"
#include "qt/window/top_level.h"
#include "qt_test_support.h"
#include "ui/pairs/active_set.h"
#include "ui/pairs/pattern_set.h"
#include "ui/pairs/pattern_set_file.h"
#include "ui/pairs/pattern_table.h"

namespace ham::qt {
namespace {

constexpr const char* kBlack = "\u25A0";
constexpr const char* kWhite = "\u25A1";

using test::SingleCopy;

// Answers the pairs commands' questions from a script and records warnings.
class ScriptedPairsDialogs : public PairsDialogs {
 public:
  QString choosePath(Choice choice) override {
    choices.push_back(choice);
    if (paths.empty()) return {};
    const QString path = paths.front();
    paths.pop_front();
    return path;
  }
  bool ask(const QString& question) override {
    questions << question;
    return answer;
  }
  void warn(const QString& text) override { warnings << text; }
  bool chooseNewSet(PatternShape&, PatternShape&) override { return false; }

  std::deque<QString> paths;
  std::vector<Choice> choices;
  bool answer = true;
  QStringList questions;
  QStringList warnings;
};

// Eight glyphs from a string of '1' and '0'.
QString glyphs(const char* boxes) {
  std::string text;
  for (const char* c = boxes; *c != '\0'; ++c) text += *c == '1' ? kBlack : kWhite;
  return QString::fromStdString(text);
}

using test::fileText;

// The folder at path as the autosave's question names it.
QString canonical(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).canonicalFilePath()); }

// The window with its pairs, over scripted dialogs.
struct Session {
  explicit Session(const QString& autosavePath)
      : window(processes, {nullptr, nullptr, &boxes}), pairs(new PairsController(window, autosavePath, &dialogs)) {}

  // Ticks exactly the boxes numbered in ticked (1..16), then clicks button n.
  void click(int n, std::initializer_list<int> ticked = {}) {
    const WindowControls& c = window.form().controls();
    for (int box = 1; box <= 16; ++box) c.checkBox[box]->setChecked(std::find(ticked.begin(), ticked.end(), box) != ticked.end());
    QTest::mouseClick(c.button[n], Qt::LeftButton);
  }
  // The table's rows as "A|B", and the selected rows.
  QStringList rows() const {
    QStringList list;
    const PairTableModel& model = pairs->table().pairModel();
    for (int r = 0; r < model.rowCount(); ++r) {
      list << model.index(r, 0).data().toString() + "|" + model.index(r, 1).data().toString();
    }
    return list;
  }
  QList<int> selected() const {
    QList<int> list;
    for (const QModelIndex& index : pairs->table().selectionModel()->selectedRows()) list << index.row();
    return list;
  }
  QString currentIdx() { return window.form().controls().edit1->text(); }
  // The File menu's command with that text.
  void trigger(const QString& text) {
    for (QAction* action : window.fileMenu()->actions()) {
      if (action->text() == text) return action->trigger();
    }
    QFAIL(qPrintable("no File menu command " + text));
  }
  // Edit > Undo and Redo, known by their shortcuts (their texts name the change).
  QAction* editAction(const QKeySequence& shortcut) const {
    for (QAction* action : window.editMenu()->actions()) {
      if (action->shortcut() == shortcut) return action;
    }
    return nullptr;
  }
  QAction* undo() const { return editAction(QKeySequence::Undo); }
  QAction* redo() const { return editAction(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)); }
  // Plays line as the desktop program's --script does; true once it has run.
  bool play(const std::string& line) {
    auto* player = new ScriptPlayer(window, {line});
    QSignalSpy done(player, &ScriptPlayer::done);
    player->start();
    return done.wait(10000) && player->exitCode() == 0;
  }

  SingleCopy processes;
  ham::test::FakeDialogs boxes;
  ScriptedPairsDialogs dialogs;
  AppWindow window;
  PairsController* pairs;
};

class PairsTest : public QObject {
  Q_OBJECT

 private:
  test::TestWorkingFolder folder_;
  QString autosave_;

 private slots:
  void init() {
    QVERIFY(folder_.enter());
    autosave_ = folder_.filePath(QStringLiteral("data/autosave.pairs"));
    QFile::remove(autosave_);
  }
  void cleanup() { folder_.leave(); }

  // Add, Update, Next, Previous, Delete, Reset and Predict: the table holds
  // rows 1..rowCount, selects the current one, and the autosave follows.
  void theTableFollowsTheCommands() {
    Session s(autosave_);
    s.window.show();
    QCOMPARE(s.rows(), QStringList());
    s.click(1, {1, 9});
    s.click(1, {2, 10});
    s.click(1, {3, 11});  // the box captioned B8 stands last
    QCOMPARE(s.rows(), (QStringList{glyphs("10000000") + "|" + glyphs("10000000"),
                                    glyphs("01000000") + "|" + glyphs("01000000"),
                                    glyphs("00100000") + "|" + glyphs("00000001")}));
    QCOMPARE(s.selected(), QList<int>{2});
    QCOMPARE(fileText(autosave_), patternSetText(activePatternSet()));

    s.click(5);  // Previous
    QCOMPARE(s.selected(), QList<int>{1});
    s.click(3, {4, 12});  // Update row 2
    QCOMPARE(s.rows()[1], glyphs("00010000") + "|" + glyphs("00100000"));
    QCOMPARE(fileText(autosave_), patternSetText(activePatternSet()));
    s.click(2);  // Delete row 2
    QCOMPARE(s.rows().size(), 2);
    QCOMPARE(s.selected(), QList<int>{1});
    QCOMPARE(s.currentIdx(), QStringLiteral("    2"));
    s.click(4);  // Next, past the rows in use: nothing selected
    QCOMPARE(s.currentIdx(), QStringLiteral("    3"));
    QCOMPARE(s.selected(), QList<int>{});
    s.click(5);
    s.click(7, {1});  // Predict keeps the row
    QCOMPARE(s.selected(), QList<int>{1});
    s.click(9);  // Reset
    QCOMPARE(s.rows(), QStringList());
    QCOMPARE(fileText(autosave_), patternSetText(PatternSet{}));
    QCOMPARE(s.boxes.shown, std::string());
    QCOMPARE(s.dialogs.warnings, QStringList());
  }

  // After Reset the status line says how to bring the pairs back, until
  // Undo has brought them back.
  void theResetSentenceGoesWithUndo() {
    Session s(autosave_);
    s.click(1, {1, 9});
    s.click(9);
    QVERIFY(s.window.statusBar()->currentMessage().startsWith(QStringLiteral("The pairs were reset")));
    s.undo()->trigger();
    QCOMPARE(s.rows().size(), 1);
    QCOMPARE(s.window.statusBar()->currentMessage(), QString());
  }

  // Edit > Undo and Redo and the script's undo and redo step one history:
  // after every step the actions name the change the pairs can take back
  // and make again, and the table and the autosave hold the pairs.
  void theMenuAndTheScriptStepOneHistory_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");
    // A step: "add" and "delete" click the window's buttons (Add ticks the
    // next A and B box), "undo" and "redo" are script lines, "Undo" and
    // "Redo" the Edit menu's. Each expected entry: "ROWS|UNDO|REDO", UNDO
    // and REDO the actions' texts, "-" when disabled.
    QTest::newRow("two Adds, the script's undo, then the menu") << QStringList{"add", "add", "undo", "Undo", "Undo",
                                                                                "Redo", "redo", "Redo"}
                                                                 << QStringList{"1|&Undo Add|-",
                                                                                "2|&Undo Add|-",
                                                                                "1|&Undo Add|&Redo Add",
                                                                                "0|-|&Redo Add",
                                                                                "0|-|&Redo Add",
                                                                                "1|&Undo Add|&Redo Add",
                                                                                "2|&Undo Add|-",
                                                                                "2|&Undo Add|-"};
    QTest::newRow("the menu's undo, the script's redo") << QStringList{"add", "add", "delete", "Undo", "Undo", "redo",
                                                                       "redo", "undo", "Redo", "redo"}
                                                        << QStringList{"1|&Undo Add|-",
                                                                       "2|&Undo Add|-",
                                                                       "1|&Undo Delete|-",
                                                                       "2|&Undo Add|&Redo Delete",
                                                                       "1|&Undo Add|&Redo Add",
                                                                       "2|&Undo Add|&Redo Delete",
                                                                       "1|&Undo Delete|-",
                                                                       "2|&Undo Add|&Redo Delete",
                                                                       "1|&Undo Delete|-",
                                                                       "1|&Undo Delete|-"};
    QTest::newRow("a change after undo forgets the redo") << QStringList{"add", "add", "undo", "Undo", "add", "Redo",
                                                                         "redo", "undo", "undo"}
                                                          << QStringList{"1|&Undo Add|-",
                                                                         "2|&Undo Add|-",
                                                                         "1|&Undo Add|&Redo Add",
                                                                         "0|-|&Redo Add",
                                                                         "1|&Undo Add|-",
                                                                         "1|&Undo Add|-",
                                                                         "1|&Undo Add|-",
                                                                         "0|-|&Redo Add",
                                                                         "0|-|&Redo Add"};
  }
  void theMenuAndTheScriptStepOneHistory() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    Session s(autosave_);
    QAction* undo = s.undo();
    QAction* redo = s.redo();
    QVERIFY(undo != nullptr && redo != nullptr);
    QCOMPARE(undo->text(), QStringLiteral("&Undo"));
    QVERIFY(!undo->isEnabled() && !redo->isEnabled());
    int added = 0;
    for (qsizetype k = 0; k < steps.size(); ++k) {
      const QString& step = steps[k];
      if (step == QLatin1String("add")) {
        ++added;
        s.click(1, {added, added + 8});
      } else if (step == QLatin1String("delete")) {
        s.click(2);
      } else if (step == QLatin1String("Undo")) {
        undo->trigger();
      } else if (step == QLatin1String("Redo")) {
        redo->trigger();
      } else {
        QVERIFY2(s.play(step.toStdString()), qPrintable(step));
      }
      const QStringList want = expected[k].split(u'|');
      const QString at = QStringLiteral("step %1 (%2)").arg(k + 1).arg(step);
      QVERIFY2(patternTable.rowCount == want[0].toInt(), qPrintable(at));
      QVERIFY2(s.rows().size() == want[0].toInt(), qPrintable(at));
      QVERIFY2(undo->isEnabled() == (want[1] != u'-'), qPrintable(at));
      QCOMPARE(undo->text(), want[1] == u'-' ? QStringLiteral("&Undo") : want[1]);
      QVERIFY2(redo->isEnabled() == (want[2] != u'-'), qPrintable(at));
      QCOMPARE(redo->text(), want[2] == u'-' ? QStringLiteral("&Redo") : want[2]);
      QVERIFY2(fileText(autosave_) == patternSetText(activePatternSet()), qPrintable(at));
    }
    QCOMPARE(undo->toolTip(), QStringLiteral("Take back the last change to the pairs"));
    QCOMPARE(redo->toolTip(), QStringLiteral("Make the change to the pairs that Undo took back again"));
  }

  // Undo takes back the latest 100 changes, no more.
  void undoReachesBackOneHundredChanges() {
    Session s(autosave_);
    for (int k = 0; k <= 100; ++k) s.click(1, {k % 8 + 1});
    QCOMPARE(patternTable.rowCount, 101);
    int undone = 0;
    while (s.undo()->isEnabled() && undone <= 100) {
      s.undo()->trigger();
      ++undone;
    }
    QCOMPARE(undone, 100);
    QCOMPARE(patternTable.rowCount, 1);
  }

  // A click on a row, or the arrow keys, make it current as Next would.
  void aClickOnARowMakesItCurrent() {
    Session s(autosave_);
    s.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s.window));
    s.click(1, {1, 9});
    s.click(1, {2, 3, 16});
    s.click(1, {8});
    PairTableView& view = s.pairs->table();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(view.pairModel().index(1, 0)).center());
    QCOMPARE(s.currentIdx(), QStringLiteral("    2"));
    QCOMPARE(s.selected(), QList<int>{1});
    const WindowControls& c = s.window.form().controls();
    for (int box = 1; box <= 16; ++box) QCOMPARE(c.checkBox[box]->isChecked(), box == 2 || box == 3 || box == 16);
    QTest::keyClick(&view, Qt::Key_Up);
    QCOMPARE(s.currentIdx(), QStringLiteral("    1"));
    QVERIFY(c.checkBox[1]->isChecked() && c.checkBox[9]->isChecked() && !c.checkBox[2]->isChecked());
  }

  // Save and Load through the File menu; a bad file is reported with the
  // reader's message and leaves the table as it was.
  void saveAndLoadThroughTheMenu() {
    Session s(autosave_);
    s.click(1, {1, 9});
    s.click(1, {2, 3, 16});
    const QStringList entered = s.rows();
    const QString saved = folder_.filePath(QStringLiteral("saved.pairs"));
    s.dialogs.paths = {saved};
    s.trigger(QStringLiteral("&Save Pairs..."));
    QCOMPARE(fileText(saved), patternSetText(activePatternSet()));

    s.click(9);
    QCOMPARE(s.rows(), QStringList());
    s.dialogs.paths = {saved};
    s.trigger(QStringLiteral("&Load Pairs..."));
    QCOMPARE(s.rows(), entered);
    QCOMPARE(s.selected(), QList<int>{0});
    QCOMPARE(s.currentIdx(), QStringLiteral("    1"));
    QCOMPARE(fileText(autosave_), fileText(saved));

    const QString bad = folder_.filePath(QStringLiteral("bad.pairs"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("A 9\r\nB 9\r\n101000000 00100000\r\n");
    file.close();
    s.dialogs.paths = {bad};
    s.trigger(QStringLiteral("&Load Pairs..."));
    QCOMPARE(s.dialogs.warnings, QStringList{bad + ":3: the B pattern has 8 elements, not 9"});
    QCOMPARE(s.rows(), entered);
    QCOMPARE(fileText(autosave_), fileText(saved));

    s.trigger(QStringLiteral("&Load Pairs..."));  // cancelled
    QCOMPARE(s.rows(), entered);
    QCOMPARE(s.dialogs.choices, (std::vector{PairsDialogs::Choice::SavePairs, PairsDialogs::Choice::LoadPairs,
                                             PairsDialogs::Choice::LoadPairs, PairsDialogs::Choice::LoadPairs}));
  }

  // Export writes the pattern files as Solve does; Import reads them back.
  void exportAndImportThePatternFiles() {
    Session s(autosave_);
    s.click(1, {1, 3, 11});
    s.click(1, {2, 8, 9, 16});
    const QStringList entered = s.rows();
    QVERIFY(QDir(folder_.path()).mkpath(QStringLiteral("out")));
    const QString out = folder_.filePath(QStringLiteral("out"));
    s.dialogs.paths = {out};
    s.trigger(QStringLiteral("&Export pattern files..."));
    QCOMPARE(fileText(out + "/adata100.dat"),
             std::string("       1       0       1       0       0       0       0       0       0\r\n"
                         "       0       1       0       0       0       0       0       1       0\r\n"
                         "9999\r\n"));
    s.click(9);
    s.dialogs.paths = {out};
    s.trigger(QStringLiteral("&Import pattern files..."));
    QCOMPARE(s.rows(), entered);
    s.dialogs.paths = {folder_.filePath(QStringLiteral("nowhere"))};
    s.trigger(QStringLiteral("&Import pattern files..."));
    QCOMPARE(s.dialogs.warnings.size(), 1);
    QVERIFY2(s.dialogs.warnings[0].endsWith(QStringLiteral("adata100.dat: cannot read (No such file or directory)")),
             qPrintable(s.dialogs.warnings[0]));
    QCOMPARE(s.rows(), entered);
  }

  // Pairs entered, the program killed without any save, started again: the
  // autosave in the user's data folder offers them back.
  void pairsSurviveAKilledProgram() {
    QTemporaryDir home;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    child.setProcessEnvironment(environment);
    test::runChildScenario(child, folder_.path(), QStringLiteral("enter pairs and die"), {});
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    const QByteArray previousHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    const QString path = defaultAutosavePath();
    {
      Session declined(path);
      declined.dialogs.answer = false;
      declined.pairs->offerRestore();
      QCOMPARE(declined.rows(), QStringList());
    }
    test::TestWorkingFolder::resetState();
    Session s(path);
    s.pairs->offerRestore();
    qputenv("XDG_DATA_HOME", previousHome);
    QVERIFY(path.startsWith(home.path()));
    QCOMPARE(s.dialogs.questions, QStringList{"The pairs of the last session in " + canonical(folder_.path()) +
                                              " were kept: 2 pairs.\nRestore them?"});
    QCOMPARE(s.rows(), (QStringList{glyphs("10000000") + "|" + glyphs("10000000"),
                                    glyphs("01100000") + "|" + glyphs("00000100")}));
    QCOMPARE(s.currentIdx(), QStringLiteral("    1"));
  }

  // Two working folders keep two autosaves in the user's data folder: each
  // start offers the pairs of its own folder only.
  void eachWorkingFolderKeepsItsOwnPairs() {
    QTemporaryDir data;
    const QByteArray previousData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    const QString first = canonical(folder_.path());
    QVERIFY(QDir(first).mkdir(QStringLiteral("second")));
    const QString second = first + QStringLiteral("/second");
    {
      Session s(defaultAutosavePath());
      s.click(1, {1, 9});
    }
    test::TestWorkingFolder::resetState();
    QVERIFY(QDir::setCurrent(second));
    const QString secondAutosave = defaultAutosavePath();
    {
      Session s(secondAutosave);
      s.pairs->offerRestore();
      QCOMPARE(s.dialogs.questions, QStringList());
      s.click(1, {2, 10});
      s.click(1, {3, 11});
    }
    test::TestWorkingFolder::resetState();
    QVERIFY(QDir::setCurrent(first));
    const QString firstAutosave = defaultAutosavePath();
    Session s(firstAutosave);
    s.pairs->offerRestore();
    qputenv("XDG_DATA_HOME", previousData);
    QVERIFY(firstAutosave != secondAutosave);
    QVERIFY(firstAutosave.startsWith(data.path()) && secondAutosave.startsWith(data.path()));
    QCOMPARE(s.dialogs.questions,
             QStringList{"The pairs of the last session in " + first + " were kept: 1 pair.\nRestore them?"});
    QCOMPARE(s.rows(), QStringList{glyphs("10000000") + "|" + glyphs("10000000")});
    QCOMPARE(ham::activePatternSet().pairs.size(), 1U);
  }

  // An autosave that cannot be written is reported once, until a write
  // succeeds again.
  void aFailingAutosaveIsReportedOnce() {
    QFile blocker(folder_.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = folder_.filePath(QStringLiteral("blocker/autosave.pairs"));
    Session s(path);
    s.click(1, {1});
    s.click(1, {2});
    QCOMPARE(s.dialogs.warnings,
             QStringList{"The pairs cannot be kept in the autosave:\n" + path + ": cannot write (Not a directory)"});
    QVERIFY(blocker.remove());
    s.click(1, {3});  // the folder can be made now
    QCOMPARE(fileText(path), patternSetText(activePatternSet()));
    QVERIFY(QDir(folder_.filePath(QStringLiteral("blocker"))).removeRecursively());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    s.click(2);  // failing again: reported again
    QCOMPARE(s.dialogs.warnings.size(), 2);
  }

  // An autosave without pairs asks nothing; one that cannot be read is
  // reported and kept.
  void anEmptyOrBrokenAutosave() {
    QVERIFY(QDir(folder_.path()).mkpath(QStringLiteral("data")));
    {
      Session s(autosave_);
      s.pairs->offerRestore();
      s.click(9);  // writes an autosave without pairs
      s.pairs->offerRestore();
      QCOMPARE(s.dialogs.questions, QStringList());
    }
    QFile file(autosave_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("A 9\r\n");
    file.close();
    Session s(autosave_);
    s.pairs->offerRestore();
    QCOMPARE(s.dialogs.warnings, QStringList{autosave_ + ": the file ends before the B header"});
    QCOMPARE(fileText(autosave_), std::string("A 9\r\n"));
  }
};

HAM_QT_TEST(PairsTest)

// Enters two pairs in a window over the default autosave, then dies at once.
void enterPairsAndDie(const QString&) {
  Session s(defaultAutosavePath());
  s.click(1, {1, 9});
  s.click(1, {2, 3, 15});
  std::raise(SIGKILL);
}
[[maybe_unused]] const int enterPairsAndDieRegistered =
    test::registerChildScenario(QStringLiteral("enter pairs and die"), enterPairsAndDie);

}  // namespace
}  // namespace ham::qt

#include "pairs_test.moc"
