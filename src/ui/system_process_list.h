// The operating system's list of running processes.
#pragma once

#include <memory>

#include "ui/screen.h"

namespace ham {

// A ProcessList over the running system: on Linux the executable file names
// read from /proc, on Windows those of the process snapshot.
std::unique_ptr<ProcessList> makeSystemProcessList();

}  // namespace ham
