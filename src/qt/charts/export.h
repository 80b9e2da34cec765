// Saving what a chart or an analysis shows: the data behind it as a text
// file, and the picture of a widget as a PNG file. Both give back what went
// wrong as a text, "" when the file was written.
#pragma once

#include <QString>
#include <QWidget>
#include <string_view>

namespace ham::qt {

// Replaces the file at path with text, byte for byte and atomically
// (writeFileAtomically): the file holds its old or its new contents, never a
// part. Returns "" or "PATH: cannot write (REASON)".
QString exportTextFile(const QString& path, std::string_view text);

// Draws widget at its size (hidden or not) and saves that as a PNG file at
// path. Returns "" or "PATH: cannot write".
QString exportWidgetPng(QWidget& widget, const QString& path);

}  // namespace ham::qt
