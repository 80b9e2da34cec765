// Takes the README's screenshots, captured from the screen:
// - the main window with its pair table after a short session (four pairs
//   entered, Solve, a prediction), and, given NOISE.png, that session's noise
//   tolerance window;
// - with "long-run": the window three seconds into a run of fourteen pairs
//   that never converges, charts and heat map live, then stopped.
// - with a pattern-set file: that set loaded and trained, row 18 shown in the
//   Bitmap panel, two of its A pixels flipped and its B predicted, the
//   window 1180 x 760 or the size given after the file (1280x720);
// - with "guide": the User Guide window of the Help menu;
// - with "tooltip": the window with the tool tip of Solve showing.
// Usage: ham_screenshot OUTPUT.png [NOISE.png | long-run | SET.pairs [WxH] | guide | tooltip], run in a folder
// holding the setup file, normally under Xvfb through tools/screenshot.sh.
#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QThread>
#include <QToolTip>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>

#include "qt/analysis/noise_dialog.h"
#include "qt/desktop/assembly.h"
#include "ui/pairs/pattern_set_file.h"
#include "ui/processes/system_list.h"

namespace {

void tick(const ham::qt::WindowControls& c, std::initializer_list<int> boxes, bool checked) {
  for (int n : boxes) c.checkBox[n]->setChecked(checked);
}

bool grab(QWidget& window, const char* path) {
  const QRect frame = window.frameGeometry();
  const QPixmap shot = window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
  if (shot.save(QString::fromLocal8Bit(path))) return true;
  std::fprintf(stderr, "cannot write %s\n", path);
  return false;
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

int lettersShot(ham::qt::AppWindow& window, ham::qt::PairTableView& table, ham::qt::BitmapPanel& bitmaps,
                const char* setPath, const char* output) {
  ham::PatternSet set;
  if (const std::string problem = ham::readPatternSetFile(setPath, set); !problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 1;
  }
  window.form().model().installSet("Load Pairs", set);
  window.form().controls().button[6]->click();  // Solve
  table.selectRow(17);
  ham::PatternElements a = bitmaps.aGrid().pattern();
  a[1] = 1 - a[1];
  a[35] = 1 - a[35];
  bitmaps.aGrid().setPattern(set.a, a);
  bitmaps.predict();
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  return grab(window, output) ? 0 : 1;
}

// Lets the window system draw what was just shown.
void settle() {
  for (int i = 0; i < 20; ++i) {
    QApplication::processEvents();
    QThread::msleep(10);
  }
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
  if (argc != 2 && argc != 3 && !(setScene && argc == 4)) {
    std::fputs("usage: ham_screenshot OUTPUT.png [NOISE.png | long-run | SET.pairs [WxH] | guide | tooltip]\n", stderr);
    return 2;
  }
  const std::unique_ptr<ham::ProcessList> processes = ham::makeSystemProcessList();
  const ham::qt::DesktopWindow desktop =
      ham::qt::assembleDesktopWindow(*processes, QStringLiteral("pairs-autosave.pairs"));
  ham::qt::AppWindow& window = *desktop.window;
  window.show();
  if (longRunScene) {
    window.resize(1400, 700);
    return longRun(window, argv[1]);
  }
  if (setScene) {
    int width = 1180;
    int height = 760;
    if (argc == 4 && std::sscanf(argv[3], "%dx%d", &width, &height) != 2) return 2;
    window.resize(width, height);
    return lettersShot(window, desktop.pairs->table(), *desktop.bitmaps, argv[2], argv[1]);
  }
  if (argc == 3 && std::string(argv[2]) == "guide") return guideShot(window, argv[1]);
  if (argc == 3 && std::string(argv[2]) == "tooltip") return toolTipShot(window, argv[1]);
  window.resize(1500, 600);
  const ham::qt::WindowControls& c = window.form().controls();

  // Pairs A1 A2 -> B1, A3 A4 -> B2, A5 A6 -> B3, A7 A8 -> B4 (CheckBox12 is B3,
  // CheckBox13 is B4).
  const std::initializer_list<int> pairs[] = {{1, 2, 9}, {3, 4, 10}, {5, 6, 12}, {7, 8, 13}};
  for (const auto& pair : pairs) {
    tick(c, pair, true);
    c.button[1]->click();
    tick(c, pair, false);
  }
  c.button[6]->click();  // Solve
  tick(c, {1, 2}, true);
  c.button[7]->click();  // Predict

  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  if (!grab(window, argv[1])) return 1;
  if (argc == 3) return noiseShot(window, argv[2]);
  return 0;
}
