// The switch of a quiet run. While a DiscardOutput lives, the log channel and
// the report sink take no text, and every writer that builds text (the
// engine's reports, the presentation step, the step predicates of the run
// modes) asks outputDiscarded() first and builds none. Nothing else changes:
// what is computed, and what faults, stays the same.
#pragma once

namespace ham {

namespace detail {
// True while output is discarded: set by the outermost DiscardOutput's
// construction, reset by its destruction; nothing else writes it.
extern bool discarding;
}  // namespace detail

// True while a DiscardOutput lives.
inline bool outputDiscarded() { return detail::discarding; }

// Discards all output from its construction to its destruction; instances
// nest, the outermost one switching output back on.
class DiscardOutput {
 public:
  DiscardOutput() : previous_(detail::discarding) { detail::discarding = true; }
  ~DiscardOutput() { detail::discarding = previous_; }
  DiscardOutput(const DiscardOutput&) = delete;
  DiscardOutput& operator=(const DiscardOutput&) = delete;

 private:
  bool previous_;
};

}  // namespace ham
