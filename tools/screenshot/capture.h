// How the screenshot tool captures what it shows: from the screen, after the
// window system has drawn it.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

namespace ham::screenshot {

// The screen within area, written to path; false (said on stderr) when the
// file cannot be written.
bool grabArea(const QRect& area, const QString& path);

// The window with its frame, written to path, as grabArea.
bool grab(QWidget& window, const char* path);

// Lets the window system draw what was just shown.
void settle();

}  // namespace ham::screenshot
