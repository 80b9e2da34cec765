/*
 * Records the progress of a training run and turns it into CSV rows and status sentences.
 * runStarted resets the curve, presentationDone appends a packed binary record for each summary,
 * and runEnded stores the outcome. Records become text only when forEachRow reads them back, in
 * the order they were added. The latest summary is also kept in memory, so the running status
 * needs no read from the store.
 */
#include "ui/window/run_curve.h"

#include <charconv>
#include <cstring>

namespace ham {
namespace {

constexpr const char* kSeparator = " \u00b7 ";

std::string presentationsText(std::int32_t n) {
  return std::to_string(n) + (n == 1 ? " presentation" : " presentations");
}

// Fixed notation in any locale.
std::string decimals(double value, int places) {
  // Room for the longest value: the largest double has 309 digits before the point, and the sign,
  // the point and the few places used here fit besides.
  char text[400];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, places);
  return std::string(text, result.ptr);
}

// The curve's rows are short and read back in order: small blocks and a
// small window keep the runner's memory low.
constexpr std::size_t kRowBlockBytes = 64 << 10;
// Four blocks of kRowBlockBytes.
constexpr std::size_t kRowWindowBytes = 256 << 10;

// A presentation's summary as its fields' bytes one after the other, so that
// no padding byte of the struct reaches the file.
constexpr std::size_t kRecordBytes = 3 * sizeof(std::int32_t) + sizeof(std::int64_t) + sizeof(double);

// Calls copy with the address and size of each field of p in record order.
template <typename Summary, typename Copy>
void eachField(Summary& p, Copy copy) {
  // encode and decode both go through this list, so their field order cannot drift apart. A new
  // field needs an entry here and its size added to kRecordBytes.
  copy(&p.presentation, sizeof p.presentation);
  copy(&p.correct, sizeof p.correct);
  copy(&p.pairs, sizeof p.pairs);
  copy(&p.bitErrors, sizeof p.bitErrors);
  copy(&p.r2, sizeof p.r2);
}

// The view returned points into the caller's record and is valid only as long as that array.
std::string_view encode(const PresentationSummary& p, char (&record)[kRecordBytes]) {
  char* at = record;
  eachField(p, [&at](const void* field, std::size_t bytes) {
    std::memcpy(at, field, bytes);
    at += bytes;
  });
  return {record, kRecordBytes};
}

PresentationSummary decode(std::string_view record) {
  PresentationSummary p;
  const char* at = record.data();
  eachField(p, [&at](void* field, std::size_t bytes) {
    // Copied byte by byte because a field may lie unaligned: the fourth starts at byte 12, after
    // three of four bytes.
    std::memcpy(field, at, bytes);
    at += bytes;
  });
  return p;
}

}  // namespace

RunCurve::RunCurve() : rows_(std::make_unique<LogLineStore>(kRowBlockBytes, kRowWindowBytes)) {}

void RunCurve::runStarted(std::int32_t maxPresentations, std::int32_t pairs) {
  *this = RunCurve();
  // Set after the reset above, which drops the previous run's rows and would wipe these values
  // too.
  maxPresentations_ = maxPresentations;
  pairs_ = pairs;
}

void RunCurve::presentationDone(const PresentationSummary& summary) {
  char record[kRecordBytes];
  rows_->appendLine(encode(summary, record));
  last_ = summary;
}

void RunCurve::forEachRow(const std::function<void(const std::string&)>& visit) const {
  rows_->forEachLine(0, rows_->size(), [&visit](std::string_view record) {
    const PresentationSummary p = decode(record);
    // The number of pairs is stored but left out of the row. Presentation 12 with 7 correct, 3 bit
    // errors and R2 0.5 gives "12,7,3,0.500".
    visit(std::to_string(p.presentation) + ',' + std::to_string(p.correct) + ',' + std::to_string(p.bitErrors) +
          ',' + decimals(p.r2, 3));
  });
}

void RunCurve::runEnded(RunEnd end, std::int32_t presentations, const std::string& faultText) {
  ended_ = true;
  end_ = end;
  presentations_ = presentations;
  faultText_ = faultText;
}

std::string curveCsv(const RunCurve& curve) {
  std::string csv = std::string(kCurveCsvHeader) + '\n';
  curve.forEachRow([&csv](const std::string& row) {
    csv += row;
    csv += '\n';
  });
  return csv;
}

std::string runningStatus(const RunCurve& curve, double elapsedSeconds) {
  const PresentationSummary& last = curve.last();
  std::string text = "Presentation " + std::to_string(last.presentation) + " of " +
                     std::to_string(curve.maxPresentations()) + kSeparator + std::to_string(last.correct) + " of " +
                     std::to_string(curve.pairs()) + " pairs correct" + kSeparator + "R2 " + decimals(last.r2, 3) +
                     kSeparator + decimals(elapsedSeconds, 1) + " s";
  // Guards the division at the very start of a run. Later, 50 presentations in 2 seconds show as
  // 25 presentations/s.
  if (elapsedSeconds > 0) {
    text += kSeparator + decimals(last.presentation / elapsedSeconds, 0) + " presentations/s";
  }
  return text;
}

// Call it after runEnded, which sets the outcome, count and fault text read here. The limit
// sentence takes its number from runStarted instead.
std::string endStatus(const RunCurve& curve) {
  switch (curve.end()) {
    case RunEnd::Converged: return "Converged after " + presentationsText(curve.presentations());
    case RunEnd::LimitReached:
      return "Stopped at the limit of " + presentationsText(curve.maxPresentations());
    case RunEnd::Stopped: return "Stopped after " + presentationsText(curve.presentations());
    case RunEnd::Fault: return curve.faultText();
  }
  // Reached only if end() holds none of the four values above.
  return {};
}

}  // namespace ham
