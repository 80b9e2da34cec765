#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "fake_dialogs.h"

#include "engine/state/engine_record.h"
#include "output/errors.h"
#include "output/log_channel.h"
#include "output/stop.h"
#include "qt/window/main_form.h"
#include "qt/window/process_end.h"
#include "qt_test_support.h"
#include "ui/pairs/pattern_table.h"

namespace ham::qt {
namespace {

using test::fileText;
using test::SingleCopy;

using test::AnswerDialog;

// Boxes that must not appear during the click-through: each is recorded.
using RecordingDialogs = ham::test::FakeDialogs;

std::string lastLine(const LogView& log) {
  return log.store().size() == 0 ? std::string() : std::string(log.store().line(log.store().size() - 1));
}

class MainFormTest : public QObject {
  Q_OBJECT

 private:
  test::TestWorkingFolder folder_;

  // Ticks exactly the boxes in ticked, clicking on the indicator of each box
  // that differs.
  static void setBoxes(const WindowControls& c, std::initializer_list<int> ticked) {
    for (int n = 1; n <= 16; ++n) {
      const bool wanted = std::find(ticked.begin(), ticked.end(), n) != ticked.end();
      QCheckBox* box = c.checkBox[n];
      if (box->isChecked() != wanted) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
      QCOMPARE(box->isChecked(), wanted);
    }
  }

  static std::vector<int> tickedBoxes(const WindowControls& c) {
    std::vector<int> ticked;
    for (int n = 1; n <= 16; ++n) {
      if (c.checkBox[n]->isChecked()) ticked.push_back(n);
    }
    return ticked;
  }

 private slots:
  void init() { QVERIFY(folder_.enter("2\r\n100\r\n9\r\n9\r\n0\r\n0.5\r\n0.5\r\n1\r\n10\r\n")); }
  void cleanup() { folder_.leave(); }

  void startsWithTheLayoutTexts() {
    SingleCopy processes;
    RecordingDialogs dialogs;
    MainForm window(processes, {nullptr, nullptr, &dialogs});
    const WindowControls& c = window.controls();
    QCOMPARE(c.memo1->store().size(), std::size_t{2});
    QCOMPARE(c.memo1->store().line(0), std::string_view("Memo1"));
    QCOMPARE(c.edit1->text(), QStringLiteral("    0"));
    QCOMPARE(c.edit2->text(), QStringLiteral("    0.000"));
    QCOMPARE(c.progressBar1->value(), 0);
    QCOMPARE(dialogs.shown, std::string());
  }

  // Add two pairs, Solve, Predict, Save, Load and Reset, all through clicks.
  void clickThroughACompleteSession() {
    SingleCopy processes;
    AnswerDialog openDialog;
    AnswerDialog saveDialog;
    RecordingDialogs dialogs;
    MainForm window(processes, {&openDialog, &saveDialog, &dialogs});
    window.show();
    const WindowControls& c = window.controls();

    setBoxes(c, {1, 3, 11});  // A1 A3, and the box captioned "B8" (B element 3)
    if (QTest::currentTestFailed()) return;
    QTest::mouseClick(c.button[1], Qt::LeftButton);
    QCOMPARE(c.edit1->text(), QStringLiteral("    1"));
    setBoxes(c, {2, 8, 9, 16});  // A2 A8, B1 and the box captioned "B7" (B element 8)
    QTest::mouseClick(c.button[1], Qt::LeftButton);
    QCOMPARE(c.edit1->text(), QStringLiteral("    2"));

    QTest::mouseClick(c.button[6], Qt::LeftButton);
    QCOMPARE(dialogs.shown, std::string());
    QCOMPARE(fileText("adata100.dat"),
             std::string("       1       0       1       0       0       0       0       0       0\r\n"
                         "       0       1       0       0       0       0       0       1       0\r\n"
                         "9999\r\n"));
    QCOMPARE(fileText("bdata100.dat"),
             std::string("       0       0       1       0       0       0       0       0       1\r\n"
                         "       1       0       0       0       0       0       0       1       0\r\n"
                         "9999\r\n"));
    QCOMPARE(lastLine(*c.memo1), std::string("PROGRAM DONE"));
    const std::string results = fileText("vxr21res.txt");
    QVERIFY(results.find("======= FINAL MATRIX =========\r\n") != std::string::npos);
    QVERIFY(c.progressBar1->value() > 0);
    QCOMPARE(c.edit2->text(), QStringLiteral("    1.000"));

    setBoxes(c, {1, 3});
    QTest::mouseClick(c.button[7], Qt::LeftButton);
    QCOMPARE(dialogs.shown, std::string());
    QCOMPARE(tickedBoxes(c), (std::vector<int>{1, 3, 11}));
    QCOMPARE(c.edit1->text(), QStringLiteral("    2"));

    saveDialog.answer = "trained.wmat1";
    QTest::mouseClick(c.button[10], Qt::LeftButton);
    QCOMPARE(saveDialog.filters, std::vector<std::string>{"Matrix(*.wmat1)|*.wmat1|Memory(*.hamm)|*.hamm"});
    const std::string saved = fileText(QStringLiteral("trained.wmat1"));
    QCOMPARE(saved.size(), std::size_t{9 * 66});

    openDialog.answer = "trained.wmat1";
    const std::size_t linesBeforeLoad = c.memo1->store().size();
    QTest::mouseClick(c.button[11], Qt::LeftButton);
    QCOMPARE(openDialog.filters, std::vector<std::string>{"Matrix and memory files(*.wmat1 *.hamm)|*.wmat1;*.hamm"});
    QVERIFY(engine.matrixLoaded);
    QVERIFY(c.memo1->store().size() > linesBeforeLoad);
    QCOMPARE(dialogs.shown, std::string());

    QTest::mouseClick(c.button[9], Qt::LeftButton);
    QCOMPARE(c.edit1->text(), QStringLiteral("    0"));
    QCOMPARE(c.edit2->text(), QStringLiteral("    0.000"));
    QVERIFY(!engine.matrixLoaded);
    QCOMPARE(dialogs.shown, std::string());
  }

