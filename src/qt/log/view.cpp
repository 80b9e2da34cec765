/*
 * Shows a growing log as a scrolled pane in which whole lines can be selected and copied.
 * Appending puts text into store_ at once, while the scroll bars and the repaint follow in a
 * queued syncToStore, one for a whole burst of lines. The vertical scroll bar counts lines and the
 * horizontal one pixels, and painting and hit testing both take the vertical value as the first
 * line in sight. The selection is a pair of line indices, anchor_ and cursor_, in either order.
 */
#include "qt/log/view.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <string>

#include "output/errors.h"
#include "qt/log/live_repaint.h"
#include "ui/window/log_pane_settings.h"

namespace ham::qt {
namespace {

constexpr int kTextMargin = 3;

// The width of characters characters of font, in whole pixels (a character
// is not always a whole number of pixels wide).
int textWidth(const QFont& font, long long characters) {
  // Capped while still a double, since converting a value beyond int's range is undefined. One "M"
  // stands for every character, which holds for the fixed-width font set in the constructor.
  return static_cast<int>(std::min<double>(
      std::ceil(QFontMetricsF(font).horizontalAdvance(QLatin1Char('M')) * static_cast<double>(characters)), INT_MAX));
}

QString latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Calls visit with lines first..last-1 of store; when the store cannot read
// them back from its file, with the reason in place of the rest of them.
void visitLines(const LogLineStore& store, std::size_t first, std::size_t last,
                const std::function<void(std::string_view)>& visit) {
  // Lines visited before the failure stay visited, so the reason appears as one more line after
  // them, both on screen and in copied text.
  try {
    store.forEachLine(first, last, visit);
  } catch (const ham::CommandError& error) {
    visit(std::string("(log text unreadable: ") + error.what() + ")");
  }
}

}  // namespace

LogView::LogView(QWidget* parent, LiveRepaint* liveRepaint)
    : QAbstractScrollArea(parent), liveRepaint_(liveRepaint) {
  setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  setFocusPolicy(Qt::StrongFocus);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  viewport()->setCursor(Qt::IBeamCursor);
  verticalScrollBar()->setSingleStep(1);
}

void LogView::appendLine(std::string_view line) {
  storeLine(line);
  if (liveRepaint_ != nullptr) liveRepaint_->tick();
}

void LogView::appendLines(std::string_view lines, const ham::KnownLines& known) {
  // Handed over before each append, so that this append already works under the current setting.
  store_.setSpillBound(ham::logPaneSettings().bound);
  store_.appendLines(lines, known);
  queueSync();
  if (liveRepaint_ != nullptr) liveRepaint_->tick();
}

void LogView::storeLine(std::string_view line) {
  store_.setSpillBound(ham::logPaneSettings().bound);
  store_.appendLine(line);
  queueSync();
}

void LogView::queueSync() {
  // The flag keeps at most one sync waiting. The queued call runs when the event loop next does,
  // which during a long command is inside tick().
  if (!syncQueued_) {
    syncQueued_ = true;
    QMetaObject::invokeMethod(this, &LogView::syncToStore, Qt::QueuedConnection);
  }
}

int LogView::widthShowing(int characters) const {
  return textWidth(font(), characters) + 2 * kTextMargin + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

int LogView::lineHeight() const { return std::max(1, fontMetrics().lineSpacing()); }

// Counts whole rows only and is at least 1, so the page step stays positive even in a tiny
// viewport.
int LogView::fullRowsInSight() const { return std::max(1, viewport()->height() / lineHeight()); }

void LogView::syncToStore() {
  // Cleared first, so that a line stored from here on queues a sync of its own.
  syncQueued_ = false;
  QScrollBar* vertical = verticalScrollBar();
  // Read before the range changes, as the new maximum would hide whether the end was in sight.
  // With 20 rows and 100 lines the maximum is 80; after 10 more lines a view at 80 follows to 90,
  // while one scrolled back to 50 stays there.
  const bool showingEnd = vertical->value() >= vertical->maximum();
  const int rows = fullRowsInSight();
  const auto lines = static_cast<long long>(store_.size());
  vertical->setPageStep(rows);
  vertical->setRange(0, static_cast<int>(std::clamp<long long>(lines - rows, 0, INT_MAX)));
  if (showingEnd) vertical->setValue(vertical->maximum());

  QScrollBar* horizontal = horizontalScrollBar();
  const long long width = static_cast<long long>(textWidth(font(), static_cast<long long>(store_.longestLine()))) +
                          2 * kTextMargin;
  horizontal->setPageStep(viewport()->width());
  horizontal->setSingleStep(fontMetrics().horizontalAdvance(QLatin1Char('M')));
  horizontal->setRange(0, static_cast<int>(std::clamp<long long>(width - viewport()->width(), 0, INT_MAX)));
  viewport()->update();
}

void LogView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const int height = lineHeight();
  const int ascent = fontMetrics().ascent();
  const int x = kTextMargin - horizontalScrollBar()->value();
  const auto first = static_cast<std::size_t>(verticalScrollBar()->value());
  // Goes past the full rows to cover the one cut off at the bottom: a viewport 50 pixels high with
  // 16 pixel lines has 3 full rows and part of a fourth.
  const std::size_t end = std::min(store_.size(), first + static_cast<std::size_t>(fullRowsInSight()) + 2);
  const Selection selected = selection();
  std::size_t i = first;
  visitLines(store_, first, end, [&](std::string_view line) {
    const int y = static_cast<int>(i - first) * height;
    const bool highlighted = !selected.empty && i >= selected.first && i <= selected.last;
    if (highlighted) {
      painter.fillRect(0, y, viewport()->width(), height, palette().highlight());
      painter.setPen(palette().color(QPalette::HighlightedText));
    } else {
      painter.setPen(palette().color(QPalette::Text));
    }
    // drawText takes the baseline, hence the ascent added to the row's top.
    painter.drawText(x, y + ascent, latin1(line));
    ++i;
  });
}

void LogView::resizeEvent(QResizeEvent*) { syncToStore(); }

void LogView::scrollContentsBy(int, int) { viewport()->update(); }

std::size_t LogView::lineAt(int y) const {
  // Integer division rounds towards zero, so a y just above the viewport would otherwise count as
  // row 0.
  const long long row = y < 0 ? -1 : y / lineHeight();
  const long long line = verticalScrollBar()->value() + row;
  // Needs at least one stored line: with none the upper bound would be -1, below the lower one,
  // which std::clamp does not allow.
  return static_cast<std::size_t>(std::clamp<long long>(line, 0, static_cast<long long>(store_.size()) - 1));
}

LogView::Selection LogView::selection() const {
  if (!hasSelection_) return {};
  return {std::min(anchor_, cursor_), std::max(anchor_, cursor_), false};
}

void LogView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || store_.size() == 0) return;
  cursor_ = lineAt(event->position().toPoint().y());
  // Shift keeps the old anchor and so extends the selection; a plain click, or the first one,
  // starts anew from the clicked line.
  if (!(event->modifiers() & Qt::ShiftModifier) || !hasSelection_) anchor_ = cursor_;
  hasSelection_ = true;
  viewport()->update();
}

