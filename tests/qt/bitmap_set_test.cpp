// A bitmap set as the window's one active set: browsing it from the pair
// table, the main form's buttons and the keys; editing it in the Bitmap
// panel; undo and redo from the Edit menu.
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include "fake_dialogs.h"

#include "qt/desktop/assembly.h"
#include "qt/training/panel.h"
#include "qt_test_support.h"
#include "ui/pairs/pattern_set.h"
#include "ui/pairs/pattern_set_file.h"

Q_DECLARE_METATYPE(ham::PatternSet)

namespace ham::qt {
namespace {

// Five 3 x 2 patterns with 2-element codes.
PatternSet fivePairs() {
  PatternSet set{{6, {3, 2}}, {2, {}}, {}};
  for (const char* line : {"100/000 01", "010/000 10", "001/000 11", "000/100 00", "000/010 01"}) {
    const std::string text(line);
    PatternPair pair;
    const Status read = parsePairWords(set, text.substr(0, 7), text.substr(8), pair);
    if (!read.ok()) qFatal("%s", read.message().c_str());
    set.pairs.push_back(pair);
  }
  return set;
}

// Answers Yes, picks the sides in newA and newB for New Set, cancels every
// file choice, and records questions and warnings.
class ScriptedDialogs : public PairsDialogs {
 public:
  QString choosePath(Choice) override { return {}; }
  bool ask(const QString& question) override {
    questions << question;
    return true;
  }
  void warn(const QString& text) override { warnings << text; }
  bool chooseNewSet(PatternShape& a, PatternShape& b) override {
    a = newA;
    b = newB;
    return true;
  }
  PatternShape newA;
  PatternShape newB;
  QStringList questions;
  QStringList warnings;
};

struct Desktop {
  explicit Desktop(const QString& autosavePath)
      : desktop(assembleDesktopWindow(processes, autosavePath, {nullptr, nullptr, &boxes}, &dialogs)) {}

  AppWindow& window() { return *desktop.window; }
  PairTableView& table() { return desktop.pairs->table(); }
  BitmapPanel& panel() { return *desktop.bitmaps; }
  const WindowControls& controls() { return window().form().controls(); }
  QString currentIdx() { return controls().edit1->text(); }
  // The selected row of the pair table, -1 for none.
  int selectedRow() {
    const QModelIndexList rows = table().selectionModel()->selectedRows();
    return rows.size() == 1 ? rows.front().row() : -1;
  }
  // Current Idx, the highlight and the Bitmap panel all show pair k.
  void expectCurrent(int k) {
    QCOMPARE(currentIdx(), QString::asprintf("%5d", k));
    QCOMPARE(selectedRow(), k - 1);
    QCOMPARE(panel().caption().text(), QStringLiteral("Pair %1 of %2").arg(k).arg(bitmapSet->pairs.size()));
    QCOMPARE(panel().aGrid().pattern(), bitmapSet->pairs[static_cast<std::size_t>(k - 1)].a);
  }
  QAction* editAction(const QString& text) {
    for (QAction* action : window().editMenu()->actions()) {
      if (action->text().startsWith(text)) return action;
    }
    return nullptr;
  }

  test::SingleCopy processes;
  ham::test::FakeDialogs boxes;
  ScriptedDialogs dialogs;
  DesktopWindow desktop;
};

class BitmapSetTest : public QObject {
  Q_OBJECT

 private:
  // Lets every pending layout request run, as many rounds as the docks and
  // their panels take to pass a size on, however slow the build.
  static void settleLayouts() {
    for (int round = 0; round < 20; ++round) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      QCoreApplication::processEvents();
    }
  }

  test::TestWorkingFolder folder_;
  QString autosave_;

 private slots:
  void init() {
    QVERIFY(folder_.enter());
    autosave_ = folder_.filePath(QStringLiteral("autosave.pairs"));
  }
  void cleanup() { folder_.leave(); }

