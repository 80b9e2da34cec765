// The window a script drives: the headless runner's plain controls or the
// desktop program's real window. Commands reach the window model through it
// exactly as a user's clicks would, and read back what the window shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/screen/controls.h"
#include "ui/script/stdout_log.h"
#include "ui/window/commands.h"
#include "ui/window/model.h"
#include "ui/window/run_curve.h"

namespace ham {

// What the window shows beside its check boxes.
struct WindowReadout {
  std::string index;  // Current Idx (Edit1)
  std::string r2;     // the R2 field (Edit2)
  int progress = 0;   // the progress bar's position
};

class ScriptWindow {
 public:
  virtual ~ScriptWindow() = default;
  // The controls the window model works on; its check boxes are set and read
  // through it.
  virtual const Screen& screen() const = 0;
  virtual TForm2& form() = 0;
  // Where the script's own lines (show, pairs, curve, the analyses' tables)
  // go, and the problems after it.
  virtual StdoutLog& out() = 0;
  // Presses button as a click on it would. dialogAnswer is the path that
  // answers the file dialog the button opens (Save and Load Matrix); none
  // cancels it.
  virtual void click(const WindowCommand& button, const std::optional<std::string>& dialogAnswer) = 0;
  // Makes pair row k current as a click on its row would.
  virtual void chooseRow(std::int32_t k) = 0;
  virtual WindowReadout readout() const = 0;
  // The series of the last training run.
  virtual const RunCurve& curve() const = 0;
  // Shows the pattern a that predictbits gave and the B pattern recalled
  // for it where the window draws patterns (the desktop program's Bitmap
  // panel); a window without such a place shows nothing.
  virtual void showRecall(const PatternElements& /*a*/, const PatternElements& /*recalled*/) {}
};

}  // namespace ham
