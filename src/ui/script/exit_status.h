// The runner's exit status, kept in one place: what ended the script, and
// the failures after which the script went on.
#pragma once

namespace ham {

// A script line that cannot run: an unknown command or caption, or words
// that do not fit the command. The script stops there.
inline constexpr int kScriptLineStatus = 2;
// The single-instance guard ended the runner, so that a batch does not take
// the cut-short run for a finished one.
inline constexpr int kGuardExitCode = 3;
// A savepairs, loadpairs, save or load could not write or read its file, or
// an edit of the pairs could not be made.
inline constexpr int kFileFailureStatus = 4;
// An analysis could not run.
inline constexpr int kAnalysisFailureStatus = 5;

class ExitStatus {
 public:
  // Notes a failure after which the script went on.
  void fileFailed() { fileFailed_ = true; }
  void analysisFailed() { analysisFailed_ = true; }

  // The process's exit code for a script that ended with endCode (0 at the
  // end of the script or at Exit, kScriptLineStatus at a line that cannot
  // run, the code of the process's end otherwise): endCode when it is not 0,
  // else kFileFailureStatus after a failed file (pattern set, matrix,
  // memory) or pair edit, else
  // kAnalysisFailureStatus after a failed analysis, else 0.
  int exitCode(int endCode) const {
    if (endCode != 0) return endCode;
    if (fileFailed_) return kFileFailureStatus;
    return analysisFailed_ ? kAnalysisFailureStatus : 0;
  }

 private:
  bool fileFailed_ = false;
  bool analysisFailed_ = false;
};

}  // namespace ham
