// The runner's commands on the window's own controls: the check boxes, the
// buttons, the pair table's rows, what the window shows, and the bitmap
// Predict.
#pragma once

#include "ui/script/script_line.h"

namespace ham {

// "tick C..." / "untick C...": ticks or clears the boxes captioned C; an
// unknown caption changes no box.
Status tickBoxes(const ScriptLine& line, Runner& runner);
Status untickBoxes(const ScriptLine& line, Runner& runner);

// A button of the window's command table, by its script word. Save Matrix
// and Load Matrix take the rest of the line as the path that answers their
// dialog (none: cancelled), and a path they could not save to or load from
// marks the exit status (fileFailed); the other buttons take no words.
Status clickButton(const ScriptLine& line, Runner& runner);

// "memory": the held matrix's named fields as the memory file writes them,
// one line each after the word "memory" ("memory A Len: 35"), then its pairs'
// count when they are known and when and by what it was saved when it came
// from a memory file; "memory none" before any run or load.
Status printMemory(const ScriptLine& line, Runner& runner);

// "show": the line "boxes A=xxxxxxxx B=xxxxxxxx index=[EDIT1] r2=[EDIT2]
// progress=N", the boxes of each side in the order they stand.
Status showWindow(const ScriptLine& line, Runner& runner);

// "curve": the last run's series as CSV, a line each.
Status printCurve(const ScriptLine& line, Runner& runner);

// "estimate": the line "estimate BYTES", the most bytes Solve's run of the
// setup file and the active set can write to its results file, its log and
// the temporary files (estimateLine), or "estimate unknown" when the setup
// file gives none.
Status printRunEstimate(const ScriptLine& line, Runner& runner);

// "logbound BYTES": the most text the log pane's temporary file keeps from
// the next line on (1 MiB or more); the runner, whose log goes to standard
// output, takes it too.
Status boundLogPane(const ScriptLine& line, Runner& runner);

// "row K": makes row K current as a click on it does (TForm2::rowClick); a K
// that is no row in use changes nothing. K must be a whole number.
Status clickRow(const ScriptLine& line, Runner& runner);

// "stopafter N": the next Solve stops at the end of presentation N (1 or
// more), as a Stop pressed then would.
Status stopAfter(const ScriptLine& line, Runner& runner);

// "predictbits BITS": the A pattern's elements as the digits 0 and 1,
// element 1 first, optionally split into grid rows by "/". Recalls its B
// pattern (TForm2::predictPattern) and prints "recalled BITS" with the B Len
// recalled elements; after an error report it prints nothing more. BITS
// must hold only 0, 1 and "/", and 1 to 128 elements.
Status predictBits(const ScriptLine& line, Runner& runner);

}  // namespace ham
