// Runs the registered Qt test classes; fails when any of them fails. Run as
// "--suite NAME [QTEST ARGUMENTS]" it runs that class alone (ctest's entry
// for it), and fails when no class has that name. Run as "--child-scenario
// NAME ARGUMENT" it runs that scenario instead, which is expected to end the
// process itself (exit code 99 when it returns).
#include <QApplication>
#include <QTest>
#include <cstring>
#include <vector>

#include "qt_test_support.h"

namespace {

constexpr const char* kSuiteSwitch = "--suite";

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc == 4 && std::strcmp(argv[1], ham::qt::test::kChildSwitch) == 0) {
    const auto scenario = ham::qt::test::childScenarios().find(QString::fromLocal8Bit(argv[2]));
    if (scenario == ham::qt::test::childScenarios().end()) return 98;
    scenario->second(QString::fromLocal8Bit(argv[3]));
    return 99;
  }
  QString suite;
  std::vector<char*> arguments(argv, argv + argc);
  if (argc >= 3 && std::strcmp(argv[1], kSuiteSwitch) == 0) {
    suite = QString::fromLocal8Bit(argv[2]);
    arguments.erase(arguments.begin() + 1, arguments.begin() + 3);
  }
  int failures = 0;
  int ran = 0;
  for (const ham::qt::test::RegisteredTest& registered : ham::qt::test::registeredTests()) {
    if (!suite.isEmpty() && registered.name != suite) continue;
    std::unique_ptr<QObject> test = registered.make();
    failures += QTest::qExec(test.get(), static_cast<int>(arguments.size()), arguments.data()) != 0 ? 1 : 0;
    ++ran;
  }
  return failures == 0 && ran > 0 ? 0 : 1;
}
