// The main window's model, free of any GUI toolkit: the pattern editor, the
// engine commands and the single-instance guard. The Qt window and the
// headless runner create one TForm2 over their Screen and call its handlers.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ui/pairs/pattern_set.h"
#include "ui/screen/controls.h"

namespace ham {

class TForm2 {
 public:
  // Takes the screen's controls; the log pane receives its layout text, the
  // line "Memo1". The screen must outlive the model.
  explicit TForm2(const Screen& screen);
  // Unbinds whatever FormCreate bound that is still bound, so nothing reaches
  // this window's controls once it is gone.
  ~TForm2();
  TForm2(const TForm2&) = delete;
  TForm2& operator=(const TForm2&) = delete;

  // The create handler: binds the log channel, the R2 field, the progress
  // bar and the run observer to the engine, emits the welcome line, sets the field texts.
  void FormCreate();

  void Button1Click();   // Add
  void Button2Click();   // Delete
  void Button3Click();   // Update
  void Button4Click();   // Next
  void Button5Click();   // Previous
  void Button6Click();   // Solve
  void Button7Click();   // Predict
  void Button8Click();   // Exit
  void Button9Click();   // Reset
  void Button10Click();  // Save Matrix
  void Button11Click();  // Load Matrix

  // A click on row k of the pair table: makes the row current as Next and
  // Previous would (goToRow).
  void rowClick(std::int32_t k);

  // Predict for a bitmap pattern: recalls into b the B pattern for elements
  // 1..length of a (recallPattern), with Predict's checks and log. Returns
  // false after an error report, b then unchanged or partly written.
  bool predictPattern(const PatternElements& a, std::int32_t length, PatternElements& b);

  // Runs edit, a change to the pairs, as a command (runCommand) recorded for
  // undo under label (recordPairsEdit); the table listener then hears of
  // changed pairs. Returns false after an error report (a change the edit
  // made before its error stays, recorded).
  bool editPairs(const std::string& label, const std::function<void()>& edit);

  // Makes set the active set (installPatternSet) as the edit label ("Load
  // Pairs", "Import", "New Set").
  bool installSet(const std::string& label, PatternSet set);

  // Undo and Redo of the pairs (undoPairsEdit, redoPairsEdit) as commands;
  // the table listener hears of changed pairs. The label of the change undone
  // or redone, nothing when there was none.
  std::optional<std::string> undoPairs();
  std::optional<std::string> redoPairs();

  // Makes listener (may be null) hear of every command that changes the pairs
  // or the current row: Add, Delete, Update, Reset, Next, Previous, Predict,
  // a row click, every edit, undo and redo, and a set installed over this
  // window's screen.
  void setTableListener(PatternTableListener* listener) { screen_.tableListener = listener; }

  const Screen& screen() const { return screen_; }

  // The sentence of the last Save Matrix or Load Matrix that wrote or read a
  // file: what was saved or loaded; "" after a cancelled or failed one.
  const std::string& matrixReport() const { return matrixReport_; }

 private:
  Screen screen_;
  std::string matrixReport_;
};

}  // namespace ham
