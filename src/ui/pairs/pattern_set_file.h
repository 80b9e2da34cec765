// The pattern-set file: a plain text file that holds a whole PatternSet.
//
//   # comment (from "#" to the end of any line)
//   A LENGTH [WIDTHxHEIGHT]
//   B LENGTH [WIDTHxHEIGHT]
//   APATTERN BPATTERN        (one pair a line, at most 256)
//
// LENGTH is 1..128; a grid's WIDTH and HEIGHT are from 1 and multiply to
// LENGTH. A pattern is its elements as the digits 0 and 1, element 1 first;
// a side with a grid writes its HEIGHT rows of WIDTH digits separated by "/".
// In the classic set (A 9, B 9, no grids) element 9 is the parity of elements
// 1 to 8. Blank lines and comments are skipped; lines end with CR LF (LF
// alone is read too).
#pragma once

#include <string>
#include <string_view>

#include "output/status.h"
#include "ui/pairs/pattern_set.h"

namespace ham {

inline constexpr const char* kPatternSetFileFilter = "Pattern set(*.pairs)|*.pairs";

// The header line of a side, without a line end: "A 9" or "A 35 5x7".
std::string sideHeader(char name, const PatternShape& side);

// A pattern as the file writes it: "101000001", or "01110/10001/..." on a
// side with a grid.
std::string patternWord(const PatternShape& side, const PatternElements& elements);

// The whole file for set: a comment line, the two headers, one line a pair.
std::string patternSetText(const PatternSet& set);

// Writes patternSetText(set) to path atomically (writeFileAtomically).
// Returns its failure "PATH: cannot write (REASON)" when it cannot.
Status writePatternSetFile(const std::string& path, const PatternSet& set);

// Reads text, the contents of the file fileName, into set. Returns the first
// problem, "FILE:LINE: WHAT" (or "FILE: WHAT" for a file that ends before
// its headers), with set unchanged. The lines are numbered from firstLine
// (text may be the end of a larger file).
Status parsePatternSet(std::string_view text, const std::string& fileName, PatternSet& set,
                            std::size_t firstLine = 1);

// Reads one side of a new set as the runner's "newset" and File > New Set
// give it: a length ("35") or a grid ("5x7", its length the product) into
// side. Returns what is wrong ("the A side \"5y7\" is not a length or
// WIDTHxHEIGHT", or sideProblem's text), with side unchanged.
Status parseSideWord(char name, std::string_view word, PatternShape& side);

// Reads a pattern typed as a command's word: the digits 0 and 1 of
// elements 1.., "/" allowed anywhere between them (grid rows), 1 to 128
// elements, into elements (1..length) and length. Returns false, with both
// unchanged, for any other word.
bool parseBitsWord(std::string_view word, PatternElements& elements, std::int32_t& length);

// Reads a pair for set's shapes from its two pattern words as the file writes
// them (parity checked in the classic set) into pair. Returns the problem
// ("the A pattern has 8 elements, not 9"), with pair unchanged.
Status parsePairWords(const PatternSet& set, std::string_view aWord, std::string_view bWord, PatternPair& pair);

// Reads the file at path into set as parsePatternSet; a file that cannot be
// read gives the read's failure "PATH: cannot read (REASON)".
Status readPatternSetFile(const std::string& path, PatternSet& set);

}  // namespace ham
