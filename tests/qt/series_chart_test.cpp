/*
 * Drives a chart widget through its public calls and checks pointer picking, drawing, layout and
 * export. Each test builds and sizes its own charts, appends points, then reads back a picked
 * index, the frame geometry, grabbed pixels or a written file. Pixel positions come from the
 * chart's current frame, so the checks follow its layout and axis scale instead of fixed
 * coordinates. The export tests write into one temporary folder, the only state the tests share.
 */
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "qt/charts/export.h"
#include "qt/charts/paint.h"
#include "qt/charts/series_plot.h"
#include "qt_test_support.h"

namespace ham::qt {
namespace {

// An unreadable file gives a marker text, so a failed comparison shows it and it cannot pass for
// an empty file.
QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Qt Test runs the private slots as tests; the helper stays in the plain private section so that
// it is not run as one.
class SeriesChartTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder_;

  // Where presentation x sits across the chart as drawn now.
  static int screenX(const SeriesChart& chart, double x) {
    // The frame is read afresh on each call because appended points or a switch to a log axis move
    // the same x to another pixel.
    const SeriesChart::Frame f = chart.frame();
    return static_cast<int>(std::lround(f.data.left() + axisFraction(f.x, x) * f.data.width()));
  }

 private slots:
  void pointerPicksTheNearestPointOnTheAxisShown() {
    SeriesChart chart;
    chart.resize(400, 220);
    const int middle = static_cast<int>(chart.frame().plot.center().y());
    QVERIFY(!chart.pointAt({200, middle}));
    // Each x is 10 to the power of its index, so the expected results below are indices 0 to 3.
    for (double x : {1.0, 10.0, 100.0, 1000.0}) chart.appendPoint(x, x / 10);

    QCOMPARE(chart.pointAt({screenX(chart, 100) + 3, middle}), std::optional<std::size_t>(2));
    // On the linear axis 400 is 300 from 100 but 600 from 1000; 700 is 600 from 100 but 300 from
    // 1000.
    QCOMPARE(chart.pointAt({screenX(chart, 400), middle}), std::optional<std::size_t>(2));
    QCOMPARE(chart.pointAt({screenX(chart, 700), middle}), std::optional<std::size_t>(3));
    QCOMPARE(chart.pointAt({static_cast<int>(chart.frame().plot.left()) - 1, middle}), std::optional<std::size_t>());
    QCOMPARE(chart.pointAt({screenX(chart, 400), 1}), std::optional<std::size_t>());

    // On a log axis 400 lies nearer 1000, and 20 nearer 10 than 100.
    chart.setLogX(true);
    // In powers of ten 400 is about 2.60, so 0.40 from 1000 and 0.60 from 100.
    QCOMPARE(chart.pointAt({screenX(chart, 400), middle}), std::optional<std::size_t>(3));
    QCOMPARE(chart.pointAt({screenX(chart, 20), middle}), std::optional<std::size_t>(1));
    QCOMPARE(chart.pointAt({screenX(chart, 1), middle}), std::optional<std::size_t>(0));
  }

