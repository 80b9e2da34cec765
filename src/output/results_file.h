// The results file channel: where the reports of a training run go
// (report_sink.h), and what the engine's orderly stop ends (stop.h).
#pragma once

#include "output/text_file.h"

namespace ham {

// The results file of a training run, "vxr21res.txt" in the working folder.
extern TextFile resultsFile;
inline constexpr const char* kResultsFileName = "vxr21res.txt";

}  // namespace ham
