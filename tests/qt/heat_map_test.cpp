/*
 * Checks the heat map widget from the colour of a single value up to the files it exports. Qt Test
 * runs the private slots as tests and calls a slot again for each row of the table that its
 * partner ending in _data fills. Each test that needs a map builds its own, so no matrix passes
 * from one test to the next. The widget tests set a matrix and then compare the map's frame,
 * grabbed pixels, pointer lookup or exported files with it.
 */
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <climits>
#include <cstdint>
#include <vector>

#include "qt/charts/export.h"
#include "qt/charts/heat_map.h"
#include "qt_test_support.h"

namespace ham::qt {
namespace {

class HeatMapTest : public QObject {
  Q_OBJECT

 private:
  // Holds the exported files; QTemporaryDir deletes the folder with its contents when the test
  // object goes.
  QTemporaryDir folder_;

  // The rectangle of cell (row, col) as drawn now.
  static QRectF cellRect(const HeatMap& map, int row, int col) {
    return map.frame().cell(row, col);
  }

 private slots:
  void coloursDivergeAroundZero_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("maxAbs");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("-max") << -37.0 << 37.0 << QColor(33, 102, 172);
    QTest::newRow("zero") << 0.0 << 37.0 << QColor(255, 255, 255);
    QTest::newRow("+max") << 37.0 << 37.0 << QColor(178, 24, 43);
    // Half way from white to the end colour, rounded: red is 255 - 77 / 2 = 216.5, so 217, and
    // green is 255 - 231 / 2 = 139.5, so 140.
    QTest::newRow("half way up") << 0.5 << 1.0 << QColor(217, 140, 149);
    // A value past the scale takes the end colour instead of running on beyond it.
    QTest::newRow("beyond the end") << -80.0 << 37.0 << QColor(33, 102, 172);
    // A scale of zero gives white whatever the value, so no ratio to maxAbs may be relied on here.
    QTest::newRow("all-zero map") << 5.0 << 0.0 << QColor(255, 255, 255);
  }
  void coloursDivergeAroundZero() {
    QFETCH(double, value);
    QFETCH(double, maxAbs);
    QFETCH(QColor, colour);
    QCOMPARE(heatColour(value, maxAbs), colour);
  }

  void matrixKeepsItsShapeAndScale() {
    HeatMap map;
    QVERIFY(map.setMatrix(2, 3, {-5, 0, 7, 12, -2, 3}));
    QCOMPARE(map.maxAbs(), 12LL);
    // A refused matrix, here with two values for nine cells or a negative row count, must leave
    // the earlier 2 x 3 one in place.
    QVERIFY(!map.setMatrix(3, 3, {1, 2}));
    QVERIFY(!map.setMatrix(-1, 0, {}));
    QCOMPARE(map.rows(), 2);
    QCOMPARE(map.cols(), 3);
    QVERIFY(map.setMatrix(1, 2, {INT32_MIN, 1}));
    // The magnitude of INT32_MIN is one more than an int32_t can hold, so maxAbs has to be wider.
    QCOMPARE(map.maxAbs(), 2147483648LL);
    QVERIFY(map.setMatrix(0, 0, {}));
    QVERIFY(map.frame().cellSize.isEmpty());
  }

