// Takes the README's screenshots: the main window after a short session
// (four pairs entered, Solve, a prediction), captured from the screen, and,
// given a second file, the noise tolerance window of that session.
// Usage: ham_screenshot OUTPUT.png [NOISE.png], run in a folder holding the
// setup file, normally under Xvfb through tools/screenshot.sh.
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <initializer_list>
#include <memory>

#include "qt/analysis_noise_dialog.h"
#include "qt/app_window.h"
#include "ui/system_process_list.h"

namespace {

void tick(const ham::qt::WindowControls& c, std::initializer_list<int> boxes, bool checked) {
  for (int n : boxes) c.checkBox[n]->setChecked(checked);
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

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 2 && argc != 3) {
    std::fputs("usage: ham_screenshot OUTPUT.png [NOISE.png]\n", stderr);
    return 2;
  }
  const std::unique_ptr<ham::ProcessList> processes = ham::makeSystemProcessList();
  ham::qt::AppWindow window(*processes);
  window.show();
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
  const QPixmap shot = window.screen()->grabWindow(0, 0, 0, window.frameGeometry().width(),
                                                   window.frameGeometry().height());
  if (!shot.save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  if (argc == 3) return noiseShot(window, argv[2]);
  return 0;
}
