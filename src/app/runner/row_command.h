// The runner's "row K": a click on row K of the pair table.
#pragma once

#include <string>
#include <string_view>

#include "ui/window/model.h"

namespace ham {

// True for the word "row".
bool isRowCommand(std::string_view command);

// Runs "row K", argument being K: makes row K current as a click on it does
// (TForm2::rowClick); a K that is no row in use changes nothing. Returns false
// with the reason in problem when K is not a whole number.
bool runRowCommand(std::string_view argument, TForm2& form, std::string& problem);

}  // namespace ham
