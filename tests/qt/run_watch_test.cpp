#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "fake_dialogs.h"

#include "engine/state/engine_record.h"
#include "output/log_channel.h"
#include "output/stop.h"
#include "qt/window/top_level.h"
#include "qt_test_support.h"
#include "ui/pairs/pattern_table.h"

namespace ham::qt {
namespace {

using test::SingleCopy;

using test::fileText;

// A run that never converges (A1 asked to give both B1 and B2) with a MAX of
// 4,000,000 presentations, each a few hundred log lines, capped at
// kPresentationCap (as the runner's stopafter caps it): far longer than the
// first presentations, where the tests press Stop, and still an end, so a
// Stop that does not work fails the test instead of hanging it.
constexpr std::int32_t kPresentationCap = 2000000;

class RunWatchTest : public QObject {
  Q_OBJECT

 private:
  test::TestWorkingFolder folder_;

  // The window on screen with the two conflicting pairs entered, its boxes
  // going to fake dialogs.
  struct WindowWithPairs {
    SingleCopy processes;
    ham::test::FakeDialogs dialogs;
    AppWindow window{processes, {nullptr, nullptr, &dialogs}};

    WindowWithPairs() {
      window.show();
      const WindowControls& c = window.form().controls();
      c.checkBox[1]->setChecked(true);
      c.checkBox[9]->setChecked(true);
      QTest::mouseClick(c.button[1], Qt::LeftButton);
      c.checkBox[9]->setChecked(false);
      c.checkBox[10]->setChecked(true);
      QTest::mouseClick(c.button[1], Qt::LeftButton);
    }
  };

  // Calls act once, from inside the run, when the status line's bar first
  // shows a presentation made: a point the run reaches with the window
  // hearing Stop.
  static void atFirstPresentation(AppWindow& window, std::function<void()> act) {
    QObject::connect(&window.runProgress(), &QProgressBar::valueChanged, &window,
                     [act = std::move(act), acted = false](int presentation) mutable {
                       if (acted || presentation <= 0) return;
                       acted = true;
                       act();
                     });
  }

  // Clicks the visible button the way a user would, through the event queue.
  static void postClick(QWidget* button) {
    const QPointF at(button->width() / 2.0, button->height() / 2.0);
    const QPointF global = button->mapToGlobal(at);
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
  }

 private slots:
  void init() {
    QVERIFY(folder_.enter("2\r\n4000000\r\n9\r\n9\r\n0\r\n0.5\r\n0.5\r\n1\r\n10\r\n"));
    engine.stopAfter = kPresentationCap;
  }
  void cleanup() { folder_.leave(); }

  // Stop, pressed during a long run, ends it after the presentation that was
  // running, with the files of a run that reached its limit there.
  void stopEndsALongRun() {
    WindowWithPairs shown;
    AppWindow& window = shown.window;
    QVERIFY(!window.stopButton().isEnabled());
    bool stopWasLive = false;
    bool barWasShown = false;
    int barMaximum = 0;
    atFirstPresentation(window, [&] {
      stopWasLive = window.stopButton().isEnabled();
      barWasShown = window.runProgress().isVisible();
      barMaximum = window.runProgress().maximum();
      QTest::mouseClick(&window.stopButton(), Qt::LeftButton);
    });
    QTest::mouseClick(window.form().controls().button[6], Qt::LeftButton);
    QVERIFY(stopWasLive);
    QVERIFY(barWasShown);
    QCOMPARE(barMaximum, 4000000);
    QVERIFY(!window.runProgress().isVisible());
    // A menu's status tip passing over the status line leaves the sentence.
    QStatusTipEvent tip(QStringLiteral("a menu's tip"));
    QCoreApplication::sendEvent(&window, &tip);
    QStatusTipEvent tipGone{QString()};
    QCoreApplication::sendEvent(&window, &tipGone);

    const QRegularExpressionMatch stopped =
        QRegularExpression(QStringLiteral("^Stopped after (\\d+) presentations?$")).match(window.runSentence());
    QVERIFY2(stopped.hasMatch(), qPrintable(window.runSentence()));
    const int made = stopped.captured(1).toInt();
    QVERIFY2(made >= 1 && made < kPresentationCap, "the run went on to its cap: Stop did not stop it");
    const std::string results = fileText(QStringLiteral("vxr21res.txt"));
    const std::string ending = "*** JOB ABORTED DUE TO PRESET LIMIT ***\r\nNumber of Presenatations: " +
                               std::to_string(made) + "\r\n";
    QVERIFY(results.find(ending) != std::string::npos);
    QVERIFY(!window.stopButton().isEnabled());
    QCOMPARE(shown.dialogs.shown, std::string());
  }

  // Clicks and keys given to the window during a run never act, neither then
  // nor after it: a queued click on Add, a click on Exit, a typed Delete.
  // Stop is clicked through the queue after them, so the run takes the
  // queued click before it ends.
  void inputDuringARunIsDropped() {
    WindowWithPairs shown;
    AppWindow& window = shown.window;
    const WindowControls& c = window.form().controls();
    bool wasRunning = false;
    atFirstPresentation(window, [&window, &c, &wasRunning] {
      wasRunning = window.form().running();
      postClick(c.button[1]);                                // Add
      QTest::mouseClick(c.button[8], Qt::LeftButton);        // Exit
      QTest::keyClick(c.button[2], Qt::Key_Space);           // Delete, from the keyboard
      QTest::keyClick(&window, Qt::Key_F5);                  // Solve again, by its shortcut
      postClick(&window.stopButton());
    });
    QTest::mouseClick(c.button[6], Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(wasRunning);
    QCOMPARE(patternTable.rowCount, 2);
    QCOMPARE(c.edit1->text(), QStringLiteral("    2"));
    QVERIFY(window.runSentence().startsWith(QStringLiteral("Stopped after ")));
    QVERIFY(window.runSentence() !=
            QStringLiteral("Stopped after %1 presentations").arg(kPresentationCap));
  }

  // Esc stops a run too.
  void escapeStopsARun() {
    WindowWithPairs shown;
    AppWindow& window = shown.window;
    atFirstPresentation(window, [&window] { QTest::keyClick(window.form().controls().button[6], Qt::Key_Escape); });
    QTest::mouseClick(window.form().controls().button[6], Qt::LeftButton);
    QVERIFY2(window.runSentence().startsWith(QStringLiteral("Stopped after ")),
             qPrintable(window.runSentence()));
    QVERIFY(window.runSentence() !=
            QStringLiteral("Stopped after %1 presentations").arg(kPresentationCap));
  }
};

HAM_QT_TEST(RunWatchTest)

}  // namespace
}  // namespace ham::qt

#include "run_watch_test.moc"
