// Settling: the A boxes' pattern sent back and forth through the trained
// matrix until it stops changing, as the runner's "settle" asks for it.
#pragma once

#include "engine/analysis/bidirectional_recall.h"
#include "ui/analysis/outcome.h"
#include "ui/screen/controls.h"

namespace ham {

// rounds,settled,a,b: the pair as the digits 1 (above 0) and 0 of elements
// 1..aLen and 1..bLen.
CsvTable settleCsv(const SettleOutcome& outcome);

// The A boxes' pattern (eight elements and its parity, scaled by unity), or
// on a bitmap set its current pair's A pattern, settled between the two
// sides (settle, with the option the matrix was trained with), as a one-row
// table (settleCsv) and no chart. Raises CommandError when nothing has been
// trained, when a bitmap set has no current pair or its A length is not the
// matrix's, FloatError as the kernels do.
AnalysisOutcome runSettle(const Screen& screen);

}  // namespace ham