  // At the Training panel's narrowest, both index titles stand whole inside
  // the map for any lengths from 1 x 1 to 128 x 21; a square matrix keeps
  // square cells, any other fills the room with rectangular ones.
  void indexTitlesStayWhole_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::newRow("1 x 1") << 1 << 1;
    QTest::newRow("35 x 5") << 35 << 5;
    QTest::newRow("9 x 9") << 9 << 9;
    QTest::newRow("1 x 21") << 1 << 21;
    QTest::newRow("128 x 21") << 128 << 21;
    QTest::newRow("128 x 1") << 128 << 1;
  }
  void indexTitlesStayWhole() {
    QFETCH(int, rows);
    QFETCH(int, cols);
    HeatMap map;
    map.resize(200, 200);
    QVERIFY(map.setMatrix(rows, cols, std::vector<int32_t>(static_cast<std::size_t>(rows) * cols, 7)));
    const HeatMap::Frame f = map.frame();
    const QFontMetrics metrics = map.fontMetrics();
    const double bTitle = metrics.horizontalAdvance(QStringLiteral("B index"));
    QVERIFY(f.cells.center().x() - bTitle / 2 >= 0 && f.cells.center().x() + bTitle / 2 <= map.width());
    const double aTitle = metrics.horizontalAdvance(QStringLiteral("A index"));
    // With few rows the title can be longer than the cells are high, so the longer of the two has
    // to fit.
    QVERIFY(f.cells.top() + std::max(f.cells.height(), aTitle) <= map.height());
    // Left of the cells there must be room for the widest row number plus the height of one line
    // of text.
    QVERIFY(f.cells.left() - metrics.horizontalAdvance(QString::number(rows)) - metrics.height() > 0);
    if (rows == cols) QCOMPARE(f.cellSize.width(), f.cellSize.height());
  }

  // A index runs down and B index across: each cell shows its own value's
  // colour, and the pointer finds it.
  void cellsSitWhereTheirIndexesSay() {
    HeatMap map;
    map.resize(400, 300);
    const std::vector<int32_t> values = {-40, 0, 10, 20, 40, -10};
    QVERIFY(map.setMatrix(2, 3, values));
    const QImage picture = map.grab().toImage();
    for (int row = 0; row < 2; ++row) {
      for (int col = 0; col < 3; ++col) {
        const QRectF cell = cellRect(map, row, col);
        const QPoint corner = (cell.topLeft() + QPointF(3, 3)).toPoint();
        // Values lie row by row: row 1, col 1 is values[4], which is 40, the largest magnitude and
        // so the full end colour.
        QCOMPARE(picture.pixelColor(corner), heatColour(values[row * 3 + col], 40));
        // Checked first because reading row or col through an empty optional is undefined.
        QVERIFY(map.cellAt(cell.center().toPoint()).has_value());
        QCOMPARE(map.cellAt(cell.center().toPoint())->row, row);
        QCOMPARE(map.cellAt(cell.center().toPoint())->col, col);
      }
    }
    // Two pixels outside the first and the last cell's outer corners, the pointer finds no cell.
    QVERIFY(!map.cellAt((cellRect(map, 0, 0).topLeft() - QPointF(2, 2)).toPoint()));
    QVERIFY(!map.cellAt((cellRect(map, 1, 2).bottomRight() + QPointF(2, 2)).toPoint()));
  }

  void exportsTheMatrixAsCsvAndThePictureAsPng() {
    HeatMap map;
    map.resize(320, 240);
    QVERIFY(map.setMatrix(2, 3, {-5, 0, 7, 12, INT32_MIN, 3}));
    const QString csv = folder_.filePath(QStringLiteral("matrix.csv"));
    QCOMPARE(map.exportCsv(csv).message(), std::string());
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Opened without text mode, so the line ends are compared as the bytes written.
    QCOMPARE(file.readAll(), QByteArray("-5,0,7\n12,-2147483648,3\n"));

    const QString png = folder_.filePath(QStringLiteral("matrix.png"));
    QCOMPARE(map.exportPng(png).message(), std::string());
    QCOMPARE(QImage(png).size(), QSize(320, 240) * kPngScale);
    const QString nowhere = folder_.filePath(QStringLiteral("no folder/matrix.csv"));
    QCOMPARE(QString::fromStdString(map.exportCsv(nowhere).message()),
             nowhere + QStringLiteral(": cannot write (No such file or directory)"));
  }
};

HAM_QT_TEST(HeatMapTest)

}  // namespace
}  // namespace ham::qt

#include "heat_map_test.moc"
