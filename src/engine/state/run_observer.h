// What a training run tells whoever watches it, and how it is asked to stop.
#pragma once

#include <cstdint>
#include <string>

namespace ham {

// One finished presentation.
struct PresentationSummary {
  std::int32_t presentation = 0;  // 1 for the first
  std::int32_t correct = 0;       // pairs recalled correctly
  std::int32_t pairs = 0;         // pairs presented
  std::int64_t bitErrors = 0;     // the bit error counts of its steps, summed
  double r2 = 0.0;                // the R2 value the window shows after it
};

enum class RunEnd {
  Converged,     // a presentation recalled every pair
  LimitReached,  // MAX Presentations made without that
  Stopped,       // a stop request was honoured
  Fault,         // an error abandoned the run
};

// Watches a training run; set in EngineState::runObserver. Called on the
// engine's thread, between presentations, so it may read the engine state.
class RunObserver {
 public:
  virtual ~RunObserver() = default;
  // The loop starts: at most maxPresentations presentations of pairs pairs.
  virtual void runStarted(std::int32_t maxPresentations, std::int32_t pairs) = 0;
  virtual void presentationDone(const PresentationSummary& summary) = 0;
  // The run ended after presentations presentations; faultText is the
  // error's message for a fault and empty otherwise.
  virtual void runEnded(RunEnd end, std::int32_t presentations, const std::string& faultText) = 0;
};

}  // namespace ham
