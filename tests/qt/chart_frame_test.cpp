// The charts' points as drawn: a run of one presentation is a whole dot
// inside the Training panel chart's frame, an analysis chart's marks stand
// whole inside its frame, and analysis lines that lie on each other are each
// seen at their shared points.
#include <QImage>
#include <QTest>
#include <utility>
#include <vector>

#include "qt/charts/paint.h"
#include "qt/charts/series_plot.h"
#include "qt/charts/table_plot.h"
#include "qt_test_support.h"

namespace ham::qt {
namespace {

// The pixels of image inside box (clipped to the image) whose colour is
// within a small distance of colour.
std::vector<QPoint> pixelsOf(const QImage& image, const QColor& colour, QRect box) {
  std::vector<QPoint> found;
  box &= image.rect();
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
              std::abs(c.blue() - colour.blue()) <=
          60) {
        found.emplace_back(x, y);
      }
    }
  }
  return found;
}

QRect boundsOf(const std::vector<QPoint>& pixels) {
  QRect bounds;
  for (const QPoint& p : pixels) bounds |= QRect(p, QSize(1, 1));
  return bounds;
}

// Inside the frame drawn along the edges of plot, the frame's own pixels
// left out.
QRect insideFrame(const QRectF& plot) { return plot.toAlignedRect().adjusted(1, 1, -1, -1); }

class ChartFrameTest : public QObject {
  Q_OBJECT

 private slots:
  // One point, anywhere on the axes' ends and on either x axis, is drawn as
  // a whole dot (at least six pixels across) with nothing of it on or beyond
  // the frame; so are the ends of a longer line.
  void aSinglePointIsAWholeDotInsideTheFrame() {
    const std::vector<std::pair<double, double>> points = {{1, 12}, {1, 0}, {40, -3}};
    for (const bool logX : {false, true}) {
      for (const auto& [x, y] : points) {
        SeriesChart chart;
        chart.resize(400, 220);
        chart.setLineColour(Qt::red);
        chart.setLogX(logX);
        chart.appendPoint(x, y);
        const QImage image = chart.grab().toImage();
        const QRect dot = boundsOf(pixelsOf(image, Qt::red, image.rect()));
        const QString where = QStringLiteral("(%1, %2), log x %3: dot %4,%5 %6x%7")
                                  .arg(x)
                                  .arg(y)
                                  .arg(logX)
                                  .arg(dot.x())
                                  .arg(dot.y())
                                  .arg(dot.width())
                                  .arg(dot.height());
        QVERIFY2(dot.width() >= 6 && dot.height() >= 6, qPrintable(where));
        QVERIFY2(insideFrame(chart.frame().plot).contains(dot), qPrintable(where));
      }
    }
    SeriesChart line;
    line.resize(400, 220);
    line.setLineColour(Qt::red);
    for (int x = 1; x <= 30; ++x) line.appendPoint(x, x % 2 == 0 ? 9 : 0);
    const QImage image = line.grab().toImage();
    QVERIFY(insideFrame(line.frame().plot).contains(boundsOf(pixelsOf(image, Qt::red, image.rect()))));
  }

  // Three shares that lie on each other all along, as the basins of pairs
  // that never recall give them: at every shared point each series' colour
  // is seen, each mark taller than the one over it; no mark reaches the
  // frame.
  void linesLyingOnEachOtherAreEachSeen() {
    std::vector<AnalysisSeries> series;
    for (int i = 0; i < 3; ++i) {
      series.push_back({QStringLiteral("pair %1").arg(i + 1), seriesColour(i), {{0, 0}, {1, 0}, {2, 0}, {3, 0}}});
    }
    AnalysisChart chart;
    chart.resize(460, 300);
    chart.setChart(QStringLiteral("Basins"), QStringLiteral("r"), QStringLiteral("share"), series,
                   std::make_pair(0.0, 1.0));
    const QImage image = chart.grab().toImage();
    const AnalysisChart::Frame f = chart.frame();
    const QRect inside = insideFrame(f.plot);
    for (const QPointF& value : series[0].points) {
      const QPoint at(qRound(f.data.left() + axisFraction(f.x, value.x()) * f.data.width()),
                      qRound(f.data.bottom() - axisFraction(f.y, value.y()) * f.data.height()));
      const QRect around(at - QPoint(14, 14), QSize(29, 29));
      std::vector<QRect> marks;
      for (const AnalysisSeries& s : series) {
        const std::vector<QPoint> pixels = pixelsOf(image, s.color, around);
        QVERIFY2(pixels.size() >= 6,
                 qPrintable(QStringLiteral("%1 at r %2: %3 pixels").arg(s.name).arg(value.x()).arg(pixels.size())));
        marks.push_back(boundsOf(pixels));
        QVERIFY2(inside.contains(marks.back()), qPrintable(s.name));
      }
      QVERIFY(marks[0].height() > marks[1].height() && marks[1].height() > marks[2].height());
    }
  }
};

HAM_QT_TEST(ChartFrameTest)

}  // namespace
}  // namespace ham::qt

#include "chart_frame_test.moc"
