// The window as it first starts on a screen: it stands whole in the screen's
// work area, its log pane shows the lines a classic Solve and Predict write
// without scrolling sideways, and on a large screen the Bitmap panel's grids
// have large cells.
#include <QDockWidget>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "fake_dialogs.h"
#include "qt/desktop/assembly.h"
#include "qt/desktop/first_layout.h"
#include "qt_test_support.h"
#include "ui/pairs/pattern_set_file.h"

namespace ham::qt {
namespace {

class FirstLayoutTest : public QObject {
  Q_OBJECT

 private:
  test::TestWorkingFolder folder_;
  test::SingleCopy processes_;
  ham::test::FakeDialogs dialogs_;

  // The desktop window laid out for a screen of size, shown, its layouts settled.
  DesktopWindow firstStart(QSize screen) {
    DesktopWindow desktop =
        assembleDesktopWindow(processes_, folder_.filePath(QStringLiteral("autosave.pairs")), {nullptr, nullptr, &dialogs_});
    arrangeFirstLayout(desktop, QRect(QPoint(0, 0), screen));
    desktop.window->show();
    if (!QTest::qWaitForWindowExposed(desktop.window.get())) qFatal("the window did not show");
    settle();
    return desktop;
  }

  // Lets every pending layout request run, as many rounds as the docks and
  // their panels take to pass a size on.
  static void settle() {
    for (int round = 0; round < 20; ++round) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      QCoreApplication::processEvents();
    }
  }

  static std::vector<std::string> logLines(const LogView& log) {
    std::vector<std::string> lines;
    log.store().forEachLine(0, log.store().size(), [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
  }

 private slots:
  void cleanup() { folder_.leave(); }

  // Four pairs taught and solved (A Len and B Len 9), then a Predict: every
  // line the log pane got, the nine-column matrix rows and the INPUT and
  // RESULT lines among them, stands whole in its width, in its font.
  void theLogPaneHoldsAClassicSolvesLines_data() {
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1280 x 720") << QSize(1280, 720);
    QTest::newRow("1366 x 768") << QSize(1366, 768);
    QTest::newRow("1440 x 900") << QSize(1440, 900);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080);
  }
  void theLogPaneHoldsAClassicSolvesLines() {
    QFETCH(QSize, screen);
    QVERIFY(folder_.enter("2\r\n100\r\n9\r\n9\r\n0\r\n0.5\r\n0.5\r\n1\r\n10\r\n"));
    const DesktopWindow desktop = firstStart(screen);
    AppWindow& window = *desktop.window;
    QVERIFY(QRect(QPoint(0, 0), screen).contains(window.frameGeometry()));
    const WindowControls& c = window.form().controls();
    for (int pair = 0; pair < 4; ++pair) {
      for (int box = 1; box <= 16; ++box) c.checkBox[box]->setChecked(box == 2 * pair + 1 || box == 2 * pair + 2 ||
                                                                       box == 9 + pair);
      QTest::mouseClick(c.button[1], Qt::LeftButton);  // Add
    }
    QTest::mouseClick(c.button[6], Qt::LeftButton);  // Solve
    for (int box = 1; box <= 16; ++box) c.checkBox[box]->setChecked(box <= 2);
    QTest::mouseClick(c.button[7], Qt::LeftButton);  // Predict
    QCOMPARE(dialogs_.shown, std::string());

    LogView& log = *c.memo1;
    log.syncToStore();
    const std::vector<std::string> lines = logLines(log);
    const auto has = [&lines](const char* text) {
      return std::any_of(lines.begin(), lines.end(), [text](const std::string& l) { return l.find(text) != l.npos; });
    };
    const auto matrixRow = [](const std::string& line) {
      const QStringList words = QString::fromLatin1(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
      return words.size() == 9 && std::all_of(words.begin(), words.end(), [](const QString& word) {
               bool number = false;
               word.toInt(&number);
               return number;
             });
    };
    QVERIFY(has(" INPUT ") && has(" RESULT ") && std::any_of(lines.begin(), lines.end(), matrixRow));
    const QFontMetricsF metrics(log.font());
    for (const std::string& line : lines) {  // within the pane's margins of 3 pixels
      QVERIFY2(metrics.horizontalAdvance(QString::fromLatin1(line)) + 6 <= log.viewport()->width(), line.c_str());
    }
    QCOMPARE(log.horizontalScrollBar()->maximum(), 0);
  }

  // With the letters active the Bitmap panel is in sight (in front of its
  // tab on a laptop screen) and its grids have cells of 28 pixels or more.
  void theLettersGetLargeCells_data() {
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1280 x 720") << QSize(1280, 720);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080);
  }
  void theLettersGetLargeCells() {
    QFETCH(QSize, screen);
    QVERIFY(folder_.enter());
    PatternSet letters;
    QCOMPARE(readPatternSetFile(HAM_SOURCE_DIR "/examples/letters/letters.pairs", letters).message(), std::string());
    const DesktopWindow desktop = firstStart(screen);
    desktop.window->form().model().installSet("Load Pairs", letters);
    settle();
    QVERIFY(desktop.bitmaps->isVisible());
    const BitmapGrid& a = desktop.bitmaps->aGrid();
    QVERIFY2(a.cellSize() >= 28, qPrintable(QString::number(a.cellSize())));
    QCOMPARE(a.size(), QSize(5, 7) * a.cellSize());
    QCOMPARE(desktop.bitmaps->bGrid().cellSize(), a.cellSize());
  }
};

HAM_QT_TEST(FirstLayoutTest)

}  // namespace
}  // namespace ham::qt

#include "first_layout_test.moc"
