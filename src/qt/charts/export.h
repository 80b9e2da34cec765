// Saving what a chart shows: the picture of a widget as a PNG file and the
// data behind it as a text file.
#pragma once

#include <QString>
#include <QWidget>
#include <string>

namespace ham::qt {

// Replaces the file at path with text, byte for byte. Returns false, leaving
// any earlier file in place, when the file cannot be written in full.
bool writeTextFile(const QString& path, const std::string& text);

// Draws widget at its size (hidden or not) and saves that as a PNG file at
// path. Returns false when the file cannot be written.
bool saveWidgetPng(QWidget& widget, const QString& path);

}  // namespace ham::qt
