/*
 * Turns the window's button clicks and row clicks into commands on the pairs and the engine.
 * Nearly all the work runs inside runCommand, which reports errors and passes on the kind of table
 * change; edits of the pairs also go through editPairs, so that they can be undone. FormCreate
 * lends the screen's controls to the shared engine record and the destructor takes them back.
 * Solve trains from files written out of the active set, while Predict recalls from the matrix in
 * memory.
 */
#include "ui/window/model.h"

#include <string>
#include <utility>

#include "engine/files/setup.h"
#include "engine/recall/prediction.h"
#include "engine/training/run.h"
#include "output/formats.h"
#include "output/log_channel.h"
#include "output/stop.h"
#include "ui/memory/current_memory.h"
#include "ui/pairs/active_set.h"
#include "ui/pairs/bitmap_predict.h"
#include "ui/pairs/matrix_fit.h"
#include "ui/pairs/pairs_history.h"
#include "ui/pairs/pattern_file_writer.h"
#include "ui/pairs/pattern_table.h"
#include "ui/processes/instance_guard.h"
#include "ui/screen/command_boundary.h"
#include "ui/screen/dialog_boxes.h"
#include "ui/setup/form.h"
#include "ui/setup/lengths.h"
#include "ui/window/matrix_file.h"

namespace ham {

namespace {

constexpr const char* kWelcomeLine = "Welcome to the HAM Pattern Associator";
constexpr const char* kNoFileTitle = "Please Select a File";

}  // namespace

TForm2::TForm2(const Screen& screen) : screen_(screen) { screen_.memo1->appendLine("Memo1"); }

// Each engine pointer is cleared only if it still points to this screen's control, so a binding
// made since by another window survives.
TForm2::~TForm2() {
  unbindLogPane(screen_.memo1);
  if (engine.r2Box == screen_.edit2) engine.r2Box = nullptr;
  if (engine.progressBar == screen_.progressBar1) engine.progressBar = nullptr;
  if (engine.runObserver == screen_.runObserver) engine.runObserver = nullptr;
}

void TForm2::FormCreate() {
  // Bound before memoLine, so that the welcome line reaches this window's pane.
  bindLogPane(screen_.memo1);
  engine.r2Box = screen_.edit2;
  memoLine(kWelcomeLine);
  screen_.edit1->setText(fmtInt5(patternTable.rowCount));
  screen_.edit2->setText(fmtReal9_3(0.0));
  engine.progressBar = screen_.progressBar1;
  engine.runObserver = screen_.runObserver;
  // A new window starts with no matrix marked as loaded, so its first Solve does not train on from
  // one.
  engine.matrixLoaded = false;
}

// Add and Update read the check boxes, which never reach a bitmap set: there
// they do nothing (the desktop program disables them).
void TForm2::Button1Click() {
  editPairs("Add", [this] { activeSet().onBoxes([this] { addRow(screen_); }); });
}

void TForm2::Button2Click() {
  editPairs("Delete", [this] { deleteActiveRow(screen_); });
}

void TForm2::Button3Click() {
  editPairs("Update", [this] { activeSet().onBoxes([this] { updateRow(screen_); }); });
}

void TForm2::Button4Click() {
  runCommand(screen_, [this] { nextActiveRow(screen_); }, TableChange::CurrentRow);
}

void TForm2::Button5Click() {
  runCommand(screen_, [this] { previousActiveRow(screen_); }, TableChange::CurrentRow);
}

void TForm2::Button6Click() {
  runCommand(screen_, [this] {
    checkInstanceValid(screen_);
    const ActiveSet& active = activeSet();
    // Runs for a bitmap set only, and before the pattern files are written, so mismatched lengths
    // leave the files of the last Solve in place.
    active.onGridSet([](const PatternSet& grids) { requireSetupLengths(grids, kSetupFileName); });
    // One copy serves both the pattern files and noteTrainingStarted, so the two describe the same
    // pairs.
    const PatternSet set = active.snapshot();
    writePatternFiles(set, kAPatternFileName, kBPatternFileName);
    noteTrainingStarted(set);
    // Reads back the files just written together with the setup file, so it must follow
    // writePatternFiles and come before trainingLoop.
    startTraining(kAPatternFileName, kBPatternFileName, kSetupFileName);
    trainingLoop();
    // Reached only when training returns normally; an error raised in startTraining or
    // trainingLoop skips it.
    noteTrainingEnded();
  });
}

// Predict reads the A boxes; on a bitmap set it does nothing (the desktop
// program disables it and predicts from the Bitmap panel's A grid).
void TForm2::Button7Click() {
  // The test for the kind of set stands outside runCommand, so on a bitmap set no command runs and
  // no table change is announced.
  activeSet().onBoxes([this] {
    runCommand(screen_, [this] {
      checkInstanceValid(screen_);
      PatternRow a{};
      PatternRow b{};
      readBoxes(screen_, a, b);
      // Must precede predict, which would otherwise run with a matrix whose lengths do not suit
      // the boxes.
      requireMatrixFitsActiveSet();
      predict(a, b);
      UpdateB(screen_, b);
    }, TableChange::CurrentRow);
  });
}

void TForm2::Button8Click() {
  runCommand(screen_, [] { endProcess(0); });
}

void TForm2::Button9Click() {
  editPairs("Reset", [this] { resetActiveSet(screen_); });
}

void TForm2::rowClick(std::int32_t k) {
  runCommand(screen_, [this, k] { goToActiveRow(screen_, k); }, TableChange::CurrentRow);
}

bool TForm2::editPairs(const std::string& label, const std::function<void()>& edit) {
  return runCommand(screen_, [&] { recordPairsEdit(screen_, label, edit); }, TableChange::Pairs);
}

bool TForm2::installSet(const std::string& label, PatternSet set) {
  // The set is moved out inside the edit, so the edit can be run only once.
  return editPairs(label, [&] { installPatternSet(screen_, std::move(set)); });
}

std::optional<std::string> TForm2::undoPairs() {
  // Stays empty both when there is nothing to undo and when the command ends in an error report.
  std::optional<std::string> label;
  runCommand(screen_, [&] { label = undoPairsEdit(screen_); }, TableChange::Pairs);
  return label;
}

std::optional<std::string> TForm2::redoPairs() {
  std::optional<std::string> label;
  runCommand(screen_, [&] { label = redoPairsEdit(screen_); }, TableChange::Pairs);
  return label;
}

bool TForm2::predictPattern(const PatternElements& a, std::int32_t length, PatternElements& b) {
  // Becomes true only after recallPattern has returned, so an error in it or in the instance check
  // gives false.
  bool done = false;
  runCommand(screen_, [&] {
    checkInstanceValid(screen_);
    recallPattern(a, length, b);
    done = true;
  });
  return done;
}

void TForm2::Button10Click() {
  // Cleared before the command starts, so a cancelled or failed save cannot show the sentence of
  // an earlier one.
  matrixReport_.clear();
  runCommand(screen_, [this] {
    checkInstanceValid(screen_);
    std::string path;
    if (!showFileDialog(*screen_.saveDialog1, saveMatrixFilter(), path)) {
      showInputBox(screen_, kNoFileTitle, "For Save Matrix", "");
      return;
    }
    matrixReport_ = saveMatrix(path);
  });
}

void TForm2::Button11Click() {
  matrixReport_.clear();
  runCommand(screen_, [this] {
    checkInstanceValid(screen_);
    std::string path;
    if (!showFileDialog(*screen_.openDialog1, kLoadMatrixFilter, path)) {
      showInputBox(screen_, kNoFileTitle, "For Read Matrix", "");
      // Cancelling the dialog also withdraws the mark of an earlier load, while the weights stay
      // in place. A loadMatrix that fails leaves the mark alone.
      engine.matrixLoaded = false;
      return;
    }
    matrixReport_ = loadMatrix(path);
  });
}

}  // namespace ham