void LogView::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton) || !hasSelection_) return;
  const int y = event->position().toPoint().y();
  QScrollBar* vertical = verticalScrollBar();
  // Each move event outside the viewport scrolls by one line. This comes before lineAt, which
  // reads the scrolled value, so the selection grows along with the view.
  if (y < 0) vertical->setValue(vertical->value() - 1);
  if (y >= viewport()->height()) vertical->setValue(vertical->value() + 1);
  cursor_ = lineAt(std::clamp(y, 0, viewport()->height() - 1));
  viewport()->update();
}

void LogView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    copySelection();
  } else if (event->matches(QKeySequence::SelectAll) && store_.size() > 0) {
    anchor_ = 0;
    cursor_ = store_.size() - 1;
    hasSelection_ = true;
    viewport()->update();
  } else if (event->matches(QKeySequence::MoveToStartOfDocument)) {
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
  } else if (event->matches(QKeySequence::MoveToEndOfDocument)) {
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
  } else {
    QAbstractScrollArea::keyPressEvent(event);
  }
}

void LogView::copySelection() {
  const Selection selected = selection();
  if (selected.empty) return;
  QString text;
  // The selection includes its last line while visitLines stops before its end, hence the + 1.
  // Each line gets a line break, the last one too.
  visitLines(store_, selected.first, selected.last + 1, [&text](std::string_view line) {
    text.append(QLatin1String(line.data(), static_cast<qsizetype>(line.size())));
    text.append(QLatin1Char('\n'));
  });
  QGuiApplication::clipboard()->setText(text);
}

}  // namespace ham::qt
