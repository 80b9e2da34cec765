/*
 * Drives the program's Qt dialogs for real and checks what the user would see and what the caller
 * gets back. The calls that open a modal box block until it closes, so those tests arm onNextModal
 * first; its timer fires inside the box's own event loop, where the lambda inspects, edits and
 * ends the box. Control then returns to the blocked call, and the test checks its result. A failed
 * check in a lambda leaves only that lambda, so the outer checks on a flag or return value matter
 * too. Slots ending in _data supply the rows for the slot of the same name.
 */
#include <QComboBox>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include "qt/boxes/fit.h"
#include "qt/pairs/new_set_dialog.h"
#include "qt/setup/dialog.h"
#include "qt/setup/preferences.h"
#include "qt/window/dialogs.h"
#include "qt_test_support.h"

namespace ham::qt {
namespace {

class QtDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void filtersTakeQtsForm_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("expected");
    // The pattern already written inside the label appears once in the result, with a space put
    // before its bracket.
    QTest::newRow("matrix") << "Matrix(*.wmat1)|*.wmat1"
                            << "Matrix (*.wmat1)";
    // Fields go in label and pattern pairs: four fields give two entries, joined by Qt's ";;".
    // "All" has no bracket of its own, so its pattern is added.
    QTest::newRow("two pairs") << "Text files (*.txt)|*.txt|All|*.*"
                               << "Text files (*.txt);;All (*.*)";
    // Qt separates the patterns of one entry by spaces, so the semicolon must not survive.
    QTest::newRow("pattern list") << "Data|*.dat;*.wmat1"
                                  << "Data (*.dat *.wmat1)";
    // Without a "|" there is no pattern to take, and the entry falls back to matching every name.
    QTest::newRow("no pattern") << "Anything"
                                << "Anything (*)";
  }
  void filtersTakeQtsForm() {
    QFETCH(QString, filter);
    QFETCH(QString, expected);
    QCOMPARE(qtNameFilter(filter.toStdString()), expected);
  }

