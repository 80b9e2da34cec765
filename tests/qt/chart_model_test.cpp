/*
 * Checks the numbers behind the charts without drawing anything: axes and their tick labels, the
 * stored point series and its reduction to pixel columns, the point nearest a place on an axis,
 * and the text of values. The tests build an Axis or a ChartSeries in memory and compare what the
 * free functions return with values written out or worked out again here. An axis passes from its
 * builder into the label, fraction, decimation and nearest-point functions, so a changed rule for
 * its ends can fail several tests at once. No state is shared between tests, so their order does
 * not matter.
 */
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "qt/charts/axis.h"
#include "qt/charts/point_series.h"
#include "qt/charts/table_plot.h"
#include "qt_test_support.h"

namespace ham::qt {
namespace {

using Values = std::vector<double>;
using Labels = std::vector<std::string>;

// Qt Test runs a slot once for each row its _data slot adds; QFETCH finds a column by its name and
// type, so the two must agree. A failed QCOMPARE or QVERIFY leaves the slot at once.
class ChartModelTest : public QObject {
  Q_OBJECT

 private slots:
  void linearAxesTakeNiceSteps_data() {
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<int>("maxTicks");
    QTest::addColumn<double>("minStep");
    QTest::addColumn<Values>("ticks");
    QTest::newRow("presentations") << 1.0 << 2000.0 << 5 << 1.0 << Values{0, 500, 1000, 1500, 2000};
    QTest::newRow("widened outward") << 3.0 << 97.0 << 4 << 0.0 << Values{0, 50, 100};
    QTest::newRow("fractions") << 0.0 << 1.0 << 5 << 0.001 << Values{0, 0.2, 0.4, 0.6, 0.8, 1.0};
    // maxTicks guides the step over the range asked for and is not a cap on the ticks: 1.0 / 5
    // gives 0.2, and rounding the ends outward to -0.4 and 0.8 makes seven ticks.
    QTest::newRow("below zero") << -0.3 << 0.7 << 5 << 0.0 << Values{-0.4, -0.2, 0, 0.2, 0.4, 0.6, 0.8};
    // Without the least step, 2 / 10 would ask for a step of 0.2; the minimum keeps the ticks on
    // whole numbers.
    QTest::newRow("step held at its least") << 1.0 << 3.0 << 10 << 1.0 << Values{1, 2, 3};
    // A range of no width must still give an axis with two distinct ends, or placing a value on it
    // would divide by zero.
    QTest::newRow("one point widened") << 0.0 << 0.0 << 4 << 1.0 << Values{0, 1};
    QTest::newRow("one value widened") << 40.0 << 40.0 << 4 << 1.0 << Values{40, 50, 60, 70, 80};
  }
  void linearAxesTakeNiceSteps() {
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(int, maxTicks);
    QFETCH(double, minStep);
    QFETCH(Values, ticks);
    const Axis axis = linearAxis(lo, hi, maxTicks, minStep);
    // The sizes are compared first because a mismatch ends the test here, before the loop could
    // index past the shorter list.
    QCOMPARE(axis.ticks.size(), ticks.size());
    // QCOMPARE allows doubles only a relative error, which is no allowance at all beside zero.
    // Adding 1 lets a zero tick that carries a tiny rounding error still match.
    for (std::size_t i = 0; i < ticks.size(); ++i) QCOMPARE(axis.ticks[i] + 1, ticks[i] + 1);
    QCOMPARE(axis.lo, axis.ticks.front());
    QCOMPARE(axis.hi, axis.ticks.back());
    QVERIFY(axis.lo <= lo && axis.hi >= hi);
  }

  void tickLabelsReadCompactly_data() {
    QTest::addColumn<bool>("log");
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<int>("maxTicks");
    QTest::addColumn<Labels>("labels");
    QTest::newRow("tenths") << false << 0.0 << 1.0 << 5 << Labels{"0", "0.2", "0.4", "0.6", "0.8", "1.0"};
    QTest::newRow("hundredths") << false << 0.0 << 0.15 << 3 << Labels{"0", "0.05", "0.10", "0.15"};
    QTest::newRow("below ten thousand") << false << 0.0 << 6000.0 << 3 << Labels{"0", "2000", "4000", "6000"};
    QTest::newRow("thousands") << false << 0.0 << 40000.0 << 4 << Labels{"0", "10k", "20k", "30k", "40k"};
    // Labels of one linear axis share their unit and decimals: because this one reaches 10000,
    // 9000 reads 9.0k rather than 9000. Only zero stays a bare 0, as in the rows above.
    QTest::newRow("half thousands") << false << 9000.0 << 10000.0 << 2 << Labels{"9.0k", "9.5k", "10.0k"};
    QTest::newRow("millions") << false << 0.0 << 2e6 << 4 << Labels{"0", "0.5M", "1.0M", "1.5M", "2.0M"};
    QTest::newRow("negative") << false << -20.0 << 10.0 << 3 << Labels{"-20", "-10", "0", "10"};
    // On a log axis each label takes its own unit, so 1000 stays whole beside 10k. maxTicks is 0
    // because logAxis takes no such argument.
    QTest::newRow("decades") << true << 1.0 << 1e6 << 0 << Labels{"1", "10", "100", "1000", "10k", "100k", "1M"};
  }
  void tickLabelsReadCompactly() {
    QFETCH(bool, log);
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(int, maxTicks);
    QFETCH(Labels, labels);
    QCOMPARE(tickLabels(log ? logAxis(lo, hi) : linearAxis(lo, hi, maxTicks, 0)), labels);
  }

