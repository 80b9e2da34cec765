// Runs every registered Qt test class; fails when any of them fails.
#include <QApplication>
#include <QTest>

#include "qt_test_support.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int failures = 0;
  for (const auto& make : ham::qt::test::registeredTests()) {
    std::unique_ptr<QObject> test = make();
    failures += QTest::qExec(test.get(), argc, argv) != 0 ? 1 : 0;
  }
  return failures == 0 ? 0 : 1;
}