  void errorReportIsACriticalBoxWithOneOk() {
    QtDialogs dialogs(nullptr, "Morv100gdemo");
    // Set as the lambda's last step, so it stays false when no box opened or when a check inside
    // returned early.
    bool seen = false;
    test::onNextModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box != nullptr);
      QCOMPARE(box->windowTitle(), QStringLiteral("Morv100gdemo"));
      QCOMPARE(box->text(), QStringLiteral("File not found."));
      QCOMPARE(box->icon(), QMessageBox::Critical);
      QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
      seen = true;
    });
    dialogs.errorReport("Morv100gdemo", "File not found.");
    QVERIFY(seen);
  }

  void messageBoxCarriesTheApplicationTitle() {
    QtDialogs dialogs(nullptr, "Morv100gdemo");
    bool seen = false;
    // messageBox is given a text only, so the title expected here can come only from the one
    // passed to the constructor.
    test::onNextModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box != nullptr);
      QCOMPARE(box->windowTitle(), QStringLiteral("Morv100gdemo"));
      QCOMPARE(box->text(), QStringLiteral("Oops...Access denied"));
      QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
      seen = true;
    });
    dialogs.messageBox("Oops...Access denied");
    QVERIFY(seen);
  }

  // A short text under a long title: the message box and the input box are
  // as wide as their title bar needs, so the system need not cut the title.
  void boxesMakeRoomForTheirTitles() {
    QtDialogs dialogs(nullptr, "Morv100gdemo");
    const QString longTitle = QStringLiteral("Only one instance of this program, and a title longer still");
    for (const bool input : {false, true}) {
      bool seen = false;
      test::onNextModal([&](QWidget* modal) {
        // QDialog is the common base of the message box and the input box, which lets one lambda
        // serve both turns of the loop.
        auto* box = qobject_cast<QDialog*>(modal);
        QVERIFY(box != nullptr);
        // Width is read while the box is still open; rejecting it before the checks means an early
        // return cannot leave it waiting.
        const int width = box->width();
        box->reject();
        QCOMPARE(box->windowTitle(), longTitle);
        QVERIFY2(width >= titleBarWidth(*box), qPrintable(QStringLiteral("%1 box: %2 of %3").arg(input ? "input" : "message").arg(width).arg(titleBarWidth(*box))));
        seen = true;
      });
      if (input) {
        dialogs.inputBox(longTitle.toStdString(), "ok?", "");
      } else {
        showMessageBox(nullptr, QMessageBox::Warning, longTitle, QStringLiteral("No."));
      }
      QVERIFY(seen);
    }
  }

  // The program's small dialogs stand as wide as their titles under the
  // program's name ("Preferences \u2014 HAM Pattern Associator").
  void dialogsAreAsWideAsTheirTitles() {
    // The display name belongs to the whole application and stays set for later slots. Qt adds it
    // only to the displayed title, so comparisons with windowTitle() are unaffected.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("HAM Pattern Associator"));
    PreferencesDialog preferences;
    NewSetDialog newSet;
    SetupDialog setup("morv100gSetup.dat");
    // The list type is spelled out because three pointers to different classes would not deduce to
    // one element type.
    for (QDialog* dialog : std::initializer_list<QDialog*>{&preferences, &newSet, &setup}) {
      // Shown without blocking, so no onNextModal is needed; the width is measured once Qt has
      // sized the dialog for showing.
      dialog->show();
      QVERIFY2(dialog->width() >= titleBarWidth(*dialog),
               qPrintable(QStringLiteral("%1: %2 of %3").arg(dialog->windowTitle()).arg(dialog->width()).arg(titleBarWidth(*dialog))));
      dialog->hide();
    }
  }

  void inputBoxShowsTitlePromptAndText() {
    QtDialogs dialogs(nullptr, "Morv100gdemo");
    test::onNextModal([](QWidget* modal) {
      auto* box = qobject_cast<QInputDialog*>(modal);
      QVERIFY(box != nullptr);
      QCOMPARE(box->windowTitle(), QStringLiteral("Only one instance of this program"));
      QCOMPARE(box->labelText(), QStringLiteral("may run at a time"));
      QCOMPARE(box->textValue(), QStringLiteral("exiting program."));
      box->setTextValue(QStringLiteral("edited"));
      box->accept();
    });
    QCOMPARE(dialogs.inputBox("Only one instance of this program", "may run at a time", "exiting program."),
             std::string("edited"));

    // The text is changed before the box is rejected, to prove that a cancelled edit does not
    // reach the caller.
    test::onNextModal([](QWidget* modal) {
      auto* box = qobject_cast<QInputDialog*>(modal);
      QVERIFY(box != nullptr);
      box->setTextValue(QStringLiteral("edited"));
      box->reject();
    });
    QCOMPARE(dialogs.inputBox("Please Select a File", "For Save Matrix", ""), std::string());
  }

  // An open dialog also offers every file; a save dialog adds the filter's
  // extension to a name typed without one.
  void fileDialogTakesAnyNameWithoutQuestions_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("open") << static_cast<int>(QFileDialog::AcceptOpen)
                          << QStringList{QStringLiteral("Matrix (*.wmat1)"), QStringLiteral("All files (*)")}
                          << QString();
    QTest::newRow("save") << static_cast<int>(QFileDialog::AcceptSave)
                          << QStringList{QStringLiteral("Matrix (*.wmat1)")} << QStringLiteral("wmat1");
  }
  void fileDialogTakesAnyNameWithoutQuestions() {
    QFETCH(int, mode);
    QFETCH(QStringList, filters);
    QFETCH(QString, suffix);
    QTemporaryDir folder;
    // Neither the file nor an extension exists, so the open row passes only if the dialog accepts
    // names of missing files.
    const QString chosen = folder.filePath(QStringLiteral("no such file"));
    QtFileDialog dialog(nullptr, static_cast<QFileDialog::AcceptMode>(mode));
    test::onNextModal([&](QWidget* modal) {
      auto* files = qobject_cast<QFileDialog*>(modal);
      QVERIFY(files != nullptr);
      QCOMPARE(files->nameFilters(), filters);
      QCOMPARE(files->defaultSuffix(), suffix);
      QVERIFY(files->testOption(QFileDialog::DontConfirmOverwrite));
      QCOMPARE(files->fileMode(), QFileDialog::AnyFile);
      files->selectFile(chosen);
      // accept() is protected in QFileDialog but public in QDialog; the call through the base is
      // virtual and still runs the file dialog's own version.
      static_cast<QDialog*>(files)->accept();
    });
    std::string fileName;
    QVERIFY(dialog.execute("Matrix(*.wmat1)|*.wmat1", fileName));
    // In the save row "no such file" comes back as "no such file.wmat1"; in the open row, with its
    // empty suffix, the name comes back unchanged.
    QCOMPARE(QString::fromStdString(fileName), suffix.isEmpty() ? chosen : chosen + QLatin1Char('.') + suffix);

    // The same dialog object is shown a second time, and cancelling must make execute return
    // false.
    test::onNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    QVERIFY(!dialog.execute("Matrix(*.wmat1)|*.wmat1", fileName));
  }

  // A save dialog of two file types offers both, the first selected; the
  // user types a name and picks a type with the keys, and the name saved to
  // carries the extension of the type picked last.
  void saveDialogAddsTheChosenTypesExtension_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("saved");
    QTest::newRow("the first type") << "l" << QList<int>{} << "l.wmat1";
    QTest::newRow("the second type") << "l" << QList<int>{Qt::Key_Down} << "l.hamm";
    QTest::newRow("second, then first again") << "l" << QList<int>{Qt::Key_Down, Qt::Key_Up} << "l.wmat1";
    // The known extension is replaced, not added to: "l.wmat1" with the second type gives
    // "l.hamm", not "l.wmat1.hamm".
    QTest::newRow("typed with the first's extension") << "l.wmat1" << QList<int>{Qt::Key_Down} << "l.hamm";
  }
  void saveDialogAddsTheChosenTypesExtension() {
    QFETCH(QString, typed);
    QFETCH(QList<int>, keys);
    QFETCH(QString, saved);
    QTemporaryDir folder;
    QtFileDialog dialog(nullptr, QFileDialog::AcceptSave);
    test::onNextModal([&](QWidget* modal) {
      auto* files = qobject_cast<QFileDialog*>(modal);
      QVERIFY(files != nullptr);
      QCOMPARE(files->nameFilters(),
               (QStringList{QStringLiteral("Matrix (*.wmat1)"), QStringLiteral("Memory (*.hamm)")}));
      QCOMPARE(files->selectedNameFilter(), QStringLiteral("Matrix (*.wmat1)"));
      // The typed names carry no folder, so the dialog must stand in the temporary one for the
      // saved path to match.
      files->setDirectory(folder.path());
      // These are the object names inside Qt's own file dialog; a native system dialog has no such
      // child widgets, and the check below would fail.
      auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      auto* types = files->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      QVERIFY(name != nullptr && types != nullptr);
      QTest::keyClicks(name, typed);
      for (int key : keys) QTest::keyClick(types, static_cast<Qt::Key>(key));
      // Return in the name field accepts the dialog as a user would, after the last type has been
      // picked.
      QTest::keyClick(name, Qt::Key_Return);
    });
    std::string fileName;
    QVERIFY(dialog.execute("Matrix(*.wmat1)|*.wmat1|Memory(*.hamm)|*.hamm", fileName));
    QCOMPARE(QString::fromStdString(fileName), folder.filePath(saved));
  }
};

HAM_QT_TEST(QtDialogsTest)

}  // namespace
}  // namespace ham::qt

#include "qt_dialogs_test.moc"
