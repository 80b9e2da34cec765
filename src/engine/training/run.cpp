#include "engine/training/run.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/files/patterns.h"
#include "engine/files/setup.h"
#include "engine/math/arithmetic.h"
#include "engine/state/engine_record.h"
#include "engine/state/run_mode.h"
#include "engine/training/learning_steps.h"
#include "engine/training/presentation_step.h"
#include "engine/training/reports.h"
#include "output/formats.h"
#include "output/log_channel.h"
#include "output/report_sink.h"
#include "output/stop.h"

namespace ham {
namespace {

void writeBanner() {
  memoLine("HAM Pattern Associator 2.2");
  memoLine("Error-correcting outer-product memory, 12  May 2001");
  memoLine("                    15 Dec 2026");
  memoLine(" ");
  resultsFile.assign(kResultsFileName);
  resultsFile.rewrite();
  resultsLine("Pattern Associator 2.2");
  resultsLine("Error-correcting outer-product memory, 12 May 2001");
  resultsLine("                    15 Dec 2026");
  resultsFile.writeLine();
}

void logCount(std::int32_t count) {
  memoAppend("Count = ");
  memoLine(fixedText(count, 3, 0));
}

// Reads the next pair into vecA and vecB and reports it to the results file.
void readAndReportPair() {
  readAPattern(engine.vecA);
  readBPattern(engine.vecB);
  reportText(Channels::Results, "A MAT= ");
  fileVector(engine.vecA, engine.aLen);
  reportText(Channels::Results, " B MAT= ");
  fileVector(engine.vecB, engine.bLen);
  endReportLine(Channels::Results);
}

// Advances the progress bar by a step given as a real, cut toward zero.
void stepProgress(long double step) {
  const long double clamped = std::clamp(step, -2147483648.0L, 2147483647.0L);
  if (engine.progressBar != nullptr) engine.progressBar->stepBy(truncatedInt32(clamped));
}

void initialLearning() {
  clearForInitialLearning();
  rewindFile(engine.aDataFile);
  rewindFile(engine.bDataFile);
  const std::int32_t count = countPatterns();
  logCount(count);
  resultsLine("DATA INPUT ");
  rewindFile(engine.aDataFile);
  rewindFile(engine.bDataFile);
  readAndReportPair();
  learnInitialPair(true);
  for (std::int32_t pair = 2; pair <= count; ++pair) {
    readAndReportPair();
    learnInitialPair(false);
  }
}

// A numbered entry: label and number to the results file, label and the
// number in 3 to the pending log line, each followed by a blank.
void writeNumberEntry(std::string_view fileLabel, std::string_view logLabel, std::int32_t number) {
  resultsFile.writeText(fileLabel);
  writeInt(resultsFile, number);
  resultsFile.writeChar(' ');
  memoAppend(logLabel);
  memoAppend(intText(number, 3));
  memoAppend(" ");
}

// One presentation step's entries around presentPair, in both channels.
void presentSample(DeferredIncrements& deferred) {
  const std::int32_t mode = engine.runMode;
  readAPattern(engine.vecA);
  readBPattern(engine.vecB);
  if (writesStepLines(mode)) {
    writeNumberEntry("PS #", "PS #", engine.presentationNo);
    writeNumberEntry("TS#", "TS #", engine.sampleNo);
  }
  engine.lastResult = presentPair(engine.vecA, engine.vecB, engine.aLen, engine.bLen, engine.matW, &deferred);
  if (engine.lastResult) engine.correctCount += 1.0;
  engine.presentationBitErrors += engine.prevBec;  // this step's bit error count
  memoAppend("Result: ");
  memoAppend(engine.lastResult ? std::string_view(" True  ") : std::string_view(" False "));
  memoAppend(" ");
  resultsFile.writeText("Result:");
  writeBool(resultsFile, engine.lastResult, 5);
  resultsFile.writeChar(' ');
  if (writesStepVectors(mode)) {
    reportText(Channels::Both, "A= ");
    reportVector(Channels::Both, engine.vecA, engine.aLen);
    reportText(Channels::Both, " B= ");
    reportVector(Channels::Both, engine.vecB, engine.bLen);
  }
  if (writesStepBlank(mode)) reportText(Channels::Both, " ");
  engine.allCorrect = engine.allCorrect && engine.lastResult;
  if (endsStepLine(mode)) {
    resultsFile.writeLine();
    memoLine(" ");
  }
}

// Whether the run is to end before its next presentation: a stop request, or
// stopAfter (> 0) presentations made.
bool stopWanted(std::int32_t stopAfter) {
  return engine.stopRequested || (stopAfter > 0 && engine.presentationNo > stopAfter);
}

std::int32_t presentationsMade() { return wrapSub(engine.presentationNo, 1); }

RunEnd howTheRunEnded() {
  if (engine.allCorrect) return RunEnd::Converged;
  return engine.presentationNo > engine.maxPresentations ? RunEnd::LimitReached : RunEnd::Stopped;
}

// The R2 field as the run set it last. A run shows R2 after every
// presentation, mostly the value the field already shows: the text is made
// and the field set only when R2 has changed since.
class R2Field {
 public:
  void show(double r2) {
    const auto bits = std::bit_cast<std::uint64_t>(r2);
    if (engine.r2Box == nullptr || (shown_ && bits == bits_)) return;
    engine.r2Box->setText(fixedText(r2, 9, 3));
    shown_ = true;
    bits_ = bits;
  }

