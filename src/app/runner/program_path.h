// Where the running program's file is.
#pragma once

#include <string>

namespace ham {

// The full path of the running program's file (the real path of the
// executable); argv0 when the system cannot tell.
std::string runningProgramPath(const char* argv0);

}  // namespace ham
