// The operating system's list of running processes.
#pragma once

#include <memory>

#include "ui/screen/controls.h"

namespace ham {

// A ProcessList over the running system: on Linux the executable file names,
// owners and working folders read from /proc; on Windows the executable file
// names of the process snapshot, with this folder as the folder of every
// process of the program that works in it (each says so by a named object
// of its session for as long as its list lives) and no owner.
std::unique_ptr<ProcessList> makeSystemProcessList();

}  // namespace ham
