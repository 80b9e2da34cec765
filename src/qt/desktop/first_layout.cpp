#include "qt/desktop/first_layout.h"

#include <QDockWidget>
#include <QStyle>
#include <algorithm>

#include "qt/training/panel.h"
#include "qt/window/layout.h"

namespace ham::qt {
namespace {

// Room left around the window for the frame and title bar a window manager
// draws, so that the whole window stands in the work area.
constexpr QSize kFrameRoom(8, 40);

QDockWidget& dockOf(const QWidget& panel) { return *qobject_cast<QDockWidget*>(panel.parentWidget()); }

}  // namespace

void arrangeFirstLayout(DesktopWindow& desktop, const QRect& workArea) {
  AppWindow& window = *desktop.window;
  QDockWidget& pairs = dockOf(desktop.pairs->table());
  QDockWidget& bitmaps = dockOf(*desktop.bitmaps);
  QDockWidget& training = dockOf(*window.findChild<TrainingPanel*>());
  const QSize size = workArea.size() - kFrameRoom;
  window.move(workArea.topLeft());
  window.resize(size);

  // The central area is the main form: its controls left of the log pane,
  // and a log pane that shows the usual lines whole.
  const int central = kWindowWidth - kLogPaneGeometry.width() +
                      window.form().controls().memo1->widthShowing(kUsualLogLineLength);
  const int separator = window.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &window);
  const int leftLeast = std::max(pairs.minimumSizeHint().width(), bitmaps.minimumSizeHint().width());
  const int rightLeast = training.minimumSizeHint().width();
  const int room = size.width() - 2 * separator - central;
  const bool oneColumn = room < leftLeast + rightLeast;
  for (QDockWidget* dock : {&pairs, &bitmaps, &training}) window.removeDockWidget(dock);
  window.addDockWidget(Qt::LeftDockWidgetArea, &pairs);
  window.addDockWidget(Qt::LeftDockWidgetArea, &bitmaps);
  window.addDockWidget(oneColumn ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea, &training);
  for (QDockWidget* dock : {&pairs, &bitmaps, &training}) dock->show();
  if (oneColumn) {
    window.tabifyDockWidget(&bitmaps, &training);
    training.raise();
    const int column = room + separator;
    window.resizeDocks({&pairs}, {std::max({leftLeast, rightLeast, column})}, Qt::Horizontal);
    window.resizeDocks({&pairs, &bitmaps}, {size.height() / 4, size.height()}, Qt::Vertical);
    return;
  }
  int left = size.width() / 6;
  int right = size.width() / 5;
  if (left + right > room) {
    const int share = room * left / (left + right);
    left = std::max(leftLeast, share);
    right = std::max(rightLeast, room - left);
  }
  window.resizeDocks({&pairs, &training}, {left, right}, Qt::Horizontal);
  window.resizeDocks({&pairs, &bitmaps}, {size.height() / 2, size.height() / 2}, Qt::Vertical);
}

}  // namespace ham::qt
