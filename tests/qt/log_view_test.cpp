#include <QClipboard>
#include <QDeadlineTimer>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <vector>

#include "qt/log/live_repaint.h"
#include "qt/log/view.h"
#include "qt_test_support.h"
#include "ui/window/log_pane_settings.h"

namespace ham::qt {
namespace {

// Counts the paints of a widget.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

class LogViewTest : public QObject {
  Q_OBJECT

 private:
  // The point in the middle of line `row` of the view's rows in sight.
  static QPoint rowPoint(const LogView& view, int row) {
    return {20, row * view.lineHeight() + view.lineHeight() / 2};
  }

 private slots:
  void selectsAndCopiesWholeLines() {
    LogView view;
    view.resize(300, 200);
    view.show();
    for (const char* line : {"Memo1", "alpha", "", "gamma  ", "delta"}) view.appendLine(line);
    QCoreApplication::processEvents();

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, rowPoint(view, 1));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, rowPoint(view, 3));
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("alpha\n\ngamma  \n"));

    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, rowPoint(view, 4));
    QTest::mouseMove(view.viewport(), rowPoint(view, 0));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, rowPoint(view, 0));
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Memo1\nalpha\n\ngamma  \ndelta\n"));

    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(view.selection().first, std::size_t{0});
    QCOMPARE(view.selection().last, std::size_t{4});
  }

  // Ctrl+Home and Ctrl+End bring the first and the last line in sight.
  void ctrlHomeAndEndReachTheEnds() {
    LogView view;
    view.resize(300, 200);
    view.show();
    for (int k = 0; k < 500; ++k) view.appendLine("line");
    QCoreApplication::processEvents();
    QScrollBar* vertical = view.verticalScrollBar();
    QVERIFY(vertical->maximum() > 0);
    QCOMPARE(vertical->value(), vertical->maximum());
    QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(vertical->value(), 0);
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(vertical->value(), vertical->maximum());
  }

  // The early lines of a long pane are held in the store's file only;
  // copying reads them back.
  void copiesLinesKeptOutOfMemory() {
    LogView view;
    view.resize(300, 200);
    view.show();
    std::vector<std::string> lines;
    QString all;
    for (int i = 0; i < 200000; ++i) {
      lines.push_back("presentation " + std::to_string(i) + std::string(i % 97, '.'));
      view.appendLine(lines.back());
      all += QString::fromStdString(lines.back()) + QLatin1Char('\n');
    }
    QVERIFY(view.store().memoryBytes() < static_cast<std::size_t>(all.size()) / 2);
    QCoreApplication::processEvents();

    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text() == all);

    view.verticalScrollBar()->setValue(10000);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, rowPoint(view, 0));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, rowPoint(view, 2));
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text().toStdString(),
             lines[10000] + "\n" + lines[10001] + "\n" + lines[10002] + "\n");
  }

  // With the program's bound, the pane's file stops growing near it; the
  // first and the latest lines stay, one line standing for those between,
  // and the view's end shows the latest line.
  void keepsItsFileWithinTheBound() {
    const std::uint64_t before = ham::logPaneSettings().bound;
    ham::logPaneSettings().bound = ham::kSmallestLogPaneBound;
    LogView view;
    view.resize(300, 200);
    view.show();
    const std::string filler(100, '.');
    constexpr int kLines = 60000;  // about 6 MB
    for (int i = 0; i < kLines; ++i) view.appendLine("line " + std::to_string(i) + filler);
    ham::logPaneSettings().bound = before;
    QCoreApplication::processEvents();

    const LogLineStore& store = view.store();
    QVERIFY(store.omittedLines() > 0);
    QVERIFY(store.fileBytes() <= ham::kSmallestLogPaneBound + 2 * LogLineStore::kDefaultBlockBytes);
    QCOMPARE(store.line(0), "line 0" + filler);
    QCOMPARE(store.line(store.size() - 1), "line " + std::to_string(kLines - 1) + filler);
    QCOMPARE(store.size(), static_cast<std::size_t>(kLines - store.omittedLines() + 1));
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
  }

  void typingChangesNothing() {
    LogView view;
    view.show();
    view.appendLine("Memo1");
    QTest::keyClicks(&view, "typed");
    QTest::keyClick(&view, Qt::Key_Return);
    QTest::keyClick(&view, Qt::Key_Backspace);
    QCOMPARE(view.store().joined(), std::string("Memo1\n"));
  }

  void followsTheEndOnlyWhenShowingIt() {
    LogView view;
    view.resize(300, 200);
    view.show();
    for (int i = 0; i < 1000; ++i) view.appendLine("line " + std::to_string(i));
    QCoreApplication::processEvents();
    QScrollBar* bar = view.verticalScrollBar();
    const int rows = view.viewport()->height() / view.lineHeight();
    QCOMPARE(bar->maximum(), 1000 - rows);
    QCOMPARE(bar->value(), bar->maximum());

    bar->setValue(10);
    for (int i = 0; i < 50; ++i) view.appendLine("more");
    QCoreApplication::processEvents();
    QCOMPARE(bar->maximum(), 1050 - rows);
    QCOMPARE(bar->value(), 10);
  }

  void widestLineSetsTheHorizontalRange() {
    LogView view;
    view.resize(200, 100);
    view.show();
    view.appendLine(std::string(300, 'x'));
    QCoreApplication::processEvents();
    QVERIFY(view.horizontalScrollBar()->maximum() > 0);
    QCOMPARE(view.horizontalScrollBar()->value(), 0);
  }

  // A long command appends lines without returning to the event loop; the
  // view must still be painted again and again meanwhile, its scroll range
  // brought up to the lines so far before each paint. The command goes on
  // until the third paint (or gives up after a long while, when the paints
  // never come).
  void repaintsDuringALongCommand() {
    LiveRepaint liveRepaint;
    LogView view(nullptr, &liveRepaint);
    liveRepaint.setBeforeRepaint([&view] { view.syncToStore(); });
    view.resize(300, 200);
    view.show();
    QCoreApplication::processEvents();
    PaintCounter counter;
    view.viewport()->installEventFilter(&counter);

    const QDeadlineTimer giveUp(60000);
    int lines = 0;
    int rangeAtFirstPaint = -1;
    while (counter.paints < 3 && !giveUp.hasExpired()) {
      view.appendLine("presentation " + std::to_string(++lines));
      if (counter.paints > 0 && rangeAtFirstPaint < 0) rangeAtFirstPaint = view.verticalScrollBar()->maximum();
    }
    QVERIFY2(counter.paints >= 3, qPrintable(QStringLiteral("paints: %1").arg(counter.paints)));
    QVERIFY2(rangeAtFirstPaint > 0, qPrintable(QStringLiteral("range: %1").arg(rangeAtFirstPaint)));
    view.viewport()->removeEventFilter(&counter);
  }
};

HAM_QT_TEST(LogViewTest)

}  // namespace
}  // namespace ham::qt

#include "log_view_test.moc"
