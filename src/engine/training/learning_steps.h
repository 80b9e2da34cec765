// The arithmetic steps of a training run that every way of running one
// shares: the normal run, which reads its pairs from the pattern files and
// reports each step, and the quiet run of the analyses, which takes its pairs
// from memory and reports nothing. Each works on `engine`.
#pragma once

#include <cstdint>

namespace ham {

// The tallies a run starts from: prevBec and berSum 0, lastResult and
// allCorrect true.
void resetRunTallies();

// Prepares matW before a run: a run in mode 1 starts from the setup file's W
// section and a loaded matrix is kept, otherwise the aLen x bLen block is
// cleared; then matSum := matW.
void prepareWeights();

// The start of the initial learning: matW and the vectors vecA, vecB, netB and
// outB cleared.
void clearForInitialLearning();

// Learns the pair in vecA and vecB as the initial learning does: both mapped
// to -unity or +unity around unity - 1, then their outer product learnt into
// matW for the first pair, or into matDelta and added to matW through matSum
// (whole tables copied) for every further pair. Raises FloatError as
// learnPair does.
void learnInitialPair(bool first);

// presentationNo / maxPresentations x 100 in extended precision: the progress
// after a presentation. Raises FloatError when maxPresentations is 0.
long double presentationPercent();

// R2 of a presentation: (correct / pairs) squared, held as a double. Raises
// FloatError "Invalid floating point operation" when pairs is 0.
double r2Of(double correct, std::int32_t pairs);

}  // namespace ham
