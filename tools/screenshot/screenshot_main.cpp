// Takes the README's screenshot: the main window with its pair table after a
// short session (four pairs entered, Solve, a prediction), captured from the
// screen.
// With a pattern-set file as second argument it takes instead the letters
// shot: that set loaded and trained, row 18 shown in the Bitmap panel, two of
// its A pixels flipped and its B predicted.
// Usage: ham_screenshot OUTPUT.png [SET.pairs], run in a folder holding the
// setup file, normally under Xvfb through tools/screenshot.sh.
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <initializer_list>
#include <memory>

#include "qt/app_window.h"
#include "qt/bitmap_panel.h"
#include "qt/pairs_controller.h"
#include "ui/pattern_set_file.h"
#include "ui/system_process_list.h"

namespace {

void tick(const ham::qt::WindowControls& c, std::initializer_list<int> boxes, bool checked) {
  for (int n : boxes) c.checkBox[n]->setChecked(checked);
}

// Saves the window as it is on the screen to output; returns the exit status.
int grab(ham::qt::AppWindow& window, const char* output) {
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  const QPixmap shot = window.screen()->grabWindow(0, 0, 0, window.frameGeometry().width(),
                                                   window.frameGeometry().height());
  if (!shot.save(QString::fromLocal8Bit(output))) {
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
  ham::installPatternSet(window.form().model().screen(), set);
  window.form().controls().button[6]->click();  // Solve
  table.selectRow(17);
  ham::PatternElements a = bitmaps.aGrid().pattern();
  a[1] = 1 - a[1];
  a[35] = 1 - a[35];
  bitmaps.aGrid().setPattern(set.a, a);
  bitmaps.predict();
  return grab(window, output);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 2 && argc != 3) {
    std::fputs("usage: ham_screenshot OUTPUT.png [SET.pairs]\n", stderr);
    return 2;
  }
  const std::unique_ptr<ham::ProcessList> processes = ham::makeSystemProcessList();
  ham::qt::AppWindow window(*processes);
  auto* controller = new ham::qt::PairsController(window, QStringLiteral("pairs-autosave.pairs"));
  ham::qt::BitmapPanel& bitmaps = ham::qt::addBitmapPanel(window, controller->table());
  window.resize(1180, 760);
  window.show();
  const ham::qt::WindowControls& c = window.form().controls();
  if (argc == 3) return lettersShot(window, controller->table(), bitmaps, argv[2], argv[1]);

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

  return grab(window, argv[1]);
}