  // Next, Previous, the arrow keys and row clicks move through the bitmap
  // set; Current Idx, the highlight and the Bitmap panel agree at every step,
  // and the classic table and its boxes never change.
  void walkingTheSetKeepsEverythingTogether() {
    Desktop d(autosave_);
    d.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&d.window()));
    const WindowControls& c = d.controls();
    for (int box : {1, 9}) c.checkBox[box]->setChecked(true);
    for (int k = 0; k < 8; ++k) QTest::mouseClick(c.button[1], Qt::LeftButton);  // eight classic rows
    QTest::mouseClick(c.button[5], Qt::LeftButton);
    const PatternTable classic = patternTable;
    c.progressBar1->setValue(c.progressBar1->maximum());  // as after a run
    d.window().form().model().installSet("Load Pairs", fivePairs());
    d.expectCurrent(1);
    QCOMPARE(c.progressBar1->value(), c.progressBar1->minimum());
    for (int box = 1; box <= 16; ++box) QVERIFY(!c.checkBox[box]->isEnabled() && !c.checkBox[box]->isChecked());
    for (int n : {1, 3, 7}) QVERIFY(!c.button[n]->isEnabled());
    QVERIFY(c.button[1]->toolTip().contains(QStringLiteral("Bitmap panel")));

    QTest::mouseClick(c.button[4], Qt::LeftButton);  // Next
    d.expectCurrent(2);
    QTest::mouseClick(c.button[4], Qt::LeftButton);
    QTest::mouseClick(c.button[4], Qt::LeftButton);
    d.expectCurrent(4);
    QTest::keyClick(&d.table(), Qt::Key_Down);
    d.expectCurrent(5);
    QTest::mouseClick(c.button[4], Qt::LeftButton);  // past the last pair: stays
    d.expectCurrent(5);
    QTest::mouseClick(c.button[5], Qt::LeftButton);  // Previous
    d.expectCurrent(4);
    QTest::keyClick(&d.table(), Qt::Key_Up);
    d.expectCurrent(3);
    QTest::keyClick(&d.table(), Qt::Key_Down);
    d.expectCurrent(4);
    PairTableView& view = d.table();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(view.pairModel().index(1, 0)).center());
    d.expectCurrent(2);
    QTest::mouseClick(c.button[1], Qt::LeftButton);  // disabled Add: nothing
    QTest::mouseClick(c.button[7], Qt::LeftButton);
    QCOMPARE(bitmapSet->pairs.size(), std::size_t{5});
    QCOMPARE(patternTable, classic);
    for (int box = 1; box <= 16; ++box) QVERIFY(!c.checkBox[box]->isChecked());

    d.window().form().model().installSet("Load Pairs", PatternSet{});  // the classic table again
    for (int box = 1; box <= 16; ++box) {
      QVERIFY(c.checkBox[box]->isEnabled());
      QCOMPARE(c.checkBox[box]->isChecked(), box == 1 || box == 9);
    }
    QVERIFY(!c.button[1]->toolTip().contains(QStringLiteral("Bitmap panel")));
  }

  // The Bitmap panel's Add, Update and Delete change the set at once (table,
  // autosave); Edit > Undo and Redo take each back and make it again, Reset
  // says in the status line how to bring the pairs back.
  void thePanelEditsTheSetAndUndoTakesItBack() {
    Desktop d(autosave_);
    d.window().show();
    d.window().form().model().installSet("New Set", PatternSet{{6, {3, 2}}, {2, {}}, {}});
    QCOMPARE(d.panel().caption().text(), QStringLiteral("The bitmap set has no pairs: draw one and Add it"));
    BitmapGrid& a = d.panel().aGrid();
    QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(a.width() / 6, a.height() / 4));  // cell 1
    d.panel().addPair();
    QCOMPARE(patternWord(bitmapSet->a, bitmapSet->pairs.at(0).a), std::string("100/000"));
    d.expectCurrent(1);
    QCOMPARE(test::fileText(autosave_), patternSetText(*bitmapSet));
    d.panel().bGrid().setPattern(bitmapSet->b, PatternElements{0, 1, 1});
    d.panel().addPair();
    d.panel().updatePair();  // unchanged: nothing to undo
    a.setPattern(bitmapSet->a, {});
    d.panel().updatePair();
    QCOMPARE(test::fileText(autosave_), patternSetText(*bitmapSet));
    const std::string edited = patternSetText(*bitmapSet);
    d.panel().deletePair();
    QTest::mouseClick(d.controls().button[9], Qt::LeftButton);  // Reset
    QCOMPARE(bitmapSet->pairs.size(), std::size_t{0});
    QVERIFY(d.window().statusBar()->currentMessage().contains(QStringLiteral("Undo")));
    QCOMPARE(d.boxes.shown, std::string());

    QAction* undo = d.editAction(QStringLiteral("&Undo"));
    QAction* redo = d.editAction(QStringLiteral("&Redo"));
    QVERIFY(undo != nullptr && redo != nullptr);
    QCOMPARE(undo->shortcut(), QKeySequence(QKeySequence::Undo));
    QCOMPARE(redo->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    undo->trigger();  // Reset
    undo->trigger();  // Delete
    QCOMPARE(patternSetText(*bitmapSet), edited);
    QCOMPARE(test::fileText(autosave_), edited);
    d.expectCurrent(2);
    undo->trigger();  // Update
    undo->trigger();  // the second Add
    undo->trigger();  // the first Add
    QCOMPARE(bitmapSet->pairs.size(), std::size_t{0});
    undo->trigger();  // New Set: the classic table
    QVERIFY(!bitmapSet);
    QVERIFY(!undo->isEnabled());
    for (int k = 0; k < 6; ++k) redo->trigger();
    QCOMPARE(bitmapSet->pairs.size(), std::size_t{0});
    QVERIFY(!redo->isEnabled());
    QCOMPARE(test::fileText(autosave_), patternSetText(*bitmapSet));
  }

  // File > New Set... makes an empty set of the chosen shapes, offers to
  // write its lengths into the setup file (the other values kept) and warns
  // of a B side longer than the A side.
  void newSetOffersItsLengthsToTheSetupFile() {
    QFile setup(QStringLiteral("morv100gSetup.dat"));
    QVERIFY(setup.open(QIODevice::WriteOnly | QIODevice::Truncate));
    setup.write("2\r\n100\r\n9\r\n9\r\n0\r\n0.5\r\n0.5\r\n2\r\n10\r\n");
    setup.close();
    Desktop d(autosave_);
    d.dialogs.newA = {6, {}};
    d.dialogs.newB = {14, {7, 2}};
    for (QAction* action : d.window().fileMenu()->actions()) {
      if (action->text() == QStringLiteral("&New Set...")) action->trigger();
    }
    QVERIFY(bitmapSet);
    QCOMPARE(*bitmapSet, (PatternSet{{6, {}}, {14, {7, 2}}, {}}));
    QCOMPARE(d.dialogs.questions.size(), 1);
    QVERIFY(d.dialogs.questions.front().contains(QStringLiteral("B Len 14 is greater than A Len 6")));
    QCOMPARE(test::fileText(QStringLiteral("morv100gSetup.dat")),
             std::string("2\r\n100\r\n6\r\n14\r\n0\r\n0.5\r\n0.5\r\n2\r\n10\r\n"));
    QCOMPARE(d.dialogs.warnings, QStringList());
  }

  // With the Pairs, Bitmap and Training panels shown the window can be made
  // 1280 x 720, before and after a run of the letters set.
  void theWholeWindowFitsALaptopScreen() {
    QFile::remove(QStringLiteral("morv100gSetup.dat"));
    QVERIFY(QFile::copy(QStringLiteral(HAM_SOURCE_DIR "/examples/letters/morv100gSetup.dat"),
                        QStringLiteral("morv100gSetup.dat")));
    PatternSet letters;
    QCOMPARE(readPatternSetFile(HAM_SOURCE_DIR "/examples/letters/letters.pairs", letters).message(), std::string());
    Desktop d(autosave_);
    d.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&d.window()));
    const QSize laptop(1280, 720);
    d.window().resize(laptop);
    settleLayouts();
    QVERIFY(d.window().width() <= laptop.width() && d.window().height() <= laptop.height());
    d.window().form().model().installSet("Load Pairs", letters);
    QTest::mouseClick(d.controls().button[6], Qt::LeftButton);  // Solve
    QCOMPARE(d.boxes.shown, std::string());
    QVERIFY(!d.window().findChild<TrainingPanel*>()->summary().text().isEmpty());
    settleLayouts();
    d.window().resize(laptop);
    settleLayouts();
    QVERIFY(d.window().width() <= laptop.width() && d.window().height() <= laptop.height());
  }

  // At 1280 x 720 the Bitmap panel's grids have cells of 14 pixels or more
  // for sets of up to 64 cells a side and 16 columns together, sized from
  // the set's shapes as the set becomes active: the first Add changes no
  // grid's size. Wider sets share the width and the window still fits.
  void theGridsAreLegibleAndKeepTheirSize_data() {
    QTest::addColumn<PatternSet>("set");
    QTest::newRow("8x8 and 8x8") << PatternSet{{64, {8, 8}}, {64, {8, 8}}, {}};
    QTest::newRow("letters 5x7 and 5") << PatternSet{{35, {5, 7}}, {5, {}}, {}};
    QTest::newRow("12 and 4x4") << PatternSet{{12, {}}, {16, {4, 4}}, {}};
    QTest::newRow("35 and 5, one row each") << PatternSet{{35, {}}, {5, {}}, {}};
  }
  void theGridsAreLegibleAndKeepTheirSize() {
    QFETCH(PatternSet, set);
    Desktop d(autosave_);
    d.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&d.window()));
    d.window().resize(1280, 720);
    d.window().form().model().installSet("New Set", set);
    settleLayouts();
    const bool legible = d.panel().aGrid().columns() + d.panel().bGrid().columns() <= 16;
    for (const BitmapGrid* grid : {&d.panel().aGrid(), &d.panel().bGrid()}) {
      QVERIFY2(grid->cellSize() >= (legible ? 14 : 3), qPrintable(QString::number(grid->cellSize())));
    }
    QVERIFY(d.window().width() <= 1280 && d.window().height() <= 720);
    const QSize a = d.panel().aGrid().size();
    const QSize b = d.panel().bGrid().size();
    d.panel().addPair();
    QCOMPARE(bitmapSet->pairs.size(), std::size_t{1});
    settleLayouts();
    QCOMPARE(d.panel().aGrid().size(), a);
    QCOMPARE(d.panel().bGrid().size(), b);
  }

  // A tall, narrow panel puts A above B, a wide one puts them side by side,
  // whichever gives the larger cells; both grids have the same cells, which
  // grow with the panel, and stand one small gap apart.
  void theGridsTurnToTheRoomTheyHave() {
    Desktop d(autosave_);
    d.window().show();
    d.window().form().model().installSet("New Set", PatternSet{{35, {5, 7}}, {5, {}}, {}});
    auto* dock = qobject_cast<QDockWidget*>(d.panel().parentWidget());
    QVERIFY(dock != nullptr);
    dock->setFloating(true);
    const BitmapGrid& a = d.panel().aGrid();
    const BitmapGrid& b = d.panel().bGrid();
    dock->resize(260, 700);
    QTRY_VERIFY(b.y() > a.y() + a.height() / 2);
    QVERIFY(b.y() - a.geometry().bottom() < 2 * a.cellSize());
    const int tallCell = a.cellSize();
    dock->resize(900, 320);
    QTRY_VERIFY(b.x() > a.x() + a.width() / 2);
    QVERIFY(b.x() - a.geometry().right() < a.cellSize());
    QVERIFY(a.cellSize() >= 14 && tallCell >= 14);
    dock->resize(1400, 700);
    QTRY_VERIFY(a.cellSize() > tallCell);
    QCOMPARE(b.cellSize(), a.cellSize());
    QCOMPARE(a.size(), QSize(5, 7) * a.cellSize());
  }

  // Made as small as it goes, the panel keeps its grids inside it, above
  // its buttons, with cells of at least 14 pixels for a legible set.
  void theGridsStayInsideASmallPanel_data() {
    QTest::addColumn<PatternSet>("set");
    QTest::newRow("letters 5x7 and 5") << PatternSet{{35, {5, 7}}, {5, {}}, {}};
    QTest::newRow("8x8 and 8x8") << PatternSet{{64, {8, 8}}, {64, {8, 8}}, {}};
    QTest::newRow("35 and 5, one row each") << PatternSet{{35, {}}, {5, {}}, {}};
  }
  void theGridsStayInsideASmallPanel() {
    QFETCH(PatternSet, set);
    Desktop d(autosave_);
    d.window().show();
    d.window().form().model().installSet("New Set", set);
    auto* dock = qobject_cast<QDockWidget*>(d.panel().parentWidget());
    QVERIFY(dock != nullptr);
    dock->setFloating(true);
    dock->resize(1, 1);
    settleLayouts();
    QCOMPARE(dock->size(), dock->minimumSizeHint());
    QToolButton* add = nullptr;
    for (QToolButton* button : d.panel().findChildren<QToolButton*>()) {
      if (button->text() == QStringLiteral("Add")) add = button;
    }
    QVERIFY(add != nullptr);
    for (const BitmapGrid* grid : {&d.panel().aGrid(), &d.panel().bGrid()}) {
      QVERIFY(d.panel().rect().contains(grid->geometry()));
      QVERIFY(grid->geometry().bottom() < add->y());
      QCOMPARE(grid->size(), QSize(grid->columns(), grid->rows()) * grid->cellSize());
    }
    if (d.panel().aGrid().columns() + d.panel().bGrid().columns() <= 16) QVERIFY(d.panel().aGrid().cellSize() >= 14);
  }

  // Recall A from B from the Analysis menu, refused by the matrix (nothing
  // trained, or trained for other lengths than the pairs'), says why in the
  // status line, shows no box and changes no grid.
  void aRefusedRecallChangesNothing_data() {
    QTest::addColumn<int>("aLen");
    QTest::addColumn<int>("bLen");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing trained") << 0 << 0
                                     << "Recall A from B: nothing has been trained yet: Solve first";
    QTest::newRow("other lengths") << 35 << 5
                                   << "Recall A from B: The matrix is for A Len 35 and B Len 5, but the pairs in "
                                      "use have A 6 and B 2 elements. Solve with these pairs, or load a matrix "
                                      "made for them, first";
  }
  void aRefusedRecallChangesNothing() {
    QFETCH(int, aLen);
    QFETCH(int, bLen);
    QFETCH(QString, message);
    Desktop d(autosave_);
    d.window().form().model().installSet("Load Pairs", fivePairs());
    engine.aLen = aLen;
    engine.bLen = bLen;
    for (QAction* action : d.window().analysisMenu()->actions()) {
      if (action->text() == QStringLiteral("Recall A from &B")) action->trigger();
    }
    QCOMPARE(d.window().statusBar()->currentMessage(), message);
    QCOMPARE(d.boxes.shown, std::string());
    d.expectCurrent(1);
  }
};

HAM_QT_TEST(BitmapSetTest)

}  // namespace
}  // namespace ham::qt

#include "bitmap_set_test.moc"
