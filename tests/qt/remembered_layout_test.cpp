// The window's layout kept between sessions: place, size, maximised state
// and panels come back at the next start; View > Reset Layout puts back the
// layout the window was built with, where the first start put it.
#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "fake_dialogs.h"
#include "qt/desktop/assembly.h"
#include "qt/window/remembered_layout.h"
#include "qt_test_support.h"

namespace ham::qt {
namespace {

class RememberedLayoutTest : public QObject {
  Q_OBJECT

 private:
  test::TestWorkingFolder folder_;
  test::SingleCopy processes_;
  ham::test::FakeDialogs dialogs_;
  QTemporaryDir settingsFolder_;

  std::unique_ptr<QSettings> settings() const {
    return std::make_unique<QSettings>(settingsFolder_.filePath(QStringLiteral("layout.ini")), QSettings::IniFormat);
  }

  // The window as the program builds it, its kept layout brought back.
  std::unique_ptr<AppWindow> start(QSettings& settings) {
    std::unique_ptr<AppWindow> window =
        assembleDesktopWindow(processes_, folder_.filePath(QStringLiteral("autosave.pairs")),
                              {nullptr, nullptr, &dialogs_})
            .window;
    restoreLayout(*window, settings);
    window->show();
    return window;
  }

  static QDockWidget* dock(AppWindow& window, const QString& title) {
    for (QDockWidget* d : window.findChildren<QDockWidget*>()) {
      if (d->windowTitle() == title) return d;
    }
    return nullptr;
  }

  static QAction* resetLayout(AppWindow& window) {
    for (QAction* a : window.viewMenu()->actions()) {
      if (a->text() == QStringLiteral("&Reset Layout")) return a;
    }
    return nullptr;
  }

 private slots:
  void init() { QVERIFY(folder_.enter(QByteArray("3\r\n50\r\n9\r\n9\r\n0\r\n0.5\r\n0.5\r\n1\r\n10\r\n"))); }
  void cleanup() { folder_.leave(); }

  // A moved and a closed panel, a new size and a new place come back at the
  // next start; Reset Layout, from a maximised window too, puts the window
  // back where the first start put it, at its size, and the panels back as
  // they were built.
  void theLayoutComesBackAndResets() {
    const std::unique_ptr<QSettings> kept = settings();
    QRect builtGeometry, keptGeometry;
    int builtTrainingWidth = 0;
    Qt::DockWidgetArea builtArea;
    {
      const auto first = start(*kept);
      QDockWidget* training = dock(*first, QStringLiteral("Training"));
      QDockWidget* bitmaps = dock(*first, QStringLiteral("Bitmap"));
      QVERIFY(training != nullptr && bitmaps != nullptr);
      QVERIFY(bitmaps->isVisible());
      builtGeometry = first->geometry();
      builtTrainingWidth = training->width();
      builtArea = first->dockWidgetArea(training);
      first->addDockWidget(builtArea == Qt::LeftDockWidgetArea ? Qt::RightDockWidgetArea : Qt::LeftDockWidgetArea,
                           training);
      bitmaps->close();
      first->setGeometry(builtGeometry.adjusted(40, 30, -24, -18));
      QTRY_VERIFY(first->geometry() != builtGeometry);
      keptGeometry = first->geometry();
      saveLayout(*first, *kept);
    }
    const auto second = start(*kept);
    QDockWidget* training = dock(*second, QStringLiteral("Training"));
    QTRY_COMPARE(second->geometry(), keptGeometry);
    QVERIFY(second->dockWidgetArea(training) != builtArea);
    QVERIFY(!dock(*second, QStringLiteral("Bitmap"))->isVisible());

    second->showMaximized();
    QTRY_VERIFY(second->isMaximized());
    QAction* reset = resetLayout(*second);
    QVERIFY(reset != nullptr);
    reset->trigger();
    QTRY_COMPARE(second->geometry(), builtGeometry);
    QVERIFY(!second->isMaximized());
    QCOMPARE(second->dockWidgetArea(training), builtArea);
    QTRY_COMPARE(training->width(), builtTrainingWidth);
    QVERIFY(dock(*second, QStringLiteral("Bitmap"))->isVisible());
  }

  // A layout that cannot be read (another program's bytes) leaves the window
  // as built.
  void anUnreadableLayoutIsLeftAlone() {
    const std::unique_ptr<QSettings> kept = settings();
    kept->setValue(QStringLiteral("window/state"), QByteArray("not a layout"));
    kept->setValue(QStringLiteral("window/geometry"), QByteArray("\x01\x02"));
    const auto window = start(*kept);
    QVERIFY(dock(*window, QStringLiteral("Bitmap"))->isVisible());
    QVERIFY(window->width() > 0);
  }
};

HAM_QT_TEST(RememberedLayoutTest)

}  // namespace
}  // namespace ham::qt

#include "remembered_layout_test.moc"
