// Edit > Setup: the dialog over the setup file.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

#include "qt/setup/dialog.h"
#include "qt_test_support.h"
#include "ui/processes/system_list.h"

namespace ham::qt {
namespace {

using test::fileText;

void writeText(const QString& name, const QByteArray& text) {
  QFile file(name);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(text);
}

class SetupDialogTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder_;
  QString setup_;

 private slots:
  void init() {
    QVERIFY(folder_.isValid());
    setup_ = folder_.filePath(QStringLiteral("morv100gSetup.dat"));
    QFile::remove(setup_);
  }

  // A malformed file shows where and what; Save checks the fields, shows
  // each problem beside its field and writes nothing until they are right.
  void aMalformedFileIsShownAndSaveChecksBeforeItWrites() {
    const QByteArray wSection = "1 2 3\r\n4 5 6\r\n";
    writeText(setup_, "1\r\n100\r\n2y\r\n3\r\n0\r\n0.5\r\n0.5\r\n1\r\n10\r\n" + wSection);
    SetupDialog dialog(setup_.toStdString());
    QCOMPARE(dialog.fileNote().text(), setup_ + ":3: A Len: \"2y\" is not a whole number");
    QCOMPARE(dialog.edit(2).text(), QStringLiteral("2y"));

    dialog.edit(8).setText(QStringLiteral("0"));
    dialog.accept();
    QCOMPARE(dialog.problem(2), QStringLiteral("\"2y\" is not a whole number"));
    QCOMPARE(dialog.problem(8), QStringLiteral("0 is not allowed (1 to 1000)"));
    QCOMPARE(dialog.problem(0), QString());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(fileText(setup_).starts_with("1\r\n100\r\n2y\r\n"));

    dialog.edit(2).setText(QStringLiteral(" 2 "));
    dialog.edit(8).setText(QStringLiteral("10"));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(QByteArray::fromStdString(fileText(setup_)), "1\r\n100\r\n2\r\n3\r\n0\r\n0.5\r\n0.5\r\n1\r\n10\r\n" + wSection);
  }

  // A missing file opens the example values, which Save writes.
  void aMissingFileOpensTheExampleValues() {
    SetupDialog dialog(setup_.toStdString());
    QCOMPARE(dialog.fileNote().text(), setup_ + " does not exist yet; Save writes it with these values.");
    dialog.accept();
    QCOMPARE(fileText(setup_), std::string("2\r\n100\r\n9\r\n9\r\n0\r\n0.5\r\n0.5\r\n1\r\n10\r\n"));
  }

  // A B Len above A Len is warned of in one sentence while it is typed.
  void aBLenAboveALenIsWarnedOf() {
    SetupDialog dialog(setup_.toStdString());
    QCOMPARE(dialog.strideWarning(), QString());
    dialog.edit(2).setText(QStringLiteral("6"));
    dialog.edit(3).setText(QStringLiteral("14"));
    QCOMPARE(dialog.strideWarning(),
             QStringLiteral("B Len 14 is greater than A Len 6: the matrix is addressed with A Len as its row stride, "
                            "so cells of different rows overlap and such a set cannot all be learnt."));
    dialog.edit(3).setText(QStringLiteral("6"));
    QCOMPARE(dialog.strideWarning(), QString());
  }

  // Edit > Setup... opens the dialog on the working folder's file.
  void theEditMenuOpensIt() {
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder_.path());
    writeText(setup_, "2\r\n100\r\n9\r\n9\r\n0\r\n0.5\r\n0.5\r\n1\r\n10\r\n");
    const std::unique_ptr<ham::ProcessList> processes = ham::makeSystemProcessList();
    AppWindow window(*processes);
    addSetupCommand(window);
    QAction* setup = nullptr;
    for (QAction* action : window.editMenu()->actions()) {
      if (action->text() == QStringLiteral("&Setup...")) setup = action;
    }
    QVERIFY(setup != nullptr);
    QString seen;
    test::onNextModal([&](QWidget* modal) {
      if (auto* dialog = dynamic_cast<SetupDialog*>(modal)) seen = dialog->edit(1).text() + " " + modal->windowTitle();
    });
    setup->trigger();
    QDir::setCurrent(previous);
    QCOMPARE(seen, QStringLiteral("100 Setup - morv100gSetup.dat"));
  }

