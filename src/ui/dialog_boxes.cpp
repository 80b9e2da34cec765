/*
 * Opens the input, message and file boxes through the toolkit objects the caller passes in. The
 * open text files are flushed before each box, so output written so far is not held back while the
 * user is being asked.
 */
#include "ui/dialog_boxes.h"

#include "output/errors.h"
#include "output/text_file.h"

namespace ham {
namespace {

void flushBeforeBox() {
  // A failed flush raises IoError, and then the box does not open.
  if (const int code = TextFile::flushAll(); code != 0) throw IoError(code);
}

}  // namespace

std::string showInputBox(const Screen& screen, const std::string& title, const std::string& prompt,
                         const std::string& text) {
  flushBeforeBox();
  return screen.dialogs->inputBox(title, prompt, text);
}

void showMessageBox(const Screen& screen, const std::string& text) {
  flushBeforeBox();
  screen.dialogs->messageBox(text);
}

bool showFileDialog(FileDialog& dialog, const std::string& filter, std::string& fileName) {
  flushBeforeBox();
  return dialog.execute(filter, fileName);
}

}  // namespace ham
