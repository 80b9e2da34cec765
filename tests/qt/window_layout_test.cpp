/*
 * Builds the window's controls with buildWindowControls on a bare QWidget and compares the result
 * with fixed expectations: parent, place and caption of each listed control, the tab order, and
 * the title, size and font. Controls are reached through the returned WindowControls, whose arrays
 * are used from index 1. The geometry test needs no visible window, while the Tab key and outer
 * size tests show it first. Each test makes a fresh window, so nothing carries over between them.
 */
#include <QFontDatabase>
#include <QTest>
#include <vector>

#include "qt/window/layout.h"
#include "qt_test_support.h"

namespace ham::qt {
namespace {

class WindowLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsStandAtTheirPlaces() {
    QWidget window;
    const WindowControls c = buildWindowControls(window, nullptr);
    struct Row {
      QWidget* control;
      const char* caption;
      QRect place;
    };
    // The check box numbers do not follow the captions: number 11 is B8, and 12 to 16 are B3 to
    // B7. The places follow the captions, so B8 stands at y 224, below B7 at y 200.
    const std::vector<Row> table = {
        {c.label[1], "A data", {40, 32, 32, 13}},
        {c.label[2], "B Data", {136, 32, 32, 13}},
        {c.label[3], "Current Idx", {248, 40, 56, 13}},
        {c.label[4], "R2 Correlation", {248, 104, 69, 13}},
        {c.checkBox[1], "A1", {32, 56, 97, 17}},
        {c.checkBox[2], "A2", {32, 80, 97, 17}},
        {c.checkBox[3], "A3", {32, 104, 97, 17}},
        {c.checkBox[4], "A4", {32, 128, 97, 17}},
        {c.checkBox[5], "A5", {32, 152, 97, 17}},
        {c.checkBox[6], "A6", {32, 176, 97, 17}},
        {c.checkBox[7], "A7", {32, 200, 97, 17}},
        {c.checkBox[8], "A8", {32, 224, 97, 17}},
        {c.checkBox[9], "B1", {136, 56, 97, 17}},
        {c.checkBox[10], "B2", {136, 80, 97, 17}},
        {c.checkBox[11], "B8", {136, 224, 97, 17}},
        {c.checkBox[12], "B3", {136, 104, 97, 17}},
        {c.checkBox[13], "B4", {136, 128, 97, 17}},
        {c.checkBox[14], "B5", {136, 152, 97, 17}},
        {c.checkBox[15], "B6", {136, 176, 97, 17}},
        {c.checkBox[16], "B7", {136, 200, 97, 17}},
        {c.edit1, "", {248, 64, 49, 21}},
        {c.edit2, "", {248, 128, 121, 21}},
        {c.button[1], "Add", {256, 168, 75, 25}},
        {c.button[2], "Delete", {352, 168, 75, 25}},
        {c.button[3], "Update", {296, 208, 75, 25}},
        {c.button[4], "Next", {256, 248, 75, 25}},
        {c.button[5], "Previous", {352, 248, 75, 25}},
        {c.button[6], "Solve", {256, 296, 75, 25}},
        {c.button[7], "Predict", {352, 296, 75, 25}},
        {c.button[8], "Exit", {16, 344, 75, 25}},
        {c.memo1, "", {440, 16, 385, 353}},
        {c.button[9], "Reset", {304, 336, 75, 25}},
        {c.progressBar1, "", {24, 280, 217, 17}},
        {c.button[10], "Save Matrix", {144, 304, 75, 25}},
        {c.button[11], "Load Matrix", {144, 344, 75, 25}},
    };
    for (const Row& row : table) {
      QVERIFY(row.control != nullptr);
      QCOMPARE(row.control->parentWidget(), &window);
      if (qobject_cast<QLabel*>(row.control) != nullptr) {
        // A label grows where this font needs more room for its caption.
        QCOMPARE(row.control->pos(), row.place.topLeft());
        QVERIFY(row.control->width() >= row.place.width());
        QVERIFY(row.control->height() >= row.place.height());
        // Holds only if neither side is smaller than the size hint, so the caption is not cut off.
        QCOMPARE(row.control->size(), row.control->size().expandedTo(row.control->sizeHint()));
      } else {
        QCOMPARE(row.control->geometry(), row.place);
      }
      // Stays empty for the memo and the progress bar, which match none of the three casts; their
      // rows therefore have "" as caption.
      QString caption;
      if (auto* label = qobject_cast<QLabel*>(row.control)) caption = label->text();
      if (auto* button = qobject_cast<QAbstractButton*>(row.control)) caption = button->text();
      if (auto* edit = qobject_cast<QLineEdit*>(row.control)) caption = edit->text();
      QCOMPARE(caption, QString::fromLatin1(row.caption));
    }
    QCOMPARE(c.progressBar1->minimum(), 0);
    QCOMPARE(c.progressBar1->maximum(), 100);
    QCOMPARE(c.progressBar1->value(), 0);
    QCOMPARE(c.memo1->store().size(), std::size_t{0});
  }

  void tabOrderFollowsTheTable() {
    QWidget window;
    const WindowControls c = buildWindowControls(window, nullptr);
    // The order goes by control number and not by position, so B8 (check box 11) comes before B3
    // (check box 12).
    std::vector<QWidget*> expected;
    for (int n = 1; n <= 16; ++n) expected.push_back(c.checkBox[n]);
    expected.insert(expected.end(), {c.edit1, c.edit2});
    for (int n = 1; n <= 8; ++n) expected.push_back(c.button[n]);
    expected.insert(expected.end(), {c.memo1, c.button[9], c.progressBar1, c.button[10], c.button[11]});

    std::vector<QWidget*> chain;
    QWidget* widget = c.checkBox[1];
    // The focus chain is a ring that can also hold widgets outside the table, so those are
    // skipped. The walk ends back at the first check box; the size limit stops it one entry past
    // the expected length if it keeps meeting listed controls without getting back there, and the
    // comparison then fails.
    do {
      if (std::find(expected.begin(), expected.end(), widget) != expected.end()) chain.push_back(widget);
      widget = widget->nextInFocusChain();
    } while (widget != c.checkBox[1] && chain.size() <= expected.size());
    QVERIFY(chain == expected);

    // Tab walks the focusable controls in that order (the progress bar takes
    // no focus).
    window.show();
    // Without an active window QApplication::focusWidget() can be null, and the key clicks below
    // would have no target.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    c.checkBox[1]->setFocus();
    for (QWidget* next : expected) {
      // The first check box already has the focus, so no key press leads to it here.
      if (next == c.checkBox[1] || next == c.progressBar1) continue;
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
  }

  void windowHasItsTitleSizeAndFont() {
    QWidget window;
    buildWindowControls(window, nullptr);
    window.show();
    // Called after show, as the size checked below includes the window frame, which the window
    // system adds to a shown window.
    fitOuterSize(window);
    QCOMPARE(window.windowTitle(), QStringLiteral("HAM Pattern Associator"));
    QCOMPARE(window.frameGeometry(), QRect(0, 0, 850, 419));
    QCOMPARE(window.font().pointSize(), 8);
    // Where Tahoma is not installed the family is left unchecked, as the font system may
    // substitute another.
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma"))) {
      QCOMPARE(window.font().family(), QStringLiteral("Tahoma"));
    }
    // The starting size is not a fixed one: the window must accept a larger size unchanged.
    window.resize(1000, 600);
    QCOMPARE(window.size(), QSize(1000, 600));
  }
};

HAM_QT_TEST(WindowLayoutTest)

}  // namespace
}  // namespace ham::qt

#include "window_layout_test.moc"