  void logAxesSpanWholeDecades() {
    const Axis axis = logAxis(1, 10000);
    QCOMPARE(axis.lo, 1.0);
    QCOMPARE(axis.hi, 10000.0);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    QCOMPARE(axis.ticks, (Values{1, 10, 100, 1000, 10000}));
    // Each of the four decades has eight minor ticks, at 2 to 9 times its start.
    QCOMPARE(axis.minorTicks.size(), std::size_t{4 * 8});
    QCOMPARE(axis.minorTicks.front(), 2.0);
    QCOMPARE(axis.minorTicks.back(), 9000.0);

    // Places go by the logarithm: 100 is two of the four decades along, hence 0.5.
    QCOMPARE(axisFraction(axis, 100), 0.5);
    QCOMPARE(axisFraction(axis, 1000), 0.75);
    // Zero and negative values have no logarithm, so they are put at the left end instead of
    // yielding NaN or infinity.
    QCOMPARE(axisFraction(axis, 0), 0.0);
    QCOMPARE(axisFraction(axis, -5), 0.0);
    for (double value : {1.0, 3.0, 47.0, 1999.0}) QCOMPARE(axisValue(axis, axisFraction(axis, value)), value);

    // Equal ends, or a range wholly below 1, still open to the full decade 1 to 10.
    const Axis single = logAxis(1, 1);
    QCOMPARE(single.lo, 1.0);
    QCOMPARE(single.hi, 10.0);
    const Axis belowOne = logAxis(0, 0.5);
    QCOMPARE(belowOne.lo, 1.0);
    QCOMPARE(belowOne.hi, 10.0);
    const Axis exactDecades = logAxis(10, 1000);
    QCOMPARE(exactDecades.ticks, (Values{10, 100, 1000}));
    // The low end drops to a whole decade, but the high end stops at the next 1, 2 or 5 times a
    // power of ten: 2000 stays, 2001 goes to 5000 and 5001 to 10000. The last major tick can
    // therefore lie short of the axis's end, unlike on a linear axis.
    const Axis partDecade = logAxis(3, 2000);
    QCOMPARE(partDecade.lo, 1.0);
    QCOMPARE(partDecade.hi, 2000.0);
    QCOMPARE(partDecade.ticks, (Values{1, 10, 100, 1000}));
    QCOMPARE(partDecade.minorTicks.back(), 900.0);
    QCOMPARE(logAxis(1, 2001).hi, 5000.0);
    QCOMPARE(logAxis(1, 5001).hi, 10000.0);

    const Axis linear = linearAxis(0, 2000, 4, 1);
    QCOMPARE(axisFraction(linear, 500), 0.25);
    QCOMPARE(axisValue(linear, 0.75), 1500.0);
  }

  void seriesTakesOnlyGrowingFiniteX() {
    ChartSeries series;
    QVERIFY(series.append(1, 5));
    // An equal x is accepted, so x never falls but may repeat.
    QVERIFY(series.append(1, -2));
    QVERIFY(series.append(3, 9));
    QVERIFY(!series.append(2, 0));
    QVERIFY(!series.append(std::nan(""), 0));
    QVERIFY(!series.append(4, INFINITY));
    // The three refused points must leave no trace in the size or the extremes.
    QCOMPARE(series.size(), std::size_t{3});
    QCOMPARE(series.minX(), 1.0);
    QCOMPARE(series.maxX(), 3.0);
    QCOMPARE(series.minY(), -2.0);
    QCOMPARE(series.maxY(), 9.0);
    series.clear();
    QVERIFY(series.empty());
    // An x of 0 is below the earlier last x of 3, so it is accepted only if clear also forgets
    // that limit; the extremes must start afresh too.
    QVERIFY(series.append(0, 7));
    QCOMPARE(series.minY(), 7.0);
    QCOMPARE(series.maxY(), 7.0);
  }

