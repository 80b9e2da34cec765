/*
 * Holds one settings object, built on first call and shared afterwards.
 */
#include "ui/window/log_pane_settings.h"

namespace ham {

LogPaneSettings& logPaneSettings() {
  static LogPaneSettings settings;
  return settings;
}

}  // namespace ham
