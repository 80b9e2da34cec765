// Edit > Preferences: the program's own settings, kept between sessions
// (QSettings): how much text the log pane keeps in its temporary file.
#pragma once

#include <QDialog>
#include <QSpinBox>

#include "qt/window/top_level.h"

namespace ham::qt {

class PreferencesDialog final : public QDialog {
 public:
  // Shows the settings as they stand now.
  explicit PreferencesDialog(QWidget* parent = nullptr);

  // OK: takes the settings in and keeps them for the next sessions.
  void accept() override;

 private:
  QSpinBox* logBound_;
};

// Takes in the settings kept from the last session and gives window's Edit
// menu its Preferences... entry.
void addPreferencesCommand(AppWindow& window);

}  // namespace ham::qt
