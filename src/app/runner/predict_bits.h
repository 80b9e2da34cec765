// The runner's "predictbits BITS": Predict for a bitmap pattern.
#pragma once

#include <string>
#include <string_view>

#include "app/runner/screen.h"
#include "ui/window/model.h"

namespace ham {

// True for the word "predictbits".
bool isPredictBitsCommand(std::string_view command);

// Runs "predictbits BITS", argument being BITS: the A pattern's elements as
// the digits 0 and 1, element 1 first, optionally split into grid rows by
// "/". Recalls its B pattern (TForm2::predictPattern) and prints the line
// "recalled BITS" with the B Len recalled elements; after an error report it
// prints nothing more. Returns false with the reason in problem when BITS is
// missing, holds another character or more than 128 elements.
bool runPredictBitsCommand(std::string_view argument, TForm2& form, RunnerScreen& screen, std::string& problem);

}  // namespace ham
