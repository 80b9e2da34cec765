// Takes the README's screenshots, captured from the screen:
// - the main window with its pair table after a short session (four pairs
//   entered, Solve, a prediction), and, given NOISE.png, that session's noise
//   tolerance window;
// - with "long-run": the window three seconds into a run of fourteen pairs
//   that never converges, charts and heat map live, then stopped.
// - with a pattern-set file: that set loaded and trained, row 18 shown in the
//   Bitmap panel, two of its A pixels flipped and its B predicted;
// - with "guide": the User Guide window of the Help menu;
// - with "tooltip": the window with the tool tip of Solve showing;
// - with "save-memory NAME [SET.pairs]": four classic pairs taught (or the
//   set loaded through the Load Pairs dialog) and trained, then Save Matrix
//   through its dialog, NAME typed without an extension and the list of file
//   types open (the dialog captured), the type offered first kept;
// - with "load-memory FILE [SET.pairs]": as a new program in the same folder,
//   the set loaded through its dialog, Load Matrix FILE through its dialog
//   (the window captured), then a recall: A1 A2 ticked and Predict, or row
//   18 of the set with two A pixels flipped and Predict B (the window
//   captured again, as OUTPUT with "-predicted" before ".png").
// - with "trace SET.pairs K" or "basins SET.pairs R": the set loaded and
//   trained, then the Recall Trace window of pair K unflipped, or the Basins
//   window with R flips beside the pair table with its radius column
//   (recall_scenes.h).
// - with "bounded-run SET.pairs": that set trained to the setup file's MAX
//   Presentations (a set that never converges makes a run that fills the log
//   pane's bound), captured at its end; prints the temporary file's size and
//   the lines left out, and the moment it closes the window (which ends the
//   program).
// - with "session classic|SET.pairs": the four classic
//   pairs entered (or the set loaded), captured as OUTPUT with "-before"
//   before ".png"; then Solve and a prediction (A1 A2, or the set's row 18
//   with two A pixels flipped), captured as OUTPUT with "-after".
// The window stands as the first start lays it out on the screen it has.
// Usage: ham_screenshot OUTPUT.png [NOISE.png | long-run | SET.pairs | guide | tooltip |
//                                   save-memory NAME [SET.pairs] | load-memory FILE [SET.pairs] |
//                                   trace SET.pairs K | basins SET.pairs R | bounded-run SET.pairs |
//                                   session classic|SET.pairs],
// run in a folder holding the setup file, normally under Xvfb through tools/screenshot.sh.
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "capture.h"
#include "qt/analysis/noise_dialog.h"
#include "qt/desktop/assembly.h"
#include "recall_scenes.h"
#include "ui/pairs/pattern_set_file.h"
#include "ui/processes/system_list.h"

