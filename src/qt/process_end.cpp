#include "qt/process_end.h"

#include <cstdio>
#include <cstdlib>

#include "output/stop.h"

namespace ham::qt {

void installProcessEnd() {
  // endProcess has already handed every channel's text to the system; what
  // the standard streams still hold goes with it.
  ham::setProcessEndHook([](int exitCode) {
    std::fflush(nullptr);
    std::_Exit(exitCode);
  });
}

}  // namespace ham::qt
