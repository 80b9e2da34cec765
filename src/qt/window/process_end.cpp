#include "qt/window/process_end.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "output/stop.h"
#include "qt/boxes/fit.h"
#include "qt/window/layout.h"

namespace ham::qt {

void installProcessEnd(std::function<void()> beforeEnd, std::function<int(int)> statusOf) {
  // endProcess has already handed every channel's text to the system; what
  // the standard streams still hold goes with it.
  ham::setProcessEndHook([beforeEnd = std::move(beforeEnd), statusOf = std::move(statusOf)](int exitCode) {
    if (beforeEnd) beforeEnd();
    std::fflush(nullptr);
    std::_Exit(statusOf ? statusOf(exitCode) : exitCode);
  });
  ham::setStopNoticeHook([](const std::string& reason) {
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kWindowTitle),
                    QString::fromLatin1(reason.data(), static_cast<qsizetype>(reason.size())), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setInformativeText(QStringLiteral("The program ends now."));
    makeRoomForTitle(box);
    box.exec();
  });
}

}  // namespace ham::qt
