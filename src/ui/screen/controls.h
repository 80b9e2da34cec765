// The small interfaces through which the window model reaches the screen.
// The Qt binding implements them with widgets, the headless runner with
// plain values and lines on stdout and stderr.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/state/engine_record.h"  // ProgressBar, TextField, RunObserver
#include "output/log_channel.h"   // LogPane
#include "output/status.h"

namespace ham {

class CheckBox {
 public:
  virtual ~CheckBox() = default;
  virtual bool checked() const = 0;
  virtual void setChecked(bool checked) = 0;
};

// A file open or save dialog.
class FileDialog {
 public:
  virtual ~FileDialog() = default;
  // Shows the dialog with the filter ("Matrix(*.wmat1)|*.wmat1": description
  // and pattern separated by a bar); true with the chosen path in fileName,
  // false when the user cancels.
  virtual bool execute(const std::string& filter, std::string& fileName) = 0;
};

// The modal boxes of the program.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // The input box: title, prompt and the edit field's text; the answer is
  // returned (the program never uses it).
  virtual std::string inputBox(const std::string& title, const std::string& prompt,
                               const std::string& text) = 0;
  // The plain message box with an OK button.
  virtual void messageBox(const std::string& text) = 0;
  // The error report of an abandoned command: error icon, one OK button.
  virtual void errorReport(const std::string& title, const std::string& text) = 0;
};

// A running process as the single-instance guard sees it. owner and folder
// are empty where the system does not tell them.
struct ProcessEntry {
  std::string fileName;  // the executable's file name
  std::string owner;     // the user the process runs as
  std::string folder;    // its working folder
};

// The running processes.
class ProcessList {
 public:
  virtual ~ProcessList() = default;
  // Fills processes with an entry for every running process, this one
  // included, and self with this process's own entry. Returns a failure with
  // the system's error text as its message when the list cannot be taken.
  virtual Status list(std::vector<ProcessEntry>& processes, ProcessEntry& self) = 0;
};

// What a command changed: only the current row (and the boxes showing it),
// or the pairs themselves.
enum class TableChange { CurrentRow, Pairs };

// Hears of every command that changed the pairs or the current row, after the
// command ran (the desktop program's pair table and autosave).
class PatternTableListener {
 public:
  virtual ~PatternTableListener() = default;
  virtual void tableChanged(TableChange change) = 0;
  // A change to the pairs named label ("Add") was kept for undo; it is told
  // before the command's tableChanged. Undo and redo themselves are not told.
  virtual void pairsEditRecorded(const std::string& /*label*/) {}
};

// Everything the main window shows or asks, numbered as on the window:
// checkBox[1..16] are CheckBox1..CheckBox16 (index 0 unused).
struct Screen {
  std::array<CheckBox*, 17> checkBox{};
  TextField* edit1 = nullptr;
  TextField* edit2 = nullptr;
  LogPane* memo1 = nullptr;
  ProgressBar* progressBar1 = nullptr;
  FileDialog* openDialog1 = nullptr;
  FileDialog* saveDialog1 = nullptr;
  Dialogs* dialogs = nullptr;
  ProcessList* processes = nullptr;
  std::string programPath;  // full path of the running program's file
  RunObserver* runObserver = nullptr;  // watches training runs; may be null
  // The exit code with which the single-instance guard ends the process: 0
  // for the desktop program; the headless runner tells its caller apart.
  int guardExitCode = 0;
  PatternTableListener* tableListener = nullptr;  // none in the runner
};

// Tells the screen's table listener, when it has one, of change.
inline void tableChanged(const Screen& screen, TableChange change) {
  if (screen.tableListener != nullptr) screen.tableListener->tableChanged(change);
}

}  // namespace ham
