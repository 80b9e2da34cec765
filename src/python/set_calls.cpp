/*
 * Turns Python arrays into pattern sets and back, and runs a solve on them in a working folder.
 * Saving and solving both pass their arguments through one builder, which checks shapes, grids,
 * pair counts and parity, then proves the set by writing it as text and parsing that text. A solve
 * hands the finished set to a worker thread while the calling thread watches for a Python
 * interrupt. Failures with an errno go out as operating system errors, and others as value or
 * command errors.
 */
#include "python/set_calls.h"

#include "engine/files/setup.h"
#include "python/arrays.h"
#include "python/interrupt.h"
#include "python/path_files.h"
#include "python/window_solve.h"
#include "ui/pairs/pattern_set_file.h"

namespace hampa {
namespace {

// The length of the patterns of the argument name, a (P, length) array.
std::int32_t sideLength(const py::handle& value, const char* name) {
  const py::array array = numbersArray(value, name);
  if (array.ndim() != 2) valueError(std::string(name) + " has shape " + shapeText(array) + "; expected (P, length).");
  return checkedInt(array.shape(1), (std::string("the length of the patterns of ") + name).c_str(), 1,
                    ham::kMaxSetupLength);
}

// An absent grid gives a default GridShape; of a given one, both numbers must lie in
// 1..kMaxSetupLength.
ham::GridShape gridOf(const Grid& grid, const char* name) {
  if (!grid) return {};
  return {checkedInt(grid->first, name, 1, ham::kMaxSetupLength), checkedInt(grid->second, name, 1,
                                                                              ham::kMaxSetupLength)};
}

// A and B as a pattern set, checked as its file would be read back.
ham::PatternSet patternSet(const py::handle& a, const py::handle& b,
                           const Grid& aGrid,
                           const Grid& bGrid) {
  ham::PatternSet set;
  set.a = {sideLength(a, "A"), gridOf(aGrid, "a_grid")};
  set.b = {sideLength(b, "B"), gridOf(bGrid, "b_grid")};
  // The sides are judged before any element is read, so a grid that does not suit its length is
  // reported first.
  for (const auto& [side, name] : {std::pair{set.a, 'A'}, std::pair{set.b, 'B'}}) {
    const std::string problem = ham::sideProblem(name, side);
    if (!problem.empty()) valueError(problem + ".");
  }
  // Lengths and grids alone decide this, and it switches on the parity rule in the loop below.
  const bool classic = ham::isClassic(set.a, set.b);
  const PatternInput as = readPatterns(a, "A", set.a.length, false, kMaxPairs);
  const PatternInput bs = readPatterns(b, "B", set.b.length, false, kMaxPairs);
  if (as.rows.rows() != bs.rows.rows()) valueError("A and B must hold the same number of patterns.");
  for (std::size_t k = 0; k < as.rows.rows(); ++k) {
    ham::PatternPair pair;
    // Pair elements count from 1, the flat row values from 0. With length 9, pair k = 2 and i = 1
    // read values[2 * 9 + 1 - 1] = values[18], the first element of the third row.
    for (std::int32_t i = 1; i <= set.a.length; ++i) pair.a[i] = as.rows.values[k * set.a.length + i - 1];
    for (std::int32_t i = 1; i <= set.b.length; ++i) pair.b[i] = bs.rows.values[k * set.b.length + i - 1];
    // For example, first eight elements summing to 3 need a ninth of 1. Sets with other lengths or
    // with grids skip this check.
    if (classic && !keepsParity(pair)) {
      valueError("A and B are 9 x 9 without grids, the program's classic set, whose ninth element must be the "
                 "parity of the first eight (their sum mod 2); pair " + std::to_string(k) +
                 " (counted from 0) does not keep it. Give a_grid and b_grid, say (3, 3), to keep them as bitmap "
                 "patterns.");
    }
    set.pairs.push_back(pair);
  }
  // readBack serves only as a check and is dropped; a set the parser refuses is reported here,
  // before a file is written or a run starts.
  ham::PatternSet readBack;
  if (const ham::Status read = ham::parsePatternSet(ham::patternSetText(set), "the pairs", readBack); !read.ok()) {
    valueError(read.message() + ".");
  }
  return set;
}

}  // namespace

py::tuple loadPairs(const FilePath& path) {
  const std::string text = readFileText(path);
  ham::PatternSet set;
  if (const ham::Status read = ham::parsePatternSet(text, pathName(path), set); !read.ok()) valueError(read.message());
  return py::make_tuple(patternArray(sideRows(set, &ham::PatternPair::a, set.a.length), false),
                        patternArray(sideRows(set, &ham::PatternPair::b, set.b.length), false));
}

void savePairs(const FilePath& path, const py::object& a, const py::object& b, const Grid& aGrid,
               const Grid& bGrid) {
  const std::string name = pathName(path);
  // The set is built and checked before the write call begins, so a refused argument leaves an
  // existing file untouched.
  const ham::Status written = ham::writePatternSetFile(name, patternSet(a, b, aGrid, bGrid));
  if (!written.ok()) raiseOsError(written);
}

SolveResult solve(const FilePath& folder, const py::object& a, const py::object& b, const Grid& aGrid,
                  const Grid& bGrid) {
  const std::string name = pathName(folder);
  if (a.is_none() != b.is_none()) valueError("A and B must be given together.");
  std::optional<ham::PatternSet> set;
  // With both A and B None the set stays empty, the run gets an empty pair table, and the grids
  // are not looked at.
  if (!a.is_none()) set = patternSet(a, b, aGrid, bGrid);
  InterruptCheck interrupt;
  WindowSolve run;
  try {
    // The folder and arrays are already C++ values here, so the run can go on without the GIL. The
    // inner lambda is polled on this thread, and its false asks the run to stop.
    run = withoutGil(interrupt, [&] {
      return solveInFolder(name, set, [&] { return interrupt.proceed(0, 0); });
    });
  } catch (const ham::CommandError& error) {
    // Code 0 means there is no errno to report, so the command error goes on unchanged.
    if (error.status().code() == 0) throw;
    raiseOsError(error.status());
  }
  // Tested before the outcome, so an interrupted run raises the interrupt and its partial result
  // is dropped. The Python error must be restored first, because error_already_set takes up the
  // one currently set.
  if (interrupt.interrupted()) {
    interrupt.restoreError();
    throw py::error_already_set();
  }
  // A code here comes from an unreadable setup file; a failure without one is raised as
  // CommandError on the next line.
  if (run.outcome.code() != 0) raiseOsError(run.outcome, run.outcome.message());
  if (!run.outcome.ok()) throw ham::CommandError(run.outcome);
  SolveResult result;
  result.converged = run.converged;
  result.presentations = run.presentations;
  result.r2 = run.r2;
  // The errors of the last presentation, or 0 when the run ended before any, since back() needs a
  // curve that is not empty.
  result.bitErrors = run.curve.empty() ? 0 : run.curve.back().bitErrors;
  result.curve = curveDict(run.curve);
  result.status = run.status;
  result.weights = matrixArray(run.weights, run.aLen, run.bLen);
  return result;
}

}  // namespace hampa