namespace {

using ham::screenshot::grab;
using ham::screenshot::grabArea;
using ham::screenshot::settle;

void tick(const ham::qt::WindowControls& c, std::initializer_list<int> boxes, bool checked) {
  for (int n : boxes) c.checkBox[n]->setChecked(checked);
}

// Enters the pairs A1 A2 -> B1, A3 A4 -> B2, A5 A6 -> B3, A7 A8 -> B4
// (CheckBox12 is B3, CheckBox13 is B4) with Add.
void teachFourPairs(const ham::qt::WindowControls& c) {
  const std::initializer_list<int> pairs[] = {{1, 2, 9}, {3, 4, 10}, {5, 6, 12}, {7, 8, 13}};
  for (const auto& pair : pairs) {
    tick(c, pair, true);
    c.button[1]->click();
    tick(c, pair, false);
  }
}

// Fourteen pairs where pair k and pair k + 7 share their A pattern but not
// their B pattern, so no presentation ever recalls them all; Solve, a grab
// after three seconds, then Stop.
int longRun(ham::qt::AppWindow& window, const char* path) {
  const ham::qt::WindowControls& c = window.form().controls();
  for (int k = 0; k < 14; ++k) {
    for (int n = 1; n <= 16; ++n) c.checkBox[n]->setChecked(false);
    const int a = k % 7 + 1;
    for (int bit = 0; bit < 3; ++bit) c.checkBox[1 + bit + (a & 1 ? 0 : 4)]->setChecked((a >> bit) & 1);
    c.checkBox[9 + k % 8]->setChecked(true);
    c.checkBox[9 + (k * 3) % 8]->setChecked(true);
    c.button[1]->click();
  }
  bool written = false;
  QTimer::singleShot(3000, &window, [&] {
    written = grab(window, path);
    window.stopButton().click();
  });
  c.button[6]->click();  // Solve, until the Stop above
  return written ? 0 : 1;
}

// The noise tolerance window over the trained session, K = 4, captured.
int noiseShot(ham::qt::AppWindow& window, const char* output) {
  ham::qt::NoiseDialog noise(&window);
  noise.maxFlips().setValue(4);
  noise.resize(960, 460);
  noise.show();
  noise.run();
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  if (!noise.grab().save(QString::fromLocal8Bit(output))) {
    std::fprintf(stderr, "cannot write %s\n", output);
    return 1;
  }
  return 0;
}

// Shows row 18 of the set (R of the letters) in the Bitmap panel, flips two
// of its A pixels (the first and the 35th) and predicts its B.
void predictFlippedR(ham::qt::PairTableView& table, ham::qt::BitmapPanel& bitmaps) {
  table.selectRow(17);
  ham::PatternElements a = bitmaps.aGrid().pattern();
  a[1] = 1 - a[1];
  a[35] = 1 - a[35];
  bitmaps.aGrid().setPattern(bitmaps.aGrid().shape(), a);
  bitmaps.predict();
}

// Makes the pattern-set file at setPath the window's set and trains it with
// Solve; false (said on stderr) when the file cannot be read.
bool trainSet(ham::qt::AppWindow& window, const char* setPath) {
  ham::PatternSet set;
  if (const ham::Status read = ham::readPatternSetFile(setPath, set); !read.ok()) {
    std::fprintf(stderr, "%s\n", read.message().c_str());
    return false;
  }
  window.form().model().installSet("Load Pairs", set);
  window.form().controls().button[6]->click();  // Solve
  return true;
}

int lettersShot(ham::qt::AppWindow& window, ham::qt::PairTableView& table, ham::qt::BitmapPanel& bitmaps,
                const char* setPath, const char* output) {
  if (!trainSet(window, setPath)) return 1;
  predictFlippedR(table, bitmaps);
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  return grab(window, output) ? 0 : 1;
}

// output with suffix before its ".png".
std::string suffixed(const std::string& output, const char* suffix) {
  const std::string::size_type dot = output.rfind(".png");
  return dot == std::string::npos ? output + suffix : output.substr(0, dot) + suffix + output.substr(dot);
}

// A session before and after its run, captured at the window's size: the
// classic four pairs, or the set at setPath, then Solve and a prediction.
int sessionShots(const ham::qt::DesktopWindow& desktop, const std::string& set, const std::string& output) {
  ham::qt::AppWindow& window = *desktop.window;
  const ham::qt::WindowControls& c = window.form().controls();
  const bool classic = set == "classic";
  if (classic) {
    teachFourPairs(c);
  } else {
    ham::PatternSet pairs;
    if (const ham::Status read = ham::readPatternSetFile(set, pairs); !read.ok()) {
      std::fprintf(stderr, "%s\n", read.message().c_str());
      return 1;
    }
    window.form().model().installSet("Load Pairs", pairs);
  }
  settle();
  if (!grab(window, suffixed(output, "-before").c_str())) return 1;
  c.button[6]->click();  // Solve
  if (classic) {
    tick(c, {1, 2}, true);
    c.button[7]->click();  // Predict
  } else {
    predictFlippedR(desktop.pairs->table(), *desktop.bitmaps);
  }
  settle();
  return grab(window, suffixed(output, "-after").c_str()) ? 0 : 1;
}

// Once the next file dialog is open, types name into it as a user does (the
// list of names the typing brings up put away), hands the dialog to look,
// and confirms it with Return.
void answerNextFileDialog(const QString& name, std::function<void(QFileDialog&)> look = {}) {
  auto* poll = new QTimer;
  poll->setInterval(20);
  QObject::connect(poll, &QTimer::timeout, [poll, name, look = std::move(look)] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    poll->stop();
    poll->deleteLater();
    settle();
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QTest::keyClicks(edit, name);
    if (edit->completer() != nullptr) edit->completer()->popup()->hide();
    settle();
    if (look) look(*dialog);
    QTest::keyClick(edit, Qt::Key_Return);
  });
  poll->start();
}