  // Every way out ends the process with code 0, the files written so far
  // complete: run in a child copy of this program with the program's own end.
  // The engine's stop first shows its reason in a warning box; the child
  // prints each box it sees (shown only once the results file is complete).
  void everyWayOutEndsWithCodeZero_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<std::string>("resultsEnd");
    QTest::addColumn<QByteArray>("boxes");
    const std::string pending = "written before the end";
    QTest::newRow("Exit") << "exit" << pending << QByteArray();
    QTest::newRow("close button") << "close" << pending << QByteArray();
    QTest::newRow("second copy") << "guard" << pending << QByteArray();
    QTest::newRow("engine stop") << "stop"
                                 << std::string("File morv100gSetup.dat not available\r\nTerminating program\r\n"
                                                "PROGRAM DONE\r\n")
                                 << QByteArray("[warning] HAM Pattern Associator | File morv100gSetup.dat not available\n"
                                               "Terminating program | The program ends now. | results complete\n");
  }
  void everyWayOutEndsWithCodeZero() {
    QFETCH(QString, way);
    QFETCH(std::string, resultsEnd);
    QFETCH(QByteArray, boxes);
    QTemporaryDir childFolder;  // holds no setup file
    QProcess child;
    test::runChildScenario(child, childFolder.path(), QStringLiteral("end"), way);
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const std::string results = fileText(childFolder.filePath(QString::fromLatin1(kResultsFileName)));
    QVERIFY2(results.ends_with(resultsEnd), results.c_str());
    QCOMPARE(QFile::exists(childFolder.filePath(QStringLiteral("adata100.dat"))), way == QStringLiteral("stop"));
    QCOMPARE(child.readAllStandardOutput(), boxes);
  }

  // A command's error reaches the critical box titled with the program's
  // display name.
  void anErrorReachesTheCriticalBox() {
    SingleCopy processes;
    AnswerDialog openDialog;
    openDialog.answer = "no such matrix.wmat1";
    MainForm window(processes, {&openDialog, nullptr, nullptr});
    window.show();
    bool seen = false;
    test::onNextModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box != nullptr);
      QCOMPARE(box->windowTitle(), QStringLiteral("HAM Pattern Associator"));
      QCOMPARE(box->text(), QStringLiteral("File not found."));
      QCOMPARE(box->icon(), QMessageBox::Critical);
      QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
      seen = true;
    });
    QTest::mouseClick(window.controls().button[11], Qt::LeftButton);
    QVERIFY(seen);
  }
};

HAM_QT_TEST(MainFormTest)

// Two copies of the program, one of them this one.
class TwoCopies : public ham::ProcessList {
 public:
  ham::Status list(std::vector<ham::ProcessEntry>& processes, ham::ProcessEntry& self) override {
    ham::Status listed = SingleCopy().list(processes, self);
    processes.push_back(self);
    return listed;
  }
};

// Ends the program one way: "exit", "close" or "guard" (Solve with a second
// copy running) with the results file holding text not yet handed to the
// system, or "stop" (Solve without a setup file).
void endTheProgram(const QString& way) {
  installProcessEnd();
  SingleCopy single;
  TwoCopies two;
  RecordingDialogs dialogs;
  MainForm window(way == QStringLiteral("guard") ? static_cast<ham::ProcessList&>(two) : single,
                  {nullptr, nullptr, &dialogs});
  window.show();
  if (way == QStringLiteral("stop")) {
    // Solve in a folder without the setup file: the training run stops.
    test::onNextModal([](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (box == nullptr) return;
      const bool complete = fileText(QString::fromLatin1(kResultsFileName)).ends_with("PROGRAM DONE\r\n");
      std::printf("[%s] %s | %s | %s | %s\n", box->icon() == QMessageBox::Warning ? "warning" : "other",
                  qPrintable(box->windowTitle()), qPrintable(box->text()), qPrintable(box->informativeText()),
                  complete ? "results complete" : "results incomplete");
    });
    QTest::mouseClick(window.controls().button[6], Qt::LeftButton);
    return;
  }
  resultsFile.assign(kResultsFileName);
  resultsFile.rewrite();
  resultsFile.writeText("written before the end");
  if (way == QStringLiteral("exit")) QTest::mouseClick(window.controls().button[8], Qt::LeftButton);
  if (way == QStringLiteral("close")) window.close();
  if (way == QStringLiteral("guard")) QTest::mouseClick(window.controls().button[6], Qt::LeftButton);
}
[[maybe_unused]] const int endTheProgramRegistered = test::registerChildScenario(QStringLiteral("end"), endTheProgram);

}  // namespace
}  // namespace ham::qt

#include "main_form_test.moc"