  // The axis 0..1024 in 128 columns puts column c over x in [8c, 8c + 8), all
  // exact in binary, so the columns can be recomputed here independently.
  void decimationKeepsEveryColumnsExtremes() {
    ChartSeries series;
    for (int i = 0; i <= 4096; ++i) {
      // The remainder scatters y over -500 to 508. The two spikes fall inside columns 38 and 93 (x
      // 308.5 and 750.25), as neither first nor last point there, so only a span's low and high
      // can carry them.
      const double y = ((i * 7919) % 1009) - 500.0 + (i == 1234 ? 9000 : 0) - (i == 3001 ? 9000 : 0);
      series.append(i * 0.25, y);
    }
    // The ends are set by hand because linearAxis would move them to round ticks and spoil the
    // columns' exact width of 8.
    Axis axis;
    axis.lo = 0;
    axis.hi = 1024;
    const std::vector<ColumnSpan> spans = decimate(series, axis, 128);
    QCOMPARE(spans.size(), std::size_t{128});
    for (const ColumnSpan& span : spans) {
      std::vector<double> ys;
      // The last point, x = 1024, works out to column 128, one past the end, and belongs to column
      // 127.
      for (std::size_t i = 0; i < series.size(); ++i)
        if (std::min(127, static_cast<int>(series.x(i) / 8)) == span.column) ys.push_back(series.y(i));
      QVERIFY(!ys.empty());
      QCOMPARE(span.first, ys.front());
      QCOMPARE(span.last, ys.back());
      QCOMPARE(span.low, *std::min_element(ys.begin(), ys.end()));
      QCOMPARE(span.high, *std::max_element(ys.begin(), ys.end()));
    }
    QCOMPARE(std::max_element(spans.begin(), spans.end(), [](auto& a, auto& b) { return a.high < b.high; })->high,
             series.maxY());
    QCOMPARE(std::min_element(spans.begin(), spans.end(), [](auto& a, auto& b) { return a.low < b.low; })->low,
             series.minY());
  }

  void decimationLeavesSparsePointsAlone() {
    ChartSeries series;
    for (double x : {1.0, 10.0, 100.0, 1000.0}) series.append(x, x * 2);
    const Axis axis = logAxis(1, 1000);
    const std::vector<ColumnSpan> spans = decimate(series, axis, 299);
    QCOMPARE(spans.size(), std::size_t{4});
    // The points lie at 0, 1/3, 2/3 and 1 of the axis; times 299 that is 0, 99.67, 199.33 and 299,
    // cut down to whole columns, with the last held to 298. Columns without points give no span.
    const int columns[] = {0, 99, 199, 298};
    for (std::size_t i = 0; i < spans.size(); ++i) {
      QCOMPARE(spans[i].column, columns[i]);
      QCOMPARE(spans[i].first, series.y(i));
      QCOMPARE(spans[i].low, spans[i].high);
    }
    QVERIFY(decimate(series, axis, 0).empty());
    QVERIFY(decimate(ChartSeries(), axis, 300).empty());
  }

  // A series of many points keeps a small summary in memory, yet every
  // point reads back exactly and every extreme reaches the drawing.
  void aLongSeriesKeepsASmallSummaryAndEveryPoint() {
    ChartSeries series;
    const int count = 300000;
    for (int i = 1; i <= count; ++i) {
      // The ordinary values run from 0 to 96, so the two spikes alone set the extremes: 5073 at x
      // = 123457 and -4925 at x = 299999.
      const double y = (i % 97) + (i == 123457 ? 5000 : 0) - (i == 299999 ? 5000 : 0);
      QVERIFY(series.append(i, y));
    }
    QCOMPARE(series.size(), std::size_t(count));
    QVERIFY2(series.spans().size() < 10000, "the summary grows with the points");
    // x starts at 1 and indices at 0, so the point with x = 123457 has index 123456.
    QCOMPARE(series.x(123456), 123457.0);
    QCOMPARE(series.y(123456), 5000.0 + 123457 % 97);
    // Either side of a group's end, and the last point, still waiting for its group.
    for (std::size_t i : {ChartSeries::kGroupPoints - 1, ChartSeries::kGroupPoints, std::size_t(count - 1)}) {
      QCOMPARE(series.x(i), double(i + 1));
      QCOMPARE(series.y(i), double((i + 1) % 97));
    }
    QCOMPARE(series.maxY(), 5000.0 + 123457 % 97);
    QCOMPARE(series.minY(), -5000.0 + 299999 % 97);
    // Both axes are tried because they group differently: the log axis gives early points wide
    // room and packs thousands of late ones into a column.
    for (const Axis& axis : {linearAxis(1, count, 10, 1), logAxis(1, count)}) {
      const std::vector<ColumnSpan> spans = decimate(series, axis, 700);
      QCOMPARE(std::max_element(spans.begin(), spans.end(), [](auto& a, auto& b) { return a.high < b.high; })->high,
               series.maxY());
      QCOMPARE(std::min_element(spans.begin(), spans.end(), [](auto& a, auto& b) { return a.low < b.low; })->low,
               series.minY());
      QCOMPARE(nearestPoint(series, axis, 200000.3), std::size_t{199999});
    }
    const std::string csv = seriesCsv(series, "x,y", 0);
    QCOMPARE(csv.substr(0, 16), std::string("x,y\n1,1\n2,2\n3,3\n"));
    // One line for the header and one for each point, the last line also ending in a newline.
    QCOMPARE(std::count(csv.begin(), csv.end(), '\n'), count + 1);
  }

