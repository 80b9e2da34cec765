// What the tests of the whole window share: one copy of the program running,
// whole-file reads, and a scratch working folder with a setup file around a
// fresh engine, pattern table and log.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "engine/engine_state.h"
#include "output/log_channel.h"
#include "output/stop.h"
#include "ui/pattern_table.h"
#include "ui/screen.h"

namespace ham::qt::test {

// One copy of the program running: the guard lets every command through.
class SingleCopy : public ham::ProcessList {
 public:
  bool list(std::vector<std::string>& names, std::string&) override {
    names = {QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString()};
    return true;
  }
};

inline std::string fileText(const QString& name) {
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return "(missing " + name.toStdString() + ")";
  return file.readAll().toStdString();
}

// The working folder of a test: a temporary folder holding the setup file of
// a run in mode 2, MAX 100, 9 x 9, BETA and LIMIT 0.5, option 1, UNITY 10.
class SessionFolder {
 public:
  // Makes the folder the working folder, writes the setup file, resets the
  // engine, the table and the log, and makes the process end throw
  // ProcessEnded. False when the folder or the file cannot be made.
  bool enter() {
    previous_ = QDir::currentPath();
    if (!folder_.isValid() || !QDir::setCurrent(folder_.path())) return false;
    QFile setup(QStringLiteral("morv100gSetup.dat"));
    if (!setup.open(QIODevice::WriteOnly)) return false;
    setup.write("2\r\n100\r\n9\r\n9\r\n0\r\n0.5\r\n0.5\r\n1\r\n10\r\n");
    setup.close();
    resetEngineState();
    resetPatternTable();
    clearPendingLine();
    setProcessEndHook([](int code) { throw ProcessEnded{code}; });
    return true;
  }
  // Undoes enter: log unbound, hook and results file cleared, engine and
  // table reset, the previous working folder back.
  void leave() {
    bindLogPane(nullptr);
    clearPendingLine();
    setProcessEndHook({});
    resultsFile.assign("");
    resetEngineState();
    resetPatternTable();
    QDir::setCurrent(previous_);
  }

 private:
  QTemporaryDir folder_;
  QString previous_;
};

}  // namespace ham::qt::test
