// Shared pieces of the Qt tests: registration of test classes with the one
// test program, and handling of modal boxes a test makes the code open.
#pragma once

#include <QApplication>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QFileInfo>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/state/engine_record.h"
#include "output/log_channel.h"
#include "output/stop.h"
#include "ui/pairs/pairs_history.h"
#include "ui/pairs/pattern_set.h"
#include "ui/pairs/pattern_table.h"
#include "ui/screen/controls.h"

namespace ham::qt::test {

using TestFactory = std::function<std::unique_ptr<QObject>()>;

// A test class by its name, as ctest names its suite.
struct RegisteredTest {
  QString name;
  TestFactory make;
};

// The whole file, or "(missing NAME)" when it cannot be read.
inline std::string fileText(const QString& name) {
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return "(missing " + name.toStdString() + ")";
  return file.readAll().toStdString();
}

// The working folder and program state around one Qt test: enter() goes to a
// fresh temporary folder, writes setupText there as morv100gSetup.dat (none
// when empty), resets the engine, the pattern tables and the log channel and
// makes the process end throw ProcessEnded; leave() undoes all of it. enter()
// returns false when the folder cannot be made.
class TestWorkingFolder {
 public:
  bool enter(const QByteArray& setupText = {}) {
    previous_ = QDir::currentPath();
    if (!folder_.isValid() || !QDir::setCurrent(folder_.path())) return false;
    if (!setupText.isEmpty()) {
      QFile setup(QStringLiteral("morv100gSetup.dat"));
      if (!setup.open(QIODevice::WriteOnly) || setup.write(setupText) != setupText.size()) return false;
    }
    resetState();
    ham::setProcessEndHook([](int code) { throw ham::ProcessEnded{code}; });
    return true;
  }

  void leave() {
    ham::bindLogPane(nullptr);
    ham::setProcessEndHook({});
    ham::resultsFile.assign("");
    resetState();
    QDir::setCurrent(previous_);
  }
  QString path() const { return folder_.path(); }
  QString filePath(const QString& name) const { return folder_.filePath(name); }

  // The engine, the pattern tables and the pending log line as at start.
  static void resetState() {
    ham::resetEngineState();
    ham::resetPairs();
    ham::clearPendingLine();
  }


 private:
  QTemporaryDir folder_;
  QString previous_;
};

// One copy of the program running: the guard lets every command through.
class SingleCopy : public ham::ProcessList {
 public:
  ham::Status list(std::vector<ham::ProcessEntry>& processes, ham::ProcessEntry& self) override {
    self = {QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString(), "1000", "/work"};
    processes = {self};
    return {};
  }
};

// A file dialog that answers with a preset name, or cancels without one, and
// records the filter of every showing.
class AnswerDialog : public ham::FileDialog {
 public:
  bool execute(const std::string& filter, std::string& fileName) override {
    filters.push_back(filter);
    if (!answer) return false;
    fileName = *answer;
    return true;
  }
  std::optional<std::string> answer;
  std::vector<std::string> filters;
};

// Every registered test class, in registration order.
inline std::vector<RegisteredTest>& registeredTests() {
  static std::vector<RegisteredTest> tests;
  return tests;
}

inline int registerTest(const QString& name, TestFactory factory) {
  registeredTests().push_back({name, std::move(factory)});
  return 0;
}

// Scenarios that end their process, run by a test in a child copy of the
// test program: name -> scenario, given one argument.
using ChildScenario = std::function<void(const QString& argument)>;

inline std::map<QString, ChildScenario>& childScenarios() {
  static std::map<QString, ChildScenario> scenarios;
  return scenarios;
}

inline int registerChildScenario(const QString& name, ChildScenario scenario) {
  childScenarios()[name] = std::move(scenario);
  return 0;
}

// The command-line switch that makes the test program run a child scenario.
inline constexpr const char* kChildSwitch = "--child-scenario";

// Runs the named scenario in a child copy of this program, in folder; the
// finished process is left in child for its exit status and output.
inline void runChildScenario(QProcess& child, const QString& folder, const QString& name, const QString& argument) {
  child.setWorkingDirectory(folder);
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildSwitch), name, argument});
  child.waitForFinished(60000);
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
      ::ham::qt::test::registerTest(QStringLiteral(#Class), [] { return std::make_unique<Class>(); });
