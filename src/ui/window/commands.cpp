#include "ui/window/commands.h"

#include <array>

namespace ham {
namespace {

constexpr std::array<WindowCommand, 11> kCommands = {{
    {1, "Add", &TForm2::Button1Click, "add"},
    {2, "Delete", &TForm2::Button2Click, "delete"},
    {3, "Update", &TForm2::Button3Click, "update"},
    {4, "Next", &TForm2::Button4Click, "next"},
    {5, "Previous", &TForm2::Button5Click, "previous"},
    {6, "Solve", &TForm2::Button6Click, "solve"},
    {7, "Predict", &TForm2::Button7Click, "predict"},
    {8, "Exit", &TForm2::Button8Click, "exit"},
    {9, "Reset", &TForm2::Button9Click, "reset"},
    {10, "Save Matrix", &TForm2::Button10Click, "save"},
    {11, "Load Matrix", &TForm2::Button11Click, "load"},
}};

}  // namespace

std::span<const WindowCommand> windowCommands() { return kCommands; }

const WindowCommand& windowCommand(int button) { return kCommands.at(static_cast<std::size_t>(button - 1)); }

const WindowCommand* commandWithScriptWord(std::string_view word) {
  for (const WindowCommand& command : kCommands) {
    if (command.scriptWord == word) return &command;
  }
  return nullptr;
}

}  // namespace ham