// Loads the pattern-set file setPath through File > Load Pairs... and its
// dialog.
void loadPairsThroughTheDialog(ham::qt::AppWindow& window, const QString& setPath) {
  answerNextFileDialog(setPath);
  for (QAction* action : window.fileMenu()->actions()) {
    if (action->text() == QStringLiteral("&Load Pairs...")) action->trigger();
  }
}

// Trains the classic set on four pairs entered in the boxes, or setPath's set
// when given, then presses Save Matrix and answers its dialog with name, the
// dialog captured to output with its list of file types open.
int saveMemoryShot(ham::qt::AppWindow& window, const QString& name, const QString& setPath, const char* output) {
  const ham::qt::WindowControls& c = window.form().controls();
  if (setPath.isEmpty()) {
    teachFourPairs(c);
  } else {
    loadPairsThroughTheDialog(window, setPath);
  }
  c.button[6]->click();  // Solve
  bool written = false;
  answerNextFileDialog(name, [&](QFileDialog& dialog) {
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    types->showPopup();
    settle();
    written = grabArea(dialog.frameGeometry().united(types->view()->window()->frameGeometry()),
                       QString::fromLocal8Bit(output));
    types->hidePopup();
  });
  c.button[10]->click();  // Save Matrix
  settle();
  return written ? 0 : 1;
}

// As a new program: loads setPath's set when given, then presses Load Matrix
// and answers its dialog with file; captures the window to output, recalls
// (Predict on A1 A2 for the classic set, Predict B on row 18 of a set with
// two A pixels flipped) and captures it again to the predicted path.
int loadMemoryShot(const ham::qt::DesktopWindow& desktop, const QString& file, const QString& setPath,
                   const char* output) {
  ham::qt::AppWindow& window = *desktop.window;
  const ham::qt::WindowControls& c = window.form().controls();
  if (!setPath.isEmpty()) loadPairsThroughTheDialog(window, setPath);
  answerNextFileDialog(file);
  c.button[11]->click();  // Load Matrix
  settle();
  if (!grab(window, output)) return 1;
  if (setPath.isEmpty()) {
    tick(c, {1, 2}, true);
    c.button[7]->click();  // Predict
  } else {
    predictFlippedR(desktop.pairs->table(), *desktop.bitmaps);
  }
  settle();
  QString predicted = QString::fromLocal8Bit(output);
  predicted.insert(predicted.lastIndexOf(QStringLiteral(".png")), QStringLiteral("-predicted"));
  return grab(window, predicted.toLocal8Bit().constData()) ? 0 : 1;
}

// Trains the set at setPath through a whole run, captures the window at the
// run's end and says what the log pane kept.
int boundedRunShot(ham::qt::AppWindow& window, const char* setPath, const char* output) {
  if (!trainSet(window, setPath)) return 1;
  settle();
  const ham::LogLineStore& log = window.form().controls().memo1->store();
  std::printf("log pane: %llu lines appended, %llu left out, temporary file %llu bytes\n",
              static_cast<unsigned long long>(log.linesAppended()), static_cast<unsigned long long>(log.omittedLines()),
              static_cast<unsigned long long>(log.fileBytes()));
  std::fflush(stdout);
  return grab(window, output) ? 0 : 1;
}

