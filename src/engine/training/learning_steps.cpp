#include "engine/training/learning_steps.h"

#include "engine/math/arithmetic.h"
#include "engine/math/kernels.h"
#include "engine/state/engine_record.h"
#include "engine/state/run_mode.h"

namespace ham {
namespace {

// Turns the elements 1..n into -unity or +unity around unity - 1.
void mapToPlusMinusUnity(Vector& v, std::int32_t n) {
  const std::int32_t unity = engine.unity;
  const std::int32_t below = wrapSub(unity, 1);
  for (std::int32_t i = 1; i <= n; ++i) v[i] = v[i] < below ? wrapSub(0, unity) : unity;
}

}  // namespace

void resetRunTallies() {
  engine.prevBec = 0;
  engine.berSum = 0.0;
  engine.lastResult = true;
  engine.allCorrect = true;
}

void prepareWeights() {
  // A run in mode 1 starts from the setup file's W section, so that block is
  // kept; otherwise a loaded matrix is kept and anything else cleared.
  if (!engine.matrixLoaded && !startsFromSetupMatrix(engine.runMode)) {
    for (std::int32_t r = 1; r <= engine.aLen; ++r) {
      for (std::int32_t c = 1; c <= engine.bLen; ++c) engine.matW[cellIndex(r, c)] = 0;
    }
  }
  engine.matSum = engine.matW;
}

void clearForInitialLearning() {
  engine.matW.fill(0);
  for (Vector* v : {&engine.vecA, &engine.vecB, &engine.netB, &engine.outB}) v->fill(0);
}

void learnInitialPair(bool first) {
  mapToPlusMinusUnity(engine.vecA, engine.aLen);
  mapToPlusMinusUnity(engine.vecB, engine.bLen);
  if (first) {
    learnPair(engine.vecA, engine.aLen, engine.vecB, engine.bLen, engine.matW);
    return;
  }
  learnPair(engine.vecA, engine.aLen, engine.vecB, engine.bLen, engine.matDelta);
  addMatrix(engine.matW, engine.aLen, engine.bLen, engine.matDelta, engine.matSum);
  engine.matW = engine.matSum;
}

long double presentationPercent() {
  return divideReal(engine.presentationNo, engine.maxPresentations) * 100.0L;
}

double r2Of(double correct, std::int32_t pairs) {
  const long double share = divideReal(correct, pairs);
  return heldAsDouble(share * share);
}

}  // namespace ham