  // Solve in a folder whose setup file is gone opens the setup form instead
  // of a run that would end the program: cancelled, nothing runs and the
  // matrix stays; saved, the run goes ahead with the file.
  void solveWithoutASetupFileOpensTheForm() {
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder_.path());
    const std::unique_ptr<ham::ProcessList> processes = ham::makeSystemProcessList();
    AppWindow window(*processes);
    addSetupCommand(window);
    test::onNextModal([](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) box->reject();  // the start's offer: Not now
    });
    offerSetupFile(window);
    const WindowControls& c = window.form().controls();
    c.checkBox[1]->setChecked(true);
    c.checkBox[9]->setChecked(true);
    c.button[1]->click();  // Add
    for (const bool save : {false, true}) {
      bool formOpened = false;
      test::onNextModal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<SetupDialog*>(modal);
        if (dialog == nullptr) return;
        formOpened = true;
        if (save) {
          dialog->accept();
        } else {
          dialog->reject();
        }
      });
      c.button[6]->click();  // Solve
      QVERIFY(formOpened);
      QCOMPARE(QFile::exists(folder_.filePath(QStringLiteral("vxr21res.txt"))), save);
    }
    QDir::setCurrent(previous);
  }

  // At start in a folder without a setup file, the program asks whether to
  // make one: through the setup form (here saved as it opens), with the
  // example's values, or not now, which leaves the folder and the status line
  // as they were.
  void startWithoutASetupFileOffersToMakeOne() {
    const std::string example = "2\r\n100\r\n9\r\n9\r\n0\r\n0.5\r\n0.5\r\n1\r\n10\r\n";
    const QString missing =
        QStringLiteral("morv100gSetup.dat: cannot read (No such file or directory). Edit > Setup... can mend it.");
    const struct {
      const char* answer;
      std::string file;
      QString status;
    } cases[] = {
        {"Not now", "(missing " + setup_.toStdString() + ")", missing},
        {"Use the example's", example, QString()},
        {"Setup...", example, QString()},
    };
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder_.path());
    const std::unique_ptr<ham::ProcessList> processes = ham::makeSystemProcessList();
    for (const auto& c : cases) {
      QFile::remove(setup_);
      AppWindow window(*processes);
      addSetupCommand(window);
      QString question;
      test::onNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) return;
        question = box->text();
        for (QAbstractButton* button : box->buttons()) {
          if (button->text() != QLatin1String(c.answer)) continue;
          if (box->buttonRole(button) == QMessageBox::AcceptRole) {
            test::onNextModal([](QWidget* form) {
              if (auto* dialog = dynamic_cast<SetupDialog*>(form)) dialog->accept();
            });
          }
          button->click();
        }
      });
      offerSetupFile(window);
      QCOMPARE(question, QStringLiteral("This folder has no setup file morv100gSetup.dat yet:\n%1\n\nSolve needs one. "
                                        "Make it now with the setup form, or with the example's values?")
                             .arg(QDir::toNativeSeparators(folder_.path())));
      QCOMPARE(fileText(setup_), c.file);
      QCOMPARE(window.statusBar()->currentMessage(), c.status);
      QCOMPARE(window.statusBar()->findChild<QPushButton*>(QStringLiteral("setupOffer"))->isHidden(),
               c.status.isEmpty());
    }
    QDir::setCurrent(previous);
  }
};

HAM_QT_TEST(SetupDialogTest)

}  // namespace
}  // namespace ham::qt

#include "setup_dialog_test.moc"