// Help > User Guide, captured.
int guideShot(ham::qt::AppWindow& window, const char* output) {
  for (QAction* action : window.helpMenu()->actions()) {
    if (action->text() == QStringLiteral("&User Guide")) action->trigger();
  }
  auto* guide = window.findChild<QDialog*>(QStringLiteral("userGuide"));
  if (guide == nullptr) return 1;
  guide->move(40, 40);
  settle();
  return grab(*guide, output) ? 0 : 1;
}

// The tool tip of Solve over the window, captured.
int toolTipShot(ham::qt::AppWindow& window, const char* output) {
  QPushButton* solve = window.form().controls().button[6];
  QToolTip::showText(solve->mapToGlobal(QPoint(solve->width() / 2, solve->height())), solve->toolTip(), solve);
  settle();
  return grab(window, output) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const bool longRunScene = argc == 3 && std::string(argv[2]) == "long-run";
  const bool setScene = argc >= 3 && std::string(argv[2]).ends_with(".pairs");
  const bool memoryScene = (argc == 4 || argc == 5) && (std::string(argv[2]) == "save-memory" ||
                                                        std::string(argv[2]) == "load-memory");
  const bool recallScene = argc == 5 && (std::string(argv[2]) == "trace" || std::string(argv[2]) == "basins");
  const bool boundedScene = argc == 4 && std::string(argv[2]) == "bounded-run";
  const bool sessionScene = argc == 4 && std::string(argv[2]) == "session";
  if (argc != 2 && argc != 3 && !memoryScene && !recallScene && !boundedScene && !sessionScene) {
    std::fputs("usage: ham_screenshot OUTPUT.png [NOISE.png | long-run | SET.pairs | guide | tooltip |\n"
               "                                  save-memory NAME [SET.pairs] | load-memory FILE [SET.pairs] |\n"
               "                                  trace SET.pairs K | basins SET.pairs R | bounded-run SET.pairs |\n"
               "                                  session classic|SET.pairs]\n",
               stderr);
    return 2;
  }
  const std::unique_ptr<ham::ProcessList> processes = ham::makeSystemProcessList();
  const ham::qt::DesktopWindow desktop =
      ham::qt::assembleDesktopWindow(*processes, QStringLiteral("pairs-autosave.pairs"));
  ham::qt::AppWindow& window = *desktop.window;
  window.show();
  if (longRunScene) return longRun(window, argv[1]);
  if (memoryScene) {
    settle();
    const QString name = QString::fromLocal8Bit(argv[3]);
    const QString setPath = argc == 5 ? QString::fromLocal8Bit(argv[4]) : QString();
    return std::string(argv[2]) == "save-memory" ? saveMemoryShot(window, name, setPath, argv[1])
                                                  : loadMemoryShot(desktop, name, setPath, argv[1]);
  }
  if (sessionScene) {
    settle();
    return sessionShots(desktop, argv[3], argv[1]);
  }
  if (boundedScene) {
    settle();
    if (boundedRunShot(window, argv[3], argv[1]) != 0) return 1;
    // Closing ends the program as Exit does; the caller times it from here.
    std::printf("closing at %lld ms\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
    std::fflush(stdout);
    window.close();
    QApplication::exec();
    return 0;
  }
  if (recallScene) {
    settle();
    if (!trainSet(window, argv[3])) return 1;
    const int number = std::atoi(argv[4]);
    return std::string(argv[2]) == "trace" ? ham::screenshot::traceShot(desktop, number, argv[1])
                                           : ham::screenshot::basinsShot(desktop, number, argv[1]);
  }
  if (setScene) return lettersShot(window, desktop.pairs->table(), *desktop.bitmaps, argv[2], argv[1]);
  if (argc == 3 && std::string(argv[2]) == "guide") return guideShot(window, argv[1]);
  if (argc == 3 && std::string(argv[2]) == "tooltip") return toolTipShot(window, argv[1]);
  const ham::qt::WindowControls& c = window.form().controls();
  teachFourPairs(c);
  c.button[6]->click();  // Solve
  tick(c, {1, 2}, true);
  c.button[7]->click();  // Predict

  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  if (!grab(window, argv[1])) return 1;
  if (argc == 3) return noiseShot(window, argv[2]);
  return 0;
}