  // A series that never changes, at 0 or at its largest value, and a run of
  // one presentation stand inside the frame where they can be seen.
  void everySeriesIsSeenInsideTheFrame() {
    const std::vector<std::vector<std::pair<double, double>>> cases = {
        {{1, 0}, {2, 0}, {3, 0}, {4, 0}}, {{1, 7}, {2, 7}, {3, 7}}, {{1, 12}}, {{1, 0}}};
    for (const auto& points : cases) {
      SeriesChart chart;
      chart.resize(400, 220);
      chart.setLineColour(Qt::red);
      for (auto [x, y] : points) chart.appendPoint(x, y);
      const QImage image = chart.grab().toImage();
      // The inset leaves out the plot's edge, so a line lying on the frame itself does not count
      // as seen.
      const QRect inside = chart.frame().plot.toAlignedRect().adjusted(2, 2, -2, -2);
      int red = 0;
      for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
          const QColor c = image.pixelColor(x, y);
          // Greys have equal channels and never count, while red blended into a light background
          // by smoothing still can.
          red += c.red() > c.green() + 60 && c.red() > c.blue() + 60 ? 1 : 0;
        }
      }
      QVERIFY2(red >= 9, qPrintable(QStringLiteral("%1 points from %2, %3 red pixels")
                                        .arg(points.size())
                                        .arg(points[0].second)
                                        .arg(red)));
    }
  }

  // Titles longer than the chart is wide or high break into lines and the
  // plot makes room for them.
  void longTitlesStandWhole() {
    SeriesChart chart;
    chart.resize(200, 220);
    const double untitledTop = chart.frame().plot.top();
    chart.setTitle(QStringLiteral("Bit errors per presentation of the pairs"));
    chart.setAxisTitles(QStringLiteral("Presentation"), QStringLiteral("Bit errors"));
    const SeriesChart::Frame f = chart.frame();
    QVERIFY(f.titleHeight >= 2 * QFontMetrics(chartTitleFont(chart.font())).height());
    QVERIFY(f.plot.top() > untitledTop + f.titleHeight / 2);
    // The short axis title fits the plot's height on one line, so the longer one set next has to
    // push the left edge further in than in the saved frame.
    QVERIFY(QFontMetrics(chart.font()).horizontalAdvance(QStringLiteral("Bit errors")) < f.plot.height());
    chart.setAxisTitles(QStringLiteral("Presentation"),
                        QStringLiteral("Bit errors per presentation, summed over all the pairs"));
    QVERIFY(chart.frame().plot.left() > f.plot.left());
  }

  void valueUnderThePointerIsShownButNotExported() {
    SeriesChart chart;
    chart.resize(400, 220);
    // The remainders vary without chance: x = 25 gives 925 % 11 = 1.
    for (int x = 1; x <= 50; ++x) chart.appendPoint(x, (x * 37) % 11);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    // Taken before the pointer moves, as the picture without a value shown.
    const QImage plain = chart.grab().toImage();
    const QString plainPath = folder_.filePath(QStringLiteral("plain.png"));
    QCOMPARE(chart.exportPng(plainPath).message(), std::string());

    QTest::mouseMove(&chart, {screenX(chart, 25), static_cast<int>(chart.frame().plot.center().y())});
    QVERIFY(chart.grab().toImage() != plain);
    const QString path = folder_.filePath(QStringLiteral("hover.png"));
    QCOMPARE(chart.exportPng(path).message(), std::string());
    QCOMPARE(QImage(path), QImage(plainPath));
    // Exporting must also leave the value on screen, not clear it for good.
    QVERIFY(chart.grab().toImage() != plain);
  }

  void exportsTheSeriesAsCsvAndThePictureAsPng() {
    SeriesChart bitErrors;
    bitErrors.resize(360, 200);
    for (auto [x, y] : {std::pair{1, 12.0}, {2, 7.0}, {3, 0.0}, {10, 1.0}}) bitErrors.appendPoint(x, y);
    const QString csv = folder_.filePath(QStringLiteral("bit-errors.csv"));
    QCOMPARE(bitErrors.exportCsv(csv, "presentation,bit_errors").message(), std::string());
    QCOMPARE(fileBytes(csv), QByteArray("presentation,bit_errors\n1,12\n2,7\n3,0\n10,1\n"));

    SeriesChart r2;
    r2.setValueDecimals(3);
    // 1/36 is 0.02777..., which rounds to 0.028, while 1 is padded to 1.000. The same path is used
    // again, so this export must replace the earlier rows.
    r2.appendPoint(1, (1.0 / 6) * (1.0 / 6));
    r2.appendPoint(2, 1.0);
    QCOMPARE(r2.exportCsv(csv, "presentation,r2").message(), std::string());
    QCOMPARE(fileBytes(csv), QByteArray("presentation,r2\n1,0.028\n2,1.000\n"));

    const QString png = folder_.filePath(QStringLiteral("bit-errors.png"));
    QCOMPARE(bitErrors.exportPng(png).message(), std::string());
    const QImage image(png);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(360, 200) * kPngScale);

    // The parent folder does not exist, so both exports fail and must name the full path.
    const QString nowhere = folder_.filePath(QStringLiteral("no folder/chart"));
    QCOMPARE(QString::fromStdString(bitErrors.exportPng(nowhere + QStringLiteral(".png")).message()),
             nowhere + QStringLiteral(".png: cannot write"));
    QCOMPARE(QString::fromStdString(bitErrors.exportCsv(nowhere + QStringLiteral(".csv"), "x,y").message()),
             nowhere + QStringLiteral(".csv: cannot write (No such file or directory)"));
  }
};

HAM_QT_TEST(SeriesChartTest)

}  // namespace
}  // namespace ham::qt

#include "series_chart_test.moc"
