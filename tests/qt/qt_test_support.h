// Shared pieces of the Qt tests: registration of test classes with the one
// test program, and handling of modal boxes a test makes the code open.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace ham::qt::test {

using TestFactory = std::function<std::unique_ptr<QObject>()>;

// Every registered test class, in registration order.
inline std::vector<TestFactory>& registeredTests() {
  static std::vector<TestFactory> tests;
  return tests;
}

inline int registerTest(TestFactory factory) {
  registeredTests().push_back(std::move(factory));
  return 0;
}

// Once the next modal window is open, hands it to inspect and then closes it
// (a failed check inside inspect must not leave the test waiting on a box).
inline void onNextModal(std::function<void(QWidget*)> inspect) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, inspect = std::move(inspect)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    poll->stop();
    poll->deleteLater();
    inspect(modal);
    if (modal == QApplication::activeModalWidget()) modal->close();
  });
  poll->start();
}

}  // namespace ham::qt::test

#define HAM_QT_TEST(Class)                                              \
  [[maybe_unused]] static const int Class##Registered =                 \
      ::ham::qt::test::registerTest([] { return std::make_unique<Class>(); });
