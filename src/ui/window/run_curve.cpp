#include "ui/window/run_curve.h"

#include <charconv>

namespace ham {
namespace {

constexpr const char* kSeparator = " \u00b7 ";

std::string presentationsText(std::int32_t n) {
  return std::to_string(n) + (n == 1 ? " presentation" : " presentations");
}

// Fixed notation in any locale.
std::string decimals(double value, int places) {
  char text[400];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, places);
  return std::string(text, result.ptr);
}

}  // namespace

void RunCurve::runStarted(std::int32_t maxPresentations, std::int32_t pairs) {
  *this = RunCurve();
  maxPresentations_ = maxPresentations;
  pairs_ = pairs;
}

void RunCurve::presentationDone(const PresentationSummary& summary) { points_.push_back(summary); }

void RunCurve::runEnded(RunEnd end, std::int32_t presentations, const std::string& faultText) {
  ended_ = true;
  end_ = end;
  presentations_ = presentations;
  faultText_ = faultText;
}

std::string curveCsv(const RunCurve& curve) {
  std::string csv = "presentation,correct,bit_errors,r2\n";
  for (const PresentationSummary& p : curve.points()) {
    csv += std::to_string(p.presentation) + ',' + std::to_string(p.correct) + ',' + std::to_string(p.bitErrors) +
           ',' + decimals(p.r2, 3) + '\n';
  }
  return csv;
}

std::string runningStatus(const RunCurve& curve, double elapsedSeconds) {
  const bool started = !curve.points().empty();
  const PresentationSummary last = started ? curve.points().back() : PresentationSummary{};
  std::string text = "Presentation " + std::to_string(last.presentation) + " of " +
                     std::to_string(curve.maxPresentations()) + kSeparator + std::to_string(last.correct) + " of " +
                     std::to_string(curve.pairs()) + " pairs correct" + kSeparator + "R2 " + decimals(last.r2, 3) +
                     kSeparator + decimals(elapsedSeconds, 1) + " s";
  if (elapsedSeconds > 0) {
    text += kSeparator + decimals(last.presentation / elapsedSeconds, 0) + " presentations/s";
  }
  return text;
}

std::string endStatus(const RunCurve& curve) {
  switch (curve.end()) {
    case RunEnd::Converged: return "Converged after " + presentationsText(curve.presentations());
    case RunEnd::LimitReached:
      return "Stopped at the limit of " + presentationsText(curve.maxPresentations());
    case RunEnd::Stopped: return "Stopped after " + presentationsText(curve.presentations());
    case RunEnd::Fault: return curve.faultText();
  }
  return {};
}

}  // namespace ham
