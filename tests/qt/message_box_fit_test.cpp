// Every question and error box the program shows holds its whole text: the
// text's layout, at the width its label was given, fits inside the label,
// and the label inside the box.
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTextLayout>

#include "fake_dialogs.h"
#include "qt/desktop/assembly.h"
#include "qt/pairs/file_dialogs.h"
#include "qt/setup/dialog.h"
#include "qt/window/dialogs.h"
#include "qt/window/layout.h"
#include "qt/window/process_end.h"
#include "qt_test_support.h"

namespace ham::qt {
namespace {

// A working folder's path as long as a user's may be.
const QString kFolder = QStringLiteral("/home/someone/Documents/pattern-memories/letters-with-a-long-name");

// Why box does not show its whole text, or "" when it does. The text is laid
// out as the label lays it out: on one line each unless the label wraps
// words.
QString whyTextIsCut(const QMessageBox& box) {
  const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (label == nullptr) return QStringLiteral("no text label");
  const QRect inBox(label->mapTo(&box, QPoint(0, 0)), label->size());
  if (!box.rect().contains(inBox)) {
    return QStringLiteral("the label (%1 wide at %2) goes past the box (%3 wide)")
        .arg(inBox.width())
        .arg(inBox.left())
        .arg(box.width());
  }
  const QRect room = label->contentsRect();
  qreal height = 0;
  for (const QString& paragraph : label->text().split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, label->font());
    QTextOption option;
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(room.width());
      if (line.naturalTextWidth() > room.width()) {
        return QStringLiteral("\"%1\" is %2 pixels wide in a label of %3")
            .arg(paragraph.mid(line.textStart(), line.textLength()))
            .arg(line.naturalTextWidth())
            .arg(room.width());
      }
      height += line.height();
    }
    layout.endLayout();
  }
  if (height > room.height() + 1) {
    return QStringLiteral("the text needs %1 pixels of height, the label has %2").arg(height).arg(room.height());
  }
  return {};
}

// Shows the next modal box to whyTextIsCut, then closes it; fails the test
// when it cuts its text or when no box shows.
class FitCheck {
 public:
  FitCheck() {
    test::onNextModal([this](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      seen_ = box != nullptr;
      if (box != nullptr) problem_ = whyTextIsCut(*box) + QStringLiteral(" | ") + box->text();
    });
  }
  // Empty when the box showed its whole text.
  QString problem() const {
    if (!seen_) return QStringLiteral("no box shown");
    return problem_.startsWith(QStringLiteral(" | ")) ? QString() : problem_;
  }

 private:
  bool seen_ = false;
  QString problem_;
};

class MessageBoxFitTest : public QObject {
  Q_OBJECT

 private:
  test::TestWorkingFolder folder_;

 private slots:
  // The program's name stands in every title, as the desktop program makes
  // it.
  void init() {
    QGuiApplication::setApplicationDisplayName(QString::fromLatin1(kWindowTitle));
    QVERIFY(folder_.enter());
  }
  void cleanup() { folder_.leave(); }

  // The error and message boxes of the commands, and the pairs' questions
  // and warnings, with the longest texts they show.
  void everyBoxShowsItsWholeText_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    const auto row = [](const char* name, const char* kind, const QString& text) {
      QTest::newRow(name) << QString::fromLatin1(kind) << text;
    };
    row("bad value", "error", kFolder + QStringLiteral("/bad-letter.wmat1:2: \"4x\" is not a whole number"));
    row("short line", "error", kFolder + QStringLiteral("/short-line.wmat1:4: the line holds 7 of 8 values"));
    row("classic file drops weights", "error",
        QStringLiteral("A .wmat1 file would drop 130 of the 175 weights of this matrix (A Len 35 x B Len 5). "
                       "Save it as a memory file (.hamm)"));
    row("memory of other lengths", "error",
        kFolder + QStringLiteral("/letters.hamm: the memory is for A Len 35 x B Len 5, but the pairs in use have A 9 "
                                 "and B 9 elements. Make a set of its lengths (New Set or Load Pairs) first"));
    row("classic file into a bitmap memory", "error",
        kFolder + QStringLiteral("/classic.wmat1: a .wmat1 file holds 9 x 8 weights, but the lengths in use are A Len "
                                 "35 x B Len 5. Load the memory file (.hamm) saved for these pairs instead"));
    row("a path longer than the screen", "error",
        kFolder + kFolder + kFolder + kFolder + QStringLiteral("/classic.wmat1: the file ends after 2 of 9 lines"));
    row("short message", "message", QStringLiteral("Oops...Access denied"));
    row("restore", "question",
        QStringLiteral("The pairs of the last session in %1 were kept: 27 pairs.\nRestore them?").arg(kFolder));
    row("disk", "question",
        QStringLiteral("This run may write up to 138.1 GB of results and log, but only 52.3 GB are free on the "
                       "working folder's disk. This run may write up to 138.1 GB of results and log, but only "
                       "1.9 GB are free on the temporary folder's disk. Run anyway?"));
    row("autosave", "warning",
        QStringLiteral("The pairs cannot be kept in the autosave:\n%1/autosave.pairs: No space left on device")
            .arg(kFolder));
  }
  void everyBoxShowsItsWholeText() {
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QWidget parent;
    parent.setWindowTitle(QStringLiteral("HAM Pattern Associator"));
    QtDialogs dialogs(&parent, "HAM Pattern Associator");
    QtPairsDialogs pairsDialogs(&parent);
    FitCheck check;
    if (kind == QStringLiteral("error")) dialogs.errorReport("", text.toStdString());
    if (kind == QStringLiteral("message")) dialogs.messageBox(text.toStdString());
    if (kind == QStringLiteral("question")) pairsDialogs.ask(text);
    if (kind == QStringLiteral("warning")) pairsDialogs.warn(text);
    QVERIFY2(check.problem().isEmpty(), qPrintable(check.problem()));
  }

  // The question at start in a folder without a setup file names the
  // folder; the engine's stop shows its reason.
  void theSetupQuestionAndTheStopShowTheirWholeText() {
    test::SingleCopy processes;
    ham::test::FakeDialogs dialogs;
    const std::unique_ptr<AppWindow> window =
        assembleDesktopWindow(processes, folder_.filePath(QStringLiteral("autosave.pairs")), {nullptr, nullptr, &dialogs})
            .window;
    window->show();
    FitCheck setup;
    offerSetupFile(*window);
    QVERIFY2(setup.problem().isEmpty(), qPrintable(setup.problem()));

    installProcessEnd();
    FitCheck stop;
    ham::setProcessEndHook([](int code) { throw ham::ProcessEnded{code}; });
    ham::resultsFile.assign(ham::kResultsFileName);
    ham::resultsFile.rewrite();
    try {
      ham::stopProgram(ham::Channels::Log, {kFolder.toStdString() + "/morv100gSetup.dat: File morv100gSetup.dat not "
                                                                     "available, and a reason long enough to wrap",
                                            "Terminating program"});
    } catch (const ham::ProcessEnded&) {
    }
    ham::setStopNoticeHook({});
    QVERIFY2(stop.problem().isEmpty(), qPrintable(stop.problem()));
  }
};

HAM_QT_TEST(MessageBoxFitTest)

}  // namespace
}  // namespace ham::qt

#include "message_box_fit_test.moc"
