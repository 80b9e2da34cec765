/*
 * Drives a TrainingPanel with the calls of a run (startRun, addPresentation, showMatrix,
 * finishRun) and reads back what its charts, heat map and summary then hold. One test checks the
 * data, one the pace of the repaints, and one the CSV export through a file dialog. The repaint
 * test installs the test object as event filter on one chart, so paints_ is the state shared
 * between the filter and that test. Each test builds its own panel, and a run must be started
 * before presentations are added.
 */
#include <QAction>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "qt/training/panel.h"
#include "qt_test_support.h"

namespace ham::qt {
namespace {

class TrainingPanelTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder_;
  int paints_ = 0;

 protected:
  // Counts the paints of the widgets this test watches.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints_;
    // False passes the event on, so the watched widget still paints itself; true would swallow the
    // paint.
    return false;
  }

 private slots:
  void runFeedsBothChartsAndTheMatrix() {
    TrainingPanel panel;
    panel.startRun(500);
    panel.addPresentation(1, 0, 40, 0.0);
    panel.addPresentation(2, 3, 12, 0.36);
    // Presentation 1 comes again after 2. It must leave no trace: both series keep two points and
    // the summary stays at presentation 2.
    panel.addPresentation(1, 9, 99, 1.0);
    panel.showMatrix(2, 2, {1, -1, 0, 2});
    // One value cannot fill 3 x 3, so this matrix is expected to be ignored and the 2 x 2 values
    // to stay.
    panel.showMatrix(3, 3, {1});
    panel.finishRun();

    QCOMPARE(seriesCsv(panel.bitErrorsChart().series(), "x,y", 0), std::string("x,y\n1,40\n2,12\n"));
    QCOMPARE(seriesCsv(panel.r2Chart().series(), "x,y", 3), std::string("x,y\n1,0.000\n2,0.360\n"));
    QCOMPARE(panel.heatMap().values(), (std::vector<int32_t>{1, -1, 0, 2}));
    QCOMPARE(panel.summary().text(), QStringLiteral("Presentation 2 of 500 \u00b7 3 pairs correct"));

    panel.logScaleBox().setChecked(true);
    QVERIFY(panel.bitErrorsChart().logX() && panel.r2Chart().logX());
    panel.logScaleBox().setChecked(false);
    QVERIFY(!panel.bitErrorsChart().logX() && !panel.r2Chart().logX());

    panel.startRun(100);
    QVERIFY(panel.bitErrorsChart().series().empty());
    QVERIFY(panel.r2Chart().series().empty());
    QCOMPARE(panel.summary().text(), QString());
    // A new run empties the charts and the summary, but the last matrix stays on show.
    QCOMPARE(panel.heatMap().rows(), 2);
  }

  // During a run the charts repaint now and then, each repaint drawing many
  // presentations at once, not one repaint a presentation; the run's end
  // repaints at once. The run goes on until the third repaint (or gives up
  // after a long while, when the repaints never come).
  void repaintsAtIntervalsDuringARun() {
    TrainingPanel panel;
    panel.resize(400, 600);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.startRun(1000000);
    // Lets the paints caused by show and startRun pass before the filter is attached, so they are
    // not counted.
    QCoreApplication::processEvents();
    panel.bitErrorsChart().installEventFilter(this);
    paints_ = 0;

    const QDeadlineTimer giveUp(60000);
    int presentation = 0;
    while (paints_ < 3 && !giveUp.hasExpired()) {
      ++presentation;
      panel.addPresentation(presentation, 0, presentation % 50, 0.0);
      panel.showMatrix(1, 1, {presentation});
      // Timers and paints are delivered only while events are processed; without this call paints_
      // would stay 0 until the deadline.
      QCoreApplication::processEvents();
    }
    QVERIFY2(paints_ >= 3, qPrintable(QStringLiteral("paints: %1").arg(paints_)));
    // At three paints this asks for at least seven presentations, which rules out a repaint for
    // each one.
    QVERIFY2(presentation > 2 * paints_, qPrintable(QStringLiteral("presentations: %1").arg(presentation)));

    const int before = paints_;
    panel.addPresentation(presentation + 1, 0, 0, 0.0);
    panel.finishRun();
    QCoreApplication::processEvents();
    QCOMPARE(paints_, before + 1);
    QCOMPARE(panel.summary().text(),
             QStringLiteral("Presentation %1 of 1000000 \u00b7 0 pairs correct").arg(presentation + 1));
    panel.bitErrorsChart().removeEventFilter(this);
  }

  void exportActionsWriteTheChosenFile() {
    TrainingPanel panel;
    panel.startRun(10);
    panel.addPresentation(1, 1, 3, 0.25);
    panel.addPresentation(2, 2, 0, 1.0);

    const QList<QAction*> actions = panel.r2Chart().actions();
    QCOMPARE(panel.r2Chart().contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(actions.size(), 2);
    const auto* button = panel.findChild<QToolButton*>();
    QVERIFY(button != nullptr && button->menu() != nullptr);
    QStringList menus;
    for (const QAction* entry : button->menu()->actions()) menus << entry->text();
    QCOMPARE(menus, (QStringList{"Bit errors chart", "R2 chart", "Weight matrix"}));

    const QString chosen = folder_.filePath(QStringLiteral("r2.csv"));
    // Registered before the trigger because the file is read straight after trigger() returns,
    // when the dialog must already be answered.
    test::onNextModal([&](QWidget* modal) {
      auto* files = qobject_cast<QFileDialog*>(modal);
      QVERIFY(files != nullptr);
      files->selectFile(chosen);
      // The cast is needed because accept is protected in QFileDialog but public in QDialog; the
      // virtual call still reaches the file dialog's own version.
      static_cast<QDialog*>(files)->accept();
    });
    actions[1]->trigger();
    QFile file(chosen);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("presentation,r2\n1,0.250\n2,1.000\n"));
  }
};

HAM_QT_TEST(TrainingPanelTest)

}  // namespace
}  // namespace ham::qt

#include "training_panel_test.moc"
