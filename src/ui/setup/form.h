// The setup form: the nine values of the setup file as the Setup dialog
// shows, checks and writes them.
//
// The file is read as the engine reads it (parseSetupText). It is written one
// value a line, each line ended by CR LF, followed by the text after the
// ninth value's line kept byte for byte (the W section, which run mode 1
// reads).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/setup.h"  // kSetupFileName
#include "engine/state/setup_values.h"
#include "output/status.h"

namespace ham {

enum class SetupValueType { Integer, Real };

// One value of the file: its name as the results file echoes it, its type,
// the values the form allows (an Integer lies in min..max) and what it means.
struct SetupField {
  std::string_view name;
  SetupValueType type;
  std::int32_t min;
  std::int32_t max;
  std::string_view allowed;
  std::string_view explanation;
};

// The nine fields in the order of the file (indexed by SetupValueIndex).
const std::array<SetupField, kSetupValueCount>& setupFields();

struct SetupForm {
  std::array<std::string, kSetupValueCount> values;  // each value as written
  std::string rest;                                  // the text after the ninth value's line
  bool operator==(const SetupForm&) const = default;
};

// The example folder's values: 2, 100, 9, 9, 0, 0.5, 0.5, 1, 10, no rest.
SetupForm defaultSetupForm();

// One thing wrong with a value of the form.
struct SetupProblem {
  int field;         // a SetupValueIndex
  std::string text;  // "200 is not allowed (1 to 128)"
  bool operator==(const SetupProblem&) const = default;
};

// Checks every value of form: it is one token that converts as the engine
// reads it, of at most the engine's token length, and an Integer lies in its
// field's min..max; A Len x B Len is at most 2700 (a problem of B Len); a
// Simulation value of 1 needs a file NUTEST.DAT in folder ("" for the
// working folder). Returns the problems in field order, none when the form
// is valid.
std::vector<SetupProblem> checkSetupForm(const SetupForm& form, const std::string& folder);

// Reads the setup file at path into form and checks it (checkSetupForm, with
// the file's folder). Returns every problem, each a failure, as
// "PATH:LINE: NAME: WHAT", the line being where the value stands; a file that
// ends before its ninth value gives "PATH: the file ends after K of the 9
// values" and the values it lacks keep form's texts. A file that cannot be
// read gives only the read's failure "PATH: cannot read (REASON)", with form
// unchanged.
std::vector<Status> readSetupForm(const std::string& path, SetupForm& form);

// The values of form, which has no problems (checkSetupForm), as the engine
// reads them.
SetupValues setupFormValues(const SetupForm& form);

// The file's text for form: each value and CR LF, then the rest.
std::string setupText(const SetupForm& form);

// Writes setupText(form) to path atomically (writeFileAtomically). Returns
// its failure "PATH: cannot write (REASON)" when it cannot.
Status writeSetupForm(const std::string& path, const SetupForm& form);

}  // namespace ham