 private:
  bool shown_ = false;
  std::uint64_t bits_ = 0;
};

// One presentation of every pair, then the progress bar, the R2 field and
// the observer.
void presentAllPairs(std::int32_t pairCount, DeferredIncrements& deferred, R2Field& r2Field) {
  rewindFile(engine.aDataFile);
  rewindFile(engine.bDataFile);
  engine.lastResult = true;
  engine.allCorrect = true;
  engine.correctCount = 0.0;
  engine.presentationBitErrors = 0;
  for (engine.sampleNo = 1; engine.sampleNo <= pairCount; ++engine.sampleNo) presentSample(deferred);
  engine.presentationNo = wrapAdd(engine.presentationNo, 1);
  stepProgress(presentationPercent());
  engine.r2Value = r2Of(engine.correctCount, pairCount);
  r2Field.show(engine.r2Value);
  if (engine.runObserver != nullptr) {
    engine.runObserver->presentationDone({presentationsMade(), static_cast<std::int32_t>(engine.correctCount),
                                          pairCount, engine.presentationBitErrors, engine.r2Value});
  }
}

// The end of every run: the abort line unless all pairs recalled, the count,
// the final matrix, the files closed, "PROGRAM DONE".
void finishRun() {
  if (!engine.allCorrect) {
    reportLine(Channels::Both, "*** JOB ABORTED DUE TO PRESET LIMIT ***");
  }
  const std::int32_t made = presentationsMade();
  resultsLine("Number of Presenatations: ", made);
  memoAppend("Number of Presenatations: ");
  memoLine(fixedText(made, 5, 0));
  resultsLine("======= FINAL MATRIX =========");
  memoLine("======= FINAL MATRIX ========");
  fileMatrix(engine.matW, engine.aLen, engine.bLen);
  splitMatrix(engine.matW, engine.aLen, engine.bLen);
  engine.bDataFile.close();
  engine.aDataFile.close();
  resultsFile.close();
  stepProgress(100.0L - presentationPercent());
  memoLine("PROGRAM DONE");
}

}  // namespace

void startTraining(const std::string& aName, const std::string& bName, const std::string& setupName) {
  engine.stopRequested = false;
  writeBanner();
  if (!fileExists(aName) || !fileExists(bName)) {
    stopProgram(Channels::Results, {"Files " + aName + " and " + bName + " are not available", "Terminating Program"});
  }
  engine.aDataFile.assign(aName);
  engine.aDataFile.reset();
  engine.bDataFile.assign(bName);
  engine.bDataFile.reset();
  resetRunTallies();
  readSetup(setupName);
  prepareWeights();
  if (!startsFromSetupMatrix(engine.runMode) && engine.maxPresentations != 0) {
    initialLearning();
    fileMatrix(engine.matW, engine.aLen, engine.bLen);
    engine.patternCount = countPatterns();
    logCount(engine.patternCount);
  }
  memoLine("************WORKING************");
  if (startsFromSetupMatrix(engine.runMode)) engine.patternCount = countPatterns();
  engine.allCorrect = false;
  engine.presentationNo = 1;
}

void trainingLoop() {
  // A stop asked for by stopAfter ends the run like a smaller MAX would.
  const std::int32_t stopAfter = std::exchange(engine.stopAfter, 0);
  engine.correctCount = 0.0;
  const std::int32_t pairCount = countPatterns();
  if (engine.progressBar != nullptr) {
    engine.progressBar->setRange(0, 100);
    engine.progressBar->stepBy(-100);
  }
  if (engine.runObserver != nullptr) engine.runObserver->runStarted(engine.maxPresentations, pairCount);
  try {
    {
      DeferredIncrements deferred;
      R2Field r2Field;
      while (engine.presentationNo <= engine.maxPresentations && !engine.allCorrect && !stopWanted(stopAfter)) {
        presentAllPairs(pairCount, deferred, r2Field);
      }
    }
    finishRun();
  } catch (const std::exception& error) {
    if (engine.runObserver != nullptr) {
      engine.runObserver->runEnded(RunEnd::Fault, wrapSub(engine.presentationNo, 1), error.what());
    }
    throw;
  }
  if (engine.runObserver != nullptr) engine.runObserver->runEnded(howTheRunEnded(), presentationsMade(), {});
}

void requestStop() { engine.stopRequested = true; }

}  // namespace ham
