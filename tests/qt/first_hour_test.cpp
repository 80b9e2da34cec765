// What a new user meets in the first hour: the setup file's problems in the
// status line at start and after Solve, tool tips, the Help menu, file
// dialogs that add their extension, Stop only during a run, the sweep
// window's table cleared by a new run, and saves that say what they wrote.
#include <QAbstractItemView>
#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <memory>
#include <optional>

#include "fake_dialogs.h"
#include "qt/analysis/sweep_dialog.h"
#include "qt/desktop/assembly.h"
#include "qt/files/path_dialog.h"
#include "qt/help/menu.h"
#include "qt/window/dialogs.h"
#include "qt_test_support.h"
#include "output/errors.h"
#include "ui/window/matrix_file.h"

namespace ham::qt {
namespace {

constexpr const char* kGoodSetup = "2\r\n100\r\n9\r\n9\r\n0\r\n0.5\r\n0.5\r\n1\r\n10\r\n";

class FirstHourTest : public QObject {
  Q_OBJECT

 private:
  test::TestWorkingFolder folder_;
  test::SingleCopy processes_;
  ham::test::FakeDialogs dialogs_;
  test::AnswerDialog files_;

  std::unique_ptr<AppWindow> window(const DialogOverrides& overrides) {
    return assembleDesktopWindow(processes_, folder_.filePath(QStringLiteral("autosave.pairs")), overrides).window;
  }
  std::unique_ptr<AppWindow> window() { return window({&files_, &files_, &dialogs_}); }

  static QAction* action(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions()) {
      if (a->text() == text) return a;
    }
    return nullptr;
  }

  static bool writeSetup(const char* text) {
    QFile file(QStringLiteral("morv100gSetup.dat"));
    return file.open(QIODevice::WriteOnly) && file.write(text) >= 0;
  }

 private slots:
  void cleanup() {
    dialogs_.shown.clear();
    folder_.leave();
  }

  // At start a missing or bad setup file is named in the status line with
  // the offer to mend it; the program goes on. A good one says nothing.
  void aSetupProblemIsNamedAtStart_data() {
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray()
                             << QStringLiteral("morv100gSetup.dat: cannot read (No such file or directory). Edit > "
                                               "Setup... can mend it.");
    QTest::newRow("bad value") << QByteArray("2\r\n100\r\n9x\r\n9\r\n0\r\n0.5\r\n0.5\r\n1\r\n10\r\n")
                               << QStringLiteral("morv100gSetup.dat:3: A Len: \"9x\" is not a whole number. Edit > "
                                                 "Setup... can mend it.");
    QTest::newRow("good") << QByteArray(kGoodSetup) << QString();
  }
  void aSetupProblemIsNamedAtStart() {
    QFETCH(QByteArray, setup);
    QFETCH(QString, message);
    QVERIFY(folder_.enter(setup));
    if (setup.isEmpty()) QFile::remove(QStringLiteral("morv100gSetup.dat"));
    const auto shown = window();
    QCOMPARE(shown->statusBar()->currentMessage(), message);
    QPushButton* offer = nullptr;
    for (QPushButton* button : shown->statusBar()->findChildren<QPushButton*>()) {
      if (button->text() == QStringLiteral("Setup...")) offer = button;
    }
    QVERIFY(offer != nullptr);
    QCOMPARE(offer->isVisibleTo(shown.get()), !message.isEmpty());
    QCOMPARE(dialogs_.shown, std::string());
  }

  // A copy started where another copy works is told so at start; alone it
  // hears nothing of it.
  void anotherCopyInTheFolderIsToldAtStart() {
    QVERIFY(folder_.enter(kGoodSetup));
    // Two copies of this program in one folder.
    class TwoCopies : public ham::ProcessList {
     public:
      ham::Status list(std::vector<ham::ProcessEntry>& processes, ham::ProcessEntry& self) override {
        self = {QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString(), "1000", "/work"};
        processes = {self, self};
        return {};
      }
    } twoCopies;
    const auto second =
        assembleDesktopWindow(twoCopies, folder_.filePath(QStringLiteral("autosave.pairs")), {&files_, &files_, &dialogs_})
            .window;
    QCOMPARE(second->statusBar()->currentMessage(),
             QStringLiteral("Another copy works in this folder: Solve, Predict and the matrix commands will end this one"));
    QCOMPARE(window()->statusBar()->currentMessage(), QString());
    QCOMPARE(dialogs_.shown, std::string());
  }

  // Solve on a value the engine cannot read shows the specified box, then
  // the status line names the file, the line and the value.
  void solveOnABadValueNamesItAfterTheBox() {
    QVERIFY(folder_.enter(kGoodSetup));
    const auto shown = window();
    QVERIFY(writeSetup("2\r\n100\r\n9\r\n9\r\n0\r\nhalf\r\n0.5\r\n1\r\n10\r\n"));
    shown->form().controls().button[6]->click();
    const std::string program = QCoreApplication::applicationFilePath().toStdString();
    QCOMPARE(dialogs_.shown, "[error] " + ham::applicationTitle(program) + " | Invalid numeric input.\n");
    QCOMPARE(shown->statusBar()->currentMessage(),
             QStringLiteral("morv100gSetup.dat:6: BETA: \"half\" is not a number. Edit > Setup... can mend it."));
  }

