// The log pane on screen: an append-only line store drawn by a view that
// paints only the lines in sight, so it stays quick with millions of lines.
// Read-only; whole lines can be selected with the mouse and copied, and
// Ctrl+Home and Ctrl+End bring the first and the last line in sight. Its
// temporary file keeps the text within the program's log pane bound
// (ui/window/log_pane_settings.h).
#pragma once

#include <QAbstractScrollArea>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "output/log_channel.h"
#include "output/log_line_store.h"

namespace ham::qt {

class LiveRepaint;

class LogView : public QAbstractScrollArea, public ham::LogPane {
  Q_OBJECT

 public:
  // liveRepaint, when given, gets a tick after every append.
  explicit LogView(QWidget* parent = nullptr, LiveRepaint* liveRepaint = nullptr);

  // Stores line as the new last line; the screen catches up when the event
  // loop runs next or at the next live repaint. Fails like
  // LogLineStore::appendLine.
  void appendLine(std::string_view line) override;
  // Stores each line of lines as appendLine does, with one live repaint tick
  // for all; known as LogLineStore::appendLines takes it.
  void appendLines(std::string_view lines, const ham::KnownLines& known) override;

  const LogLineStore& store() const { return store_; }

  // Brings the scroll bars up to the stored lines, keeps the last line in
  // sight when the view was showing the end, and schedules a repaint.
  void syncToStore();

  // The selected lines, first..last inclusive; `empty` when none is.
  struct Selection {
    std::size_t first = 0;
    std::size_t last = 0;
    bool empty = true;
  };
  Selection selection() const;

  // Puts the selected lines, each followed by "\n", on the clipboard, read
  // from the store one at a time so that the clipboard's text is their only
  // copy. Should the store fail to read lines back, one line giving the
  // reason stands for the rest.
  void copySelection();

  int lineHeight() const;

  // The pane's width, frame and scroll bar included, that shows lines of
  // characters characters whole.
  int widthShowing(int characters) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Stores line and schedules the screen's catching up.
  void storeLine(std::string_view line);
  // Brings the scroll bars up to the store once the event loop runs.
  void queueSync();
  std::size_t lineAt(int y) const;
  int fullRowsInSight() const;

  LogLineStore store_;
  LiveRepaint* liveRepaint_;
  std::size_t anchor_ = 0;
  std::size_t cursor_ = 0;
  bool hasSelection_ = false;
  bool syncQueued_ = false;
};

}  // namespace ham::qt
