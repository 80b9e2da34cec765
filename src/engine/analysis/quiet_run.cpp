/*
 * Trains the matrix from pairs in memory, using the shared engine record as its working state. The
 * setup is stored first, because preparing the weights, choosing the run mode and scaling the
 * pairs depend on it. Initial learning follows where the mode asks for it, and then whole
 * presentations repeat until one has no wrong pair or the maximum is reached.
 */
#include "engine/analysis/quiet_run.h"

#include "engine/files/patterns.h"
#include "engine/math/arithmetic.h"
#include "engine/state/run_mode.h"
#include "engine/training/learning_steps.h"
#include "engine/training/presentation_step.h"
#include "output/discard.h"

namespace ham {
namespace {

// What the files give when there are no pairs: the two terminator lines.
PairValues terminatorPair() {
  PairValues pair;
  pair.a[1] = kPatternTerminator;
  pair.b[1] = kPatternTerminator;
  return pair;
}

void initialLearning(const PairList& pairs) {
  clearForInitialLearning();
  const PairList learnt = scaledPairs(pairs.empty() ? PairList{terminatorPair()} : pairs);
  for (std::size_t k = 0; k < learnt.size(); ++k) {
    // learnInitialPair is handed only the first-pair flag, so the pair itself travels through
    // engine.vecA and engine.vecB.
    engine.vecA = learnt[k].a;
    engine.vecB = learnt[k].b;
    learnInitialPair(k == 0);
  }
}

}  // namespace

PairList scaledPairs(const PairList& pairs) {
  PairList scaled = pairs;
  for (PairValues& pair : scaled) {
    for (Vector* v : {&pair.a, &pair.b}) {
      for (std::int32_t& value : *v) value = scaledPatternValue(value);
    }
  }
  return scaled;
}

TrainingOutcome quietTraining(const RunSetup& setup, const PairList& pairs, AnalysisProgress* progress) {
  // Has to live until the function returns, so that output from every step below is discarded.
  const DiscardOutput quiet;
  resetRunTallies();
  storeRunSetup(setup);
  prepareWeights();
  const auto pairCount = static_cast<std::int32_t>(pairs.size());
  if (!startsFromSetupMatrix(engine.runMode) && engine.maxPresentations != 0) {
    initialLearning(pairs);
    engine.patternCount = pairCount;
  }
  if (startsFromSetupMatrix(engine.runMode)) engine.patternCount = pairCount;
  // Must be false here, or the loop below would not start; it also makes a run without
  // presentations report converged as false.
  engine.allCorrect = false;
  engine.presentationNo = 1;

  // Scaled only now because the scaling uses the unity that storeRunSetup has put into engine.
  const PairList presented = scaledPairs(pairs);
  TrainingOutcome outcome;
  engine.correctCount = 0.0;
  DeferredIncrements deferred;
  while (engine.presentationNo <= engine.maxPresentations && !engine.allCorrect) {
    engine.lastResult = true;
    // Starts true and is ANDed with each pair's result, so a single wrong pair keeps it false for
    // the rest of the presentation.
    engine.allCorrect = true;
    engine.correctCount = 0.0;
    outcome.bitErrors = 0;
    for (engine.sampleNo = 1; engine.sampleNo <= pairCount; ++engine.sampleNo) {
      const PairValues& pair = presented[static_cast<std::size_t>(engine.sampleNo - 1)];
      engine.lastResult = presentPair(pair.a, pair.b, engine.aLen, engine.bLen, engine.matW, &deferred);
      if (engine.lastResult) engine.correctCount += 1.0;
      engine.allCorrect = engine.allCorrect && engine.lastResult;
      outcome.bitErrors += engine.prevBec;
    }
    engine.presentationNo = wrapAdd(engine.presentationNo, 1);
    presentationPercent();  // the progress step: it faults as Solve's does
    engine.r2Value = r2Of(engine.correctCount, pairCount);
    outcome.r2 = engine.r2Value;
    engine.presentationBitErrors = outcome.bitErrors;
    // presentationNo has already moved on, so one less is the number finished. A stop leaves by
    // exception, with engine as the run has it so far.
    checkProgress(progress, wrapSub(engine.presentationNo, 1), engine.maxPresentations);
  }
  presentationPercent();  // the last progress step
  outcome.converged = engine.allCorrect;
  // When the third presentation recalls everything, presentationNo stands at 4 and this gives 3.
  outcome.presentations = wrapSub(engine.presentationNo, 1);
  return outcome;
}

}  // namespace ham
