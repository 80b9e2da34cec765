/*
 * Keeps the fixed table that ties each button number to its caption, click handler, script word
 * and tool tip, and gives three ways into it: the whole table, a lookup by number and a lookup by
 * word. The lookup by number goes straight to a position, so it depends on the order of the rows;
 * the lookup by word searches them. Results refer to the table itself, which lasts as long as the
 * program, so callers may hold on to them.
 */
#include "ui/window/commands.h"

#include <array>

namespace ham {
namespace {

// Row n - 1 must describe Button n, since windowCommand uses the position and does not compare the
// button field.
constexpr std::array<WindowCommand, kButtonCount> kCommands = {{
    {kAddButton, "Add", &TForm2::Button1Click, "add", "Add the ticked boxes as a new pair after the last one"},
    {kDeleteButton, "Delete", &TForm2::Button2Click, "delete", "Delete the current pair; the pairs after it move up"},
    {kUpdateButton, "Update", &TForm2::Button3Click, "update", "Replace the current pair with the ticked boxes"},
    {kNextButton, "Next", &TForm2::Button4Click, "next", "Show the next pair in the boxes"},
    {kPreviousButton, "Previous", &TForm2::Button5Click, "previous", "Show the previous pair in the boxes"},
    {kSolveButton, "Solve", &TForm2::Button6Click, "solve",
     "Train the matrix on the pairs (F5): reads morv100gSetup.dat, writes adata100.dat, bdata100.dat and the "
     "results file vxr21res.txt"},
    {kPredictButton, "Predict", &TForm2::Button7Click, "predict",
     "Recall the B pattern for the ticked A boxes (F6) and show it in the B boxes; writes the log only"},
    {kExitButton, "Exit", &TForm2::Button8Click, "exit", "End the program; the pairs stay in the autosave"},
    {kResetButton, "Reset", &TForm2::Button9Click, "reset", "Forget the pairs in use; Edit > Undo (Ctrl+Z) brings them back"},
    {kSaveMatrixButton, "Save Matrix", &TForm2::Button10Click, "save",
     "Write the weight matrix to a file you choose: a .wmat1 file of nine lines of eight values, or a memory "
     "file (.hamm) that keeps a matrix of any size whole, with its lengths, settings and pairs"},
    {kLoadMatrixButton, "Load Matrix", &TForm2::Button11Click, "load",
     "Read a .wmat1 file or a memory file (.hamm) of any size into the weight matrix; the next Solve trains on "
     "from it"},
}};

}  // namespace

std::span<const WindowCommand> windowCommands() { return kCommands; }

// Button 1 is row 0 and Button 11 row 10. A button of 0 turns into a huge index, so at() throws
// std::out_of_range for it as it does for 12.
const WindowCommand& windowCommand(int button) { return kCommands.at(static_cast<std::size_t>(button - 1)); }

// The match is exact and case-sensitive, so "Add" does not find "add".
const WindowCommand* commandWithScriptWord(std::string_view word) {
  for (const WindowCommand& command : kCommands) {
    if (command.scriptWord == word) return &command;
  }
  return nullptr;
}

}  // namespace ham
