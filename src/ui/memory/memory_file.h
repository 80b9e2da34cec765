// The memory file (.hamm): a trained memory of any size as plain text that a
// person can read and diff, and that brings the matrix back in a fresh
// session with everything Predict and the analyses need.
//
//   HAM Pattern Associator memory file, version 1
//   A Len: 35
//   A Grid: 5x7                  ("none" for a side without a grid)
//   B Len: 5
//   B Grid: none
//   Run Mode: 2
//   BETA: 0.5
//   LIMIT: 0.5
//   OPTION: 1
//   UNITY: 10
//   Trained Option: 1
//   Presentations: 7
//   Converged: yes               (or "no")
//   R2: 1
//   Program: HAM Pattern Associator 2.2
//   Saved: 2026-12-16T17:41:59Z
//   Weights: 35 x 5
//        12      -4       0       8      -2    (one line an A index, B Len values)
//   ...
//   Pairs: 26                    (only when the pairs it was trained on are known)
//   A 35 5x7                     (the pattern-set file's headers and pair lines)
//   B 5
//   01110/10001/... 00001
//
// Reals are written in the shortest form that reads back as the same double.
// Lines end with CR LF (LF alone is read too). Reading is strict: the first
// fault stops it and is named by file and line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "output/status.h"
#include "ui/pairs/pattern_set.h"

namespace ham {

inline constexpr const char* kMemoryFileExtension = ".hamm";
inline constexpr const char* kMemoryFileFilter = "Memory(*.hamm)|*.hamm";

// Everything a memory file holds.
struct MemoryRecord {
  std::int32_t aLen = 0;  // 1..128, aLen x bLen at most 2700
  std::int32_t bLen = 0;
  GridShape aGrid;  // none, or width x height == aLen
  GridShape bGrid;
  std::int32_t runMode = 2;
  double beta = 0.0;
  double limit = 0.0;
  std::int32_t option = 1;  // the transfer option held: the setup's OPTION, 1 after a Predict
  std::int32_t unity = 10;  // 0..1000
  std::int32_t trainedOption = 1;  // the option the analyses recall with
  std::int32_t presentations = 0;
  bool converged = false;
  double r2 = 0.0;
  std::string program;  // the program that saved it, with its version
  std::string saved;    // when, as UTC "YYYY-MM-DDTHH:MM:SSZ"
  // The cells (i, j), i = 1..aLen, j = 1..bLen, row by row.
  std::vector<std::int32_t> weights;
  // The pairs it was trained on, when they are known.
  std::optional<PatternSet> pairs;
  bool operator==(const MemoryRecord&) const = default;
};

// True when text starts with the memory file's first line (of any version):
// how Load Matrix tells a memory file from a classic matrix file.
bool isMemoryFileText(std::string_view text);

// The named fields from "A Len" to "R2", one "NAME: VALUE" line each ended by
// CR LF, as the file and the runner's "memory" write them.
std::string memoryFieldsText(const MemoryRecord& record);

// The whole file for record (weights holds aLen x bLen cells).
std::string memoryFileText(const MemoryRecord& record);

// Reads text, the contents of the file fileName, into record. Returns the
// first problem as "FILE:LINE: WHAT" (or "FILE: WHAT" for a file that ends
// too early), with record unchanged.
Status parseMemoryFile(std::string_view text, const std::string& fileName, MemoryRecord& record);

// The time to record as saved: now, or SOURCE_DATE_EPOCH when that holds a
// whole number of seconds (so that builds and tests can fix it), as UTC
// "YYYY-MM-DDTHH:MM:SSZ".
std::string memorySavedTime();

// This program's name and version, as the Program field writes them.
std::string memoryProgramText();

}  // namespace ham