  void nearestPointIsNearestOnTheAxisShown() {
    ChartSeries series;
    for (double x : {100.0, 1000.0, 1000.0, 2000.0}) series.append(x, 0);
    const Axis linear = linearAxis(0, 2000, 4, 1);
    const Axis log = logAxis(1, 2000);
    QCOMPARE(nearestPoint(series, linear, 400), std::size_t{0});
    QCOMPARE(nearestPoint(series, log, 400), std::size_t{1});  // log10: 2.6 lies nearer 3 than 2
    QCOMPARE(nearestPoint(series, linear, 1000), std::size_t{1});  // equal x: the first of them
    QCOMPARE(nearestPoint(series, linear, 1400), std::size_t{1});
    QCOMPARE(nearestPoint(series, linear, 1500), std::size_t{1});  // a tie takes the earlier point
    QCOMPARE(nearestPoint(series, linear, 1600), std::size_t{3});
    QCOMPARE(nearestPoint(series, linear, -50), std::size_t{0});
    QCOMPARE(nearestPoint(series, linear, 9999), std::size_t{3});
    // An empty series also answers 0, so a caller must check for points before using the index.
    QCOMPARE(nearestPoint(ChartSeries(), linear, 5), std::size_t{0});
  }

  void valuesFormatWithoutExponentOrMinusZero_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    // Decimals of -1 ask for the shortest text that gives the value, here without an exponent.
    QTest::newRow("presentation") << 1000000.0 << -1 << "1000000";
    QTest::newRow("shortest") << 0.1 << -1 << "0.1";
    QTest::newRow("r2") << (3.0 / 9) * (3.0 / 9) << 3 << "0.111";
    QTest::newRow("r2 one") << 1.0 << 3 << "1.000";
    // The value rounds to zero at three decimals, and the sign must go with the digits.
    QTest::newRow("minus zero") << -0.0001 << 3 << "0.000";
    QTest::newRow("negative") << -12.4 << 0 << "-12";
  }
  void valuesFormatWithoutExponentOrMinusZero() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(formatValue(value, decimals)), text);
  }

  // An analysis chart's y axis holds every value: counts from 0 up, a
  // trace's energies below 0 down, shares on their fixed 0..1.
  void analysisChartsSpanTheirValues_data() {
    QTest::addColumn<Values>("ys");
    QTest::addColumn<bool>("shares");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // A side that values reach gets 5% of room beyond its extreme, 40 * 1.05 = 42, while a side
    // without values ends exactly at 0.
    QTest::newRow("counts") << Values{3, 40} << false << 0.0 << 42.0;
    QTest::newRow("energies") << Values{-1700, -3150, -3150} << false << -3307.5 << 0.0;
    QTest::newRow("both sides") << Values{-20, 10} << false << -21.0 << 10.5;
    // With no height to scale, the axis falls back to 0 to 1.
    QTest::newRow("all zero") << Values{0, 0} << false << 0.0 << 1.0;
    QTest::newRow("shares") << Values{0.5} << true << 0.0 << 1.0;
  }
  void analysisChartsSpanTheirValues() {
    QFETCH(Values, ys);
    QFETCH(bool, shares);
    QFETCH(double, low);
    QFETCH(double, high);
    AnalysisSeries line{QStringLiteral("y"), Qt::blue, {}};
    for (std::size_t x = 0; x < ys.size(); ++x) line.points.emplace_back(static_cast<double>(x), ys[x]);
    // A given range is used as it stands, without the added room; nullopt makes yExtent work from
    // the points.
    const auto range = shares ? std::optional(std::make_pair(0.0, 1.0)) : std::nullopt;
    const auto [yLow, yHigh] = yExtent({line}, range);
    QCOMPARE(yLow, low);
    QCOMPARE(yHigh, high);
  }
};

HAM_QT_TEST(ChartModelTest)

}  // namespace
}  // namespace ham::qt

#include "chart_model_test.moc"
