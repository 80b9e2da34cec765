/*
 * Passes each box request on to the screen's dialogs or to the given file dialog, after a flush
 * whose exception, if one is raised, leaves the function before the box call.
 */
#include "ui/screen/dialog_boxes.h"

#include "output/text_file.h"

namespace ham {
std::string showInputBox(const Screen& screen, const std::string& title, const std::string& prompt,
                         const std::string& text) {
  TextFile::flushAllOrRaise();
  return screen.dialogs->inputBox(title, prompt, text);
}

void showMessageBox(const Screen& screen, const std::string& text) {
  TextFile::flushAllOrRaise();
  screen.dialogs->messageBox(text);
}

bool showFileDialog(FileDialog& dialog, const std::string& filter, std::string& fileName) {
  TextFile::flushAllOrRaise();
  return dialog.execute(filter, fileName);
}

}  // namespace ham
