// Runs every registered Qt test class; fails when any of them fails. Run as
// "--child-scenario NAME ARGUMENT" it runs that scenario instead, which is
// expected to end the process itself (exit code 99 when it returns).
#include <QApplication>
#include <QTest>
#include <cstring>

#include "qt_test_support.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc == 4 && std::strcmp(argv[1], ham::qt::test::kChildSwitch) == 0) {
    const auto scenario = ham::qt::test::childScenarios().find(QString::fromLocal8Bit(argv[2]));
    if (scenario == ham::qt::test::childScenarios().end()) return 98;
    scenario->second(QString::fromLocal8Bit(argv[3]));
    return 99;
  }
  int failures = 0;
  for (const auto& make : ham::qt::test::registeredTests()) {
    std::unique_ptr<QObject> test = make();
    failures += QTest::qExec(test.get(), argc, argv) != 0 ? 1 : 0;
  }
  return failures == 0 ? 0 : 1;
}
