// Keeping a trained memory from the window: Save Matrix and Load Matrix say
// in the status line what they saved and loaded, and after a load in a fresh
// session the heat map names the lengths of its matrix and the Training
// panel says how that memory was trained.
#include <QStatusBar>
#include <QTest>
#include <memory>

#include "fake_dialogs.h"
#include "qt/desktop/assembly.h"
#include "qt_test_support.h"
#include "ui/pairs/pattern_set_file.h"

namespace ham::qt {
namespace {

constexpr const char* kLettersSentence =
    "A Len 35 x B Len 5, trained on 26 pairs in 45 presentations, converged, option 1";

// The heat map's title as read, its no-break spaces as plain ones.
QString titleOf(TrainingPanel& panel) { return QString(panel.heatMap().title()).replace(QChar::Nbsp, u' '); }

class KeepMemoryTest : public QObject {
  Q_OBJECT

 private:
  test::TestWorkingFolder folder_;
  test::SingleCopy processes_;
  ham::test::FakeDialogs boxes_;
  test::AnswerDialog files_;
  PatternSet letters_;

  // A new session of the program: the engine and the pairs as at start,
  // then the whole window.
  DesktopWindow newSession() {
    test::TestWorkingFolder::resetState();
    return assembleDesktopWindow(processes_, folder_.filePath(QStringLiteral("autosave.pairs")),
                                 {&files_, &files_, &boxes_});
  }

  // Presses button n of window with its file dialog answered by path.
  void click(AppWindow& window, int n, const std::string& path) {
    files_.answer = path;
    window.form().controls().button[static_cast<std::size_t>(n)]->click();
  }

 private slots:
  void init() {
    QVERIFY(folder_.enter());
    QFile::remove(QStringLiteral("morv100gSetup.dat"));
    QVERIFY(QFile::copy(QStringLiteral(HAM_SOURCE_DIR "/examples/letters/morv100gSetup.dat"),
                        QStringLiteral("morv100gSetup.dat")));
    QCOMPARE(readPatternSetFile(HAM_SOURCE_DIR "/examples/letters/letters.pairs", letters_).message(), std::string());
  }
  void cleanup() {
    boxes_.shown.clear();
    folder_.leave();
  }

  // The letters trained and saved as a memory file; in a new session, Load
  // Pairs and Load Matrix bring back a memory that Predict B uses at once,
  // until a run's summary takes the place of the memory's.
  void aMemoryComesBackInANewSession() {
    {
      const DesktopWindow first = newSession();
      first.window->form().model().installSet("Load Pairs", letters_);
      first.window->form().controls().button[6]->click();  // Solve
      QCOMPARE(titleOf(*first.window->findChild<TrainingPanel*>()),
               QStringLiteral("Weight matrix, A Len 35 x B Len 5"));
      click(*first.window, 10, "l.hamm");
      QCOMPARE(first.window->statusBar()->currentMessage(),
               QStringLiteral("Saved the memory to l.hamm: %1").arg(QLatin1String(kLettersSentence)));
    }

    const DesktopWindow second = newSession();
    TrainingPanel& panel = *second.window->findChild<TrainingPanel*>();
    QCOMPARE(titleOf(panel), QStringLiteral("Weight matrix"));
    QCOMPARE(panel.heatMap().rows(), 0);
    second.window->form().model().installSet("Load Pairs", letters_);
    click(*second.window, 11, "l.hamm");
    QCOMPARE(boxes_.shown, std::string());
    QCOMPARE(second.window->statusBar()->currentMessage(),
             QStringLiteral("Loaded the memory l.hamm: %1").arg(QLatin1String(kLettersSentence)));
    QCOMPARE(titleOf(panel), QStringLiteral("Weight matrix, A Len 35 x B Len 5"));
    QCOMPARE(panel.heatMap().rows(), 35);
    QCOMPARE(panel.summary().text(), QStringLiteral("Loaded \u00b7 45 presentations \u00b7 converged \u00b7 R2 1.000"));

    second.pairs->table().selectRow(17);  // R
    second.bitmaps->predict();
    QCOMPARE(second.bitmaps->bGrid().pattern(), letters_.pairs[17].b);

    second.window->form().controls().button[6]->click();  // Solve trains on from the memory
    QVERIFY(panel.summary().text().startsWith(QStringLiteral("Presentation ")));
  }

  // A classic matrix file says what was saved and loaded; a load shows the
  // lengths it went to, with no run on record; a cancelled one says nothing.
  void aClassicFileSaysWhatItSavedAndLoaded() {
    const DesktopWindow shown = newSession();
    click(*shown.window, 10, "m.wmat1");
    QCOMPARE(shown.window->statusBar()->currentMessage(), QStringLiteral("Saved the matrix to m.wmat1"));
    click(*shown.window, 11, "m.wmat1");
    QCOMPARE(shown.window->statusBar()->currentMessage(),
             QStringLiteral("Loaded the matrix m.wmat1 into A Len 35 x B Len 5 (the lengths and option of "
                            "morv100gSetup.dat), option 1"));
    TrainingPanel& panel = *shown.window->findChild<TrainingPanel*>();
    QCOMPARE(titleOf(panel), QStringLiteral("Weight matrix, A Len 35 x B Len 5"));
    QCOMPARE(panel.summary().text(), QStringLiteral("Loaded \u00b7 no training run on record"));
    shown.window->statusBar()->clearMessage();
    files_.answer.reset();
    shown.window->form().controls().button[11]->click();
    QCOMPARE(shown.window->statusBar()->currentMessage(), QString());
  }
};

HAM_QT_TEST(KeepMemoryTest)

}  // namespace
}  // namespace ham::qt

#include "keep_memory_test.moc"
