// Saving what a chart or an analysis shows: the data behind it as a text
// file, and the picture of a widget as a PNG file. Both give back a failure
// when the file was not written.
#pragma once

#include <QString>
#include <QWidget>
#include <string_view>

#include "output/status.h"

namespace ham::qt {

// Replaces the file at path with text, byte for byte and atomically
// (writeFileAtomically): the file holds its old or its new contents, never a
// part. Returns its failure "PATH: cannot write (REASON)" when it cannot.
ham::Status exportTextFile(const QString& path, std::string_view text);

// How many pixels of a PNG export stand for one on the screen: a picture
// twice the widget's size is sharp in a report.
inline constexpr int kPngScale = 2;

// Draws widget (hidden or not) at kPngScale times its size and saves that as
// a PNG file at path. Returns the failure "PATH: cannot write" (the picture's
// writer tells no reason) when it cannot.
ham::Status exportWidgetPng(QWidget& widget, const QString& path);

}  // namespace ham::qt
