/*
 * Counts the listed processes that match this one in file name, owner and folder, and ends the
 * program when there is more than one. checkInstanceValid relies on numInstancesValid, which gets
 * the list and this process's own entry from screen.processes. A list that cannot be taken counts
 * as valid, so the program goes on after the message.
 */
#include "ui/processes/instance_guard.h"

#include <vector>

#include "output/stop.h"
#include "ui/screen/dialog_boxes.h"

namespace ham {

namespace {

std::string withoutTrailingNoise(std::string text) {
  while (!text.empty()) {
    // Unsigned, because bytes above 0x7f could otherwise be negative, compare below ' ' and be cut
    // off as blanks.
    const auto last = static_cast<unsigned char>(text.back());
    if (last > ' ' && last != '.' && last != 0x7f) break;
    text.pop_back();
  }
  return text;
}

}  // namespace

std::string programFileName(const std::string& path) {
  const auto separator = path.find_last_of("/\\");
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

bool numInstancesValid(const Screen& screen) {
  const std::string ownName = programFileName(screen.programPath);
  std::vector<ProcessEntry> processes;
  ProcessEntry self;
  if (const Status listed = screen.processes->list(processes, self); !listed.ok()) {
    showMessageBox(screen, "Oops..." + withoutTrailingNoise(listed.message()));
    return true;
  }
  int count = 0;
  for (const ProcessEntry& process : processes) {
    if (process.fileName == ownName && process.owner == self.owner && process.folder == self.folder) ++count;
  }
  // This process is itself in the list, so a count of 1 means it runs alone.
  return count < 2;
}

bool checkInstanceValid(const Screen& screen) {
  if (numInstancesValid(screen)) return true;
  showInputBox(screen, "Only one instance of this program", "may run at a time", "exiting program.");
  endProcess(screen.guardExitCode);
}

}  // namespace ham
