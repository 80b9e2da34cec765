// Scripts played in the desktop program's real window: the runner's command
// words with the same effects, each command shown as it happens (the boxes
// tick, the pair table changes, Solve runs with the Training panel live).
#pragma once

#include <QObject>
#include <string>
#include <vector>

#include "qt/window/top_level.h"
#include "ui/script/exit_status.h"
#include "ui/script/script_window.h"

namespace ham::qt {

// The window as a script drives it: buttons are clicked as a user clicks
// them, their file dialogs answered by the script; the script's own lines
// (show, pairs, curve, the analyses' tables) go to standard output.
class WindowScriptTarget final : public ham::ScriptWindow {
 public:
  // window must outlive this.
  explicit WindowScriptTarget(AppWindow& window) : window_(window) {}
  const ham::Screen& screen() const override { return window_.form().screen(); }
  ham::TForm2& form() override { return window_.form().model(); }
  ham::StdoutLog& out() override { return out_; }
  void click(const ham::WindowCommand& button, const std::optional<std::string>& dialogAnswer) override;
  void chooseRow(std::int32_t k) override { window_.form().model().rowClick(k); }
  ham::WindowReadout readout() const override;
  const ham::RunCurve& curve() const override { return window_.runWatch().curve(); }
  void showRecall(const ham::PatternElements& a, const ham::PatternElements& recalled) override;

 private:
  AppWindow& window_;
  ham::StdoutLog out_;
};

// Plays the lines of a script in the window, one line per turn of the event
// loop, so that the window shows each command's effect before the next. At a
// line that cannot run, the script stops: the line's message goes to
// standard error and to the status line, and the window stays open. At the
// end the status line says that the script has finished (or where it
// stopped) and the status the program will end with. The script's "exit"
// ends the program as the Exit button does. A pace makes the player wait
// that many milliseconds after each line, so a class can watch.
class ScriptPlayer : public QObject {
  Q_OBJECT

 public:
  // window must outlive the player.
  ScriptPlayer(AppWindow& window, std::vector<std::string> lines, int paceMs = 0);

  // Starts playing once the event loop runs.
  void start();

  // True once every line has run or a line could not.
  bool finished() const { return next_ >= lines_.size(); }

  // The status the program ends with for an end of the process with
  // endCode (0 from Exit or from closing the window), as the runner's for
  // the same lines: endCode when it is not 0, else kScriptLineStatus after a
  // line that could not run, else the status of the failures the script
  // went on after.
  int exitCode(int endCode = 0) const {
    return status_.exitCode(endCode != 0 ? endCode : stoppedAtLine_ ? ham::kScriptLineStatus : 0);
  }

 signals:
  void done();

 private:
  void playNext();
  // Says in the status line how the script ended, after what the status
  // line or the run's sentence says now.
  void showEnd();

  AppWindow& window_;
  WindowScriptTarget target_;
  ham::ExitStatus status_;
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  int paceMs_;
  bool stoppedAtLine_ = false;
};

// Plays lines in window as the desktop program's --script does: from now on
// every end of the process (Exit, closing the window, the engine's stop)
// ends it with the status the runner gives for the same lines. Shows the
// window and starts the player, which window owns.
void playScript(AppWindow& window, std::vector<std::string> lines, int paceMs);

// The lines of the script file at path; false when it cannot be read.
bool readScriptLines(const std::string& path, std::vector<std::string>& lines);

}  // namespace ham::qt
