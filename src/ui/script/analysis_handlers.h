// The runner's analysis commands: "recallb", "settle", "noise K [SAMPLES
// SEED]", "noiseb K [SAMPLES SEED]", "capacity MAXP STEP DENSITY SEED" and
// "sweep GRID.csv OUT.csv [-j N]". Each checks its request as the window
// does, prints its table as CSV on stdout (sweep writes OUT.csv instead) and
// changes nothing in the window's engine.
//
// Words that do not fit the command, or a request the analysis refuses, give
// the problem "usage: USAGE" (the script then stops). An analysis that
// cannot run (no pairs, nothing trained, a bad setup file or grid, a
// floating-point fault, an OUT file that cannot be written) gives the error
// report on stderr and marks the exit status (analysisFailed); the script
// goes on.
#pragma once

#include "ui/script/script_line.h"

namespace ham {

// "recallb": Recall A from B, then "recallb A=xxxxxxxx", the A boxes it
// leaves (the digits of elements 1..8, the order of the A boxes). On a
// bitmap set it recalls from the current pair's B pattern and prints the A
// pattern recalled as the pattern-set file writes it ("recallb A=01110/...").
Status recallAFromBoxes(const ScriptLine& line, Runner& runner);

Status settleBoxes(const ScriptLine& line, Runner& runner);
// noise from A to B for "noise", from B to A for "noiseb".
Status noiseTolerance(const ScriptLine& line, Runner& runner);
Status capacity(const ScriptLine& line, Runner& runner);
Status sweep(const ScriptLine& line, Runner& runner);
// "sweepgrid GRID.csv COLUMN=FROM:TO:STEP ...": writes the grid of every
// combination of the ranges (gridTextFromRanges) to GRID.csv.
Status sweepGrid(const ScriptLine& line, Runner& runner);

// "trace [BITS] [ROUNDS]": the recall trace from BITS (a first word of A Len
// digits 0 and 1, or with "/" between grid rows; with two words the first is
// always BITS), else from the A boxes or a bitmap set's current pair's A
// pattern; ROUNDS 50 by default. Prints round,a,b,energy,a_flips,b_flips and
// the line verdict,KIND,K,DISTANCE,END,CYCLE.
Status recallTrace(const ScriptLine& line, Runner& runner);
// "basins R [SAMPLES SEED]" (1000 and 1 by default): pair,r,probes,stored,share
// and a line radius,K,RADIUS a pair.
Status basins(const ScriptLine& line, Runner& runner);
// "energy": pair,energy for each stored pair.
Status pairEnergies(const ScriptLine& line, Runner& runner);

}  // namespace ham