  // Every control of the main window and the panels says what it does.
  void everyControlHasAToolTip() {
    QVERIFY(folder_.enter(kGoodSetup));
    const auto shown = window();
    const WindowControls& c = shown->form().controls();
    std::vector<QWidget*> controls{c.edit1, c.edit2, c.memo1, c.progressBar1, &shown->stopButton()};
    for (int n = 1; n <= 16; ++n) controls.push_back(c.checkBox[n]);
    for (int n = 1; n <= 11; ++n) controls.push_back(c.button[n]);
    for (QWidget* control : controls) QVERIFY2(!control->toolTip().isEmpty(), qPrintable(control->objectName()));
    QVERIFY(c.button[6]->toolTip().contains(QStringLiteral("vxr21res.txt")));
    QVERIFY(c.checkBox[11]->toolTip().contains(QStringLiteral("Element 3 of the B pattern")));
    for (QDockWidget* dock : shown->findChildren<QDockWidget*>()) {
      for (QAbstractButton* button : dock->widget()->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QAbstractItemView*>(button->parentWidget()) != nullptr) continue;  // a table's own corner
        QVERIFY2(!button->toolTip().isEmpty(), button->metaObject()->className());
      }
    }
  }

  // Help > User Guide (F1) shows the guide shipped inside the program;
  // About names the program, its version and its licence.
  void theHelpMenuShowsTheGuideAndAbout() {
    QVERIFY(folder_.enter(kGoodSetup));
    const auto shown = window();
    QFile guide(QStringLiteral(HAM_SOURCE_DIR "/docs/guide.md"));
    QVERIFY(guide.open(QIODevice::ReadOnly));
    QCOMPARE(userGuideText(), QString::fromUtf8(guide.readAll()));
    QAction* open = action(shown->helpMenu(), QStringLiteral("&User Guide"));
    QVERIFY(open != nullptr);
    QCOMPARE(open->shortcut(), QKeySequence(QKeySequence::HelpContents));
    open->trigger();
    auto* browser = shown->findChild<QTextBrowser*>();
    QVERIFY(browser != nullptr && browser->isVisible());
    QVERIFY(browser->toPlainText().contains(QStringLiteral("The element order of the classic set")));
    QVERIFY(aboutText().contains(QStringLiteral("HAM Pattern Associator")));
    QVERIFY(aboutText().contains(QStringLiteral("Version " HAM_VERSION)));
    QVERIFY(aboutText().contains(QStringLiteral("MIT licence")));
  }

  // A save dialog adds the file type's extension to a name typed without
  // one; an open dialog also offers every file.
  void fileDialogsAddTheirExtension() {
    QFileDialog save;
    save.setAcceptMode(QFileDialog::AcceptSave);
    prepareFileDialog(save, QStringLiteral("CSV files (*.csv)"));
    QCOMPARE(save.defaultSuffix(), QStringLiteral("csv"));
    QCOMPARE(save.nameFilters(), QStringList{QStringLiteral("CSV files (*.csv)")});
    QFileDialog open;
    open.setAcceptMode(QFileDialog::AcceptOpen);
    prepareFileDialog(open, qtNameFilter(ham::kLoadMatrixFilter));
    QCOMPARE(open.nameFilters(), (QStringList{QStringLiteral("Matrix and memory files (*.wmat1 *.hamm)"),
                                              QStringLiteral("All files (*)")}));
  }

  // Stop is off while a command's box is open, and the title of the box is
  // the program's name.
  void stopIsOffWhileABoxIsOpen() {
    QVERIFY(folder_.enter(kGoodSetup));
    const auto shown = window({&files_, &files_, nullptr});
    files_.answer = "no such matrix.wmat1";
    bool seen = false;
    test::onNextModal([&](QWidget* modal) {
      QCOMPARE(modal->windowTitle(), QStringLiteral("HAM Pattern Associator"));
      QVERIFY(!shown->stopButton().isEnabled());
      seen = true;
    });
    shown->form().controls().button[11]->click();
    QVERIFY(seen);
    QVERIFY(!shown->stopButton().isEnabled());
  }

  // Save Matrix says in the status line what it wrote; a cancelled one says
  // nothing new.
  void saveMatrixSaysWhatItWrote() {
    QVERIFY(folder_.enter(kGoodSetup));
    const auto shown = window();
    files_.answer = "m1.wmat1";
    shown->form().controls().button[10]->click();
    QCOMPARE(shown->statusBar()->currentMessage(), QStringLiteral("Saved the matrix to m1.wmat1"));
    shown->statusBar()->clearMessage();
    files_.answer.reset();
    shown->form().controls().button[10]->click();
    QCOMPARE(shown->statusBar()->currentMessage(), QString());
  }

  // A new sweep clears the last one's rows when it starts; a sweep that
  // cannot run leaves nothing to export.
  void aNewSweepClearsTheLastTable() {
    QVERIFY(folder_.enter(kGoodSetup));
    const auto shown = window();
    const WindowControls& c = shown->form().controls();
    c.checkBox[1]->setChecked(true);
    c.checkBox[9]->setChecked(true);
    c.button[1]->click();
    QFile grid(QStringLiteral("grid.csv"));
    QVERIFY(grid.open(QIODevice::WriteOnly) && grid.write("beta\n0.5\n") > 0);
    grid.close();
    SweepDialog dialog(shown.get());
    dialog.gridPath().setText(grid.fileName());
    dialog.workers().setValue(1);
    dialog.run();
    QCOMPARE(dialog.table().rows.size(), std::size_t{1});
    dialog.gridPath().clear();
    dialog.run();
    QCOMPARE(dialog.status(), QStringLiteral("Choose a grid file."));
    QVERIFY(dialog.table().rows.empty());
    QVERIFY(dialog.chart().series().empty());
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      if (button->text().startsWith(QStringLiteral("Export"))) QVERIFY(!button->isEnabled());
    }
  }
};

HAM_QT_TEST(FirstHourTest)

}  // namespace
}  // namespace ham::qt

#include "first_hour_test.moc"
