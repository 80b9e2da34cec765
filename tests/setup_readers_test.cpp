// Every use of the setup file on the same files: the engine's read before a
// training run (readSetup: its results-file lines, its stops and errors), the
// quiet runs' read (readRunSetup), the setup form (readSetupForm) and Load
// Matrix before any run. Each keeps its own outcome where they differ: a
// file that ends early, a value longer than the number reader takes, a
// Ctrl-Z, no file, a folder, a file that cannot be opened or read.
#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/setup.h"
#include "engine/state/engine_record.h"
#include "output/errors.h"
#include "output/stop.h"
#include "test_support.h"
#include "ui/setup/form.h"
#include "ui/window/matrix_file.h"

#ifdef __linux__
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace ham {
namespace {

using test::writeFile;

// Zeros before a value's digits, as many as the number reader takes of a run
// of characters: the engine reads the value as 0.
const std::string kLongZeros(32, '0');

// Gives the shortest digits that read back as the same double, so 0.5 stays 0.5 and the BETA of
// seventy fives shows as 0.5555555555555556. to_chars writes no terminating zero, hence the string
// built from two pointers.
std::string number(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// The nine values of a record, blank-separated.
template <class Values>
std::string valuesText(const Values& values) {
  // Works for the engine record and for RunSetup, which name these members alike. The order is
  // that of the lines in the file: the example file gives 2 100 9 9 0 0.5 0.5 1 10.
  return std::to_string(values.runMode) + " " + std::to_string(values.maxPresentations) + " " +
         std::to_string(values.aLen) + " " + std::to_string(values.bLen) + " " + std::to_string(values.simulationFlag) +
         " " + number(values.beta) + " " + number(values.limit) + " " + std::to_string(values.transferOption) + " " +
         std::to_string(values.unity);
}

// The results file has CR LF line ends; dropping the CR lets the cases below be written with plain
// line feeds.
std::string withoutCr(std::string text) {
  std::erase(text, '\r');
  return text;
}

// What stands at the setup file's name.
enum class Place { File, Nothing, Folder, Socket, FailingRead };

// One setup file, or something else at its name, with the text each of the four readers must give
// for it. Each outcome is a single string, values and messages together, so a mismatch shows the
// whole result at once.
struct ReaderCase {
  const char* name;
  std::string file;  // the file's bytes, for Place::File
  // readSetup: the results file, the log, how it ended and the engine's
  // values after it (7s and 5s before it).
  std::string engine;
  // Shows the values after the engine's replacements, so OPTION 3 appears as 1. A stop or an I/O
  // error becomes a message of one line in place of the values.
  std::string quiet;  // readRunSetup: its values and weights, or its message
  // The values are the texts found in the file, also when refused: $2 stays $2 and 9x stays 9x.
  // Values the file does not reach keep the form's defaults. The rest is the text after the ninth
  // value, up to a Ctrl-Z.
  std::string form;   // readSetupForm: its problems, then the form
  // In the cases below a failure carries the first of the form's problems and no other: for OPTION
  // 3 with UNITY 0 the form lists both, Load Matrix only OPTION.
  std::string load;   // Load Matrix before any run: its report or its message
  Place place = Place::File;
};

// Four helpers, one for each use, run their reader and fold its values, messages and expected
// exceptions into one string; expectOutcomes prepares the setup name and compares the four.
// engineRead and loadRead reset the engine state first, so no case builds on the values of the one
// before.
class SetupReaders : public test::EngineTest {
 protected:
  // Runs every use on what c places at the setup file's name.
  void expectOutcomes(const ReaderCase& c) {
    SCOPED_TRACE(c.name);
    // The name may hold a file, a folder, a socket or a symbolic link from the case before.
    // remove_all takes each of them, deletes the link and not its target, and does nothing when
    // the name is free.
    std::filesystem::remove_all(kSetupFileName);
    if (c.place == Place::File) writeFile(kSetupFileName, c.file);
    if (c.place == Place::Folder) std::filesystem::create_directory(kSetupFileName);
#ifdef __linux__
    // The handle stays open until all four reads are done; -1 stands for no socket and skips the
    // close below.
    const int socketHandle = c.place == Place::Socket ? boundSocket() : -1;
    // The process's memory opens as a file whose first read fails.
    if (c.place == Place::FailingRead) std::filesystem::create_symlink("/proc/self/mem", kSetupFileName);
#endif
    EXPECT_EQ(engineRead(), c.engine);
    EXPECT_EQ(quietRead(), c.quiet);
    EXPECT_EQ(formRead(), c.form);
    EXPECT_EQ(loadRead(), c.load);
#ifdef __linux__
    if (socketHandle >= 0) ::close(socketHandle);
#endif
  }

#ifdef __linux__
  // A socket bound to the setup file's name: it exists and is no folder,
  // but it cannot be opened as a file.
  static int boundSocket() {
    const int handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // bind creates the entry in the file system under this name. The zeroed address, with a copy
    // of at most one byte less than sun_path holds, keeps the name terminated.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, kSetupFileName, sizeof address.sun_path - 1);
    EXPECT_EQ(::bind(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return handle;
  }
#endif

  // Tells the engine's read in four parts: results file, log, way of ending, stored values.
  // Exceptions are part of the outcome here, so a stop and an I/O error are recorded instead of
  // failing the test.
  std::string engineRead() {
    resetEngineState();
    // These marks are values that no case's file gives for the same field, so a field that still
    // shows its mark was not stored. The empty file, for example, gives 0 0 7 5 7 0.75 0.75 7 77:
    // run mode and MAX Presentations were stored as 0, then the stop came before the lengths were.
    engine.runMode = engine.simulationFlag = engine.transferOption = 7;
    engine.maxPresentations = engine.unity = 77;
    engine.aLen = 7;
    engine.bLen = 5;
    engine.beta = engine.limit = 0.75;
    openResults();
    // The log may already hold text from earlier reads; only the part after this point belongs to
    // this one.
    const std::string logBefore = logText();
    std::string ending = "returns";
    try {
      readSetup(kSetupFileName);
    } catch (const ProcessEnded&) {
      ending = "stops";
    } catch (const IoError& error) {
      ending = "IoError " + std::to_string(error.code());
    }
    // After a return or an IoError the text may still be in the channel; it has to reach the file
    // before resultsText reads it.
    resultsFile.flush();
    std::string text = withoutCr(resultsText()) + "log:\n" + logText().substr(logBefore.size()) + ending +
                       ", values " + valuesText(engine);
    // Cells are listed in storage order, not by row. With A Len 2 the second row starts at cell 3,
    // so the rows 1 2 3 and 4 0 0 give cells 1 2 4 0 0 0: the 4 stands where the first row's 3
    // was, and cell 6 stays 0. After a stop or an error the list is left out.
    if (engine.runMode == 1 && ending == "returns") {
      text += ", cells";
      for (int cell = 1; cell <= engine.aLen * engine.bLen; ++cell) text += " " + std::to_string(engine.matW[cell]);
    }
    return text;
  }

  // The quiet read hands back a RunSetup and reports failure as a CommandError, so one string
  // holds either its values or its message.
  static std::string quietRead() {
    try {
      const RunSetup setup = readRunSetup(kSetupFileName);
      std::string text = valuesText(setup);
      // The weights are listed row by row, each as its cell ends up. For the rows 1 2 3 and 4 0 0
      // that is 1 2 4 4 0 0, since row 1 column 3 and row 2 column 1 share cell 3.
      if (!setup.weights.empty()) text += ", weights";
      for (const std::int32_t weight : setup.weights) text += " " + std::to_string(weight);
      return text;
    } catch (const CommandError& error) {
      return error.what();
    }
  }

  // A bad file does not make the form read throw: its problems come back as a list, and the form
  // is filled as far as the file goes. Both are shown, the problems first.
  static std::string formRead() {
    SetupForm form = defaultSetupForm();
    std::string text;
    for (const Status& problem : readSetupForm(kSetupFileName, form)) text += problem.message() + "\n";
    text += "values";
    for (const std::string& value : form.values) text += " " + value;
    return text + ", rest \"" + form.rest + "\"";
  }

  // The reset engine state leaves no lengths from a run, so Load Matrix has to take them and the
  // option from the setup file. The same matrix file serves each case, for 9 x 9 as for 2 x 3, so
  // a failure comes from the setup file.
  std::string loadRead() {
    resetEngineState();
    std::string matrix;
    for (int row = 1; row <= 9; ++row) matrix += "1 2 3 4 5 6 7 " + std::to_string(row) + "\n";
    writeFile("m.wmat1", matrix);
    try {
      return loadMatrix("m.wmat1");
    } catch (const CommandError& error) {
      return error.what();
    }
  }
};

// The engine and quiet reads accept files that the form refuses. A missing integer is 0 for the
// engine, so a file without UNITY is read with 0, while the form counts 8 of the 9 values. The
// engine cuts an integer at 32 characters and a real at 64 before converting it: thirty-two zeros
// and then 100 give 0, where the form refuses the whole text.
TEST_F(SetupReaders, EachUseKeepsItsOutcome) {
  // Line ends and Ctrl-Z also decide how many values there are. A CR alone starts no new line, so
  // 2 CR 100 is one line whose value is 2, and the later values are missing. A Ctrl-Z ends the
  // file where it stands, and the 9 right before it still counts as the third value. A weight
  // section may end early without a stop; its missing weights are 0.
  const ReaderCase cases[] = {
      {"the example", "2\n100\n9\n9\n0\n0.5\n0.5\n1\n10\n",
       "PARAMETERS\n"
       "2 1 = RWM 2=PFM 3=STL 4=IRN \n"
       "MAX Presentations: 100\n"
       "A Len = 9\n"
       "B Len = 9\n"
       "BETA    =  5.00000000000000E-0001\n"
       "LIMIT   =  5.00000000000000E-0001\n"
       "OPTION  = 1 Transfer Function 1 Selected\n"
       "UNITY   = 10\n"
       "log:\n"
       "returns, values 2 100 9 9 0 0.5 0.5 1 10",
       "2 100 9 9 0 0.5 0.5 1 10",
       "values 2 100 9 9 0 0.5 0.5 1 10, rest \"\"",
       "Loaded the matrix m.wmat1 into A Len 9 x B Len 9 (the lengths and option of morv100gSetup.dat), option 1"},
      {"blanks, comments, CR LF, signs and hex, no last line end",
       "$2 run mode\r\n\r\n+100\t\r\n  0x9 A\r\n9\r\n0\r\n.5e0\r\n5E-1\r\n2\r\n1000 unity",
       "PARAMETERS\n"
       "2 1 = RWM 2=PFM 3=STL 4=IRN \n"
       "MAX Presentations: 100\n"
       "A Len = 9\n"
       "B Len = 9\n"
       "BETA    =  5.00000000000000E-0001\n"
       "LIMIT   =  5.00000000000000E-0001\n"
       "OPTION  = 2 Transfer Function 2 Selected\n"
       "UNITY   = 1000\n"
       "log:\n"
       "returns, values 2 100 9 9 0 0.5 0.5 2 1000",
       "2 100 9 9 0 0.5 0.5 2 1000",
       "values $2 +100 0x9 9 0 .5e0 5E-1 2 1000, rest \"\"",
       "Loaded the matrix m.wmat1 into A Len 9 x B Len 9 (the lengths and option of morv100gSetup.dat), option 2"},
      {"run mode 1, its W section short and cut by a Ctrl-Z",
       "1\n100\n2\n3\n0\n0.5\n0.5\n1\n10\n1 2 3 99\n4\x1a 5 6\n",
       "PARAMETERS\n"
       "1 1 = RWM 2=PFM 3=STL 4=IRN \n"
       "MAX Presentations: 100\n"
       "A Len = 2\n"
       "B Len = 3\n"
       "BETA    =  5.00000000000000E-0001\n"
       "LIMIT   =  5.00000000000000E-0001\n"
       "OPTION  = 1 Transfer Function 1 Selected\n"
       "UNITY   = 10\n"
       "W Matrix \n"
       "1 2 3 \n"
       "4 0 0 \n"
       "\n"
       "log:\n"
       "returns, values 1 100 2 3 0 0.5 0.5 1 10, cells 1 2 4 0 0 0",
       "1 100 2 3 0 0.5 0.5 1 10, weights 1 2 4 4 0 0",
       "values 1 100 2 3 0 0.5 0.5 1 10, rest \"1 2 3 99\n"
       "4\"",
       "Loaded the matrix m.wmat1 into A Len 2 x B Len 3 (the lengths and option of morv100gSetup.dat), option 1"},
      {"run mode 1, no W section", "1\n100\n2\n3\n0\n0.5\n0.5\n1\n10",
       "PARAMETERS\n"
       "1 1 = RWM 2=PFM 3=STL 4=IRN \n"
       "MAX Presentations: 100\n"
       "A Len = 2\n"
       "B Len = 3\n"
       "BETA    =  5.00000000000000E-0001\n"
       "LIMIT   =  5.00000000000000E-0001\n"
       "OPTION  = 1 Transfer Function 1 Selected\n"
       "UNITY   = 10\n"
       "W Matrix \n"
       "0 0 0 \n"
       "0 0 0 \n"
       "\n"
       "log:\n"
       "returns, values 1 100 2 3 0 0.5 0.5 1 10, cells 0 0 0 0 0 0",
       "1 100 2 3 0 0.5 0.5 1 10, weights 0 0 0 0 0 0",
       "values 1 100 2 3 0 0.5 0.5 1 10, rest \"\"",
       "Loaded the matrix m.wmat1 into A Len 2 x B Len 3 (the lengths and option of morv100gSetup.dat), option 1"},
      {"ends after three values", "5\n100\n9\n",
       "PARAMETERS\n"
       "5 1 = RWM 2=PFM 3=STL 4=IRN \n"
       "MAX Presentations: 100\n"
       "A Len = 9\n"
       "B Len = 0\n"
       "A Len or B Len not in specified range\n"
       "Terminating Program\n"
       "PROGRAM DONE\n"
       "log:\n"
       "PROGRAM DONE\n"
       "stops, values 5 100 7 5 7 0.75 0.75 7 77",
       "morv100gSetup.dat: A Len or B Len not in specified range",
       "morv100gSetup.dat: the file ends after 3 of the 9 values\n"
       "morv100gSetup.dat:1: Run mode: 5 is not allowed (1 to 4)\n"
       "values 5 100 9 9 0 0.5 0.5 1 10, rest \"\"",
       "morv100gSetup.dat: the file ends after 3 of the 9 values"},
      {"ends after eight values", "2\n100\n9\n9\n0\n0.5\n0.5\n2",
       "PARAMETERS\n"
       "2 1 = RWM 2=PFM 3=STL 4=IRN \n"
       "MAX Presentations: 100\n"
       "A Len = 9\n"
       "B Len = 9\n"
       "BETA    =  5.00000000000000E-0001\n"
       "LIMIT   =  5.00000000000000E-0001\n"
       "OPTION  = 2 Transfer Function 2 Selected\n"
       "UNITY   = 0\n"
       "log:\n"
       "returns, values 2 100 9 9 0 0.5 0.5 2 0",
       "2 100 9 9 0 0.5 0.5 2 0",
       "morv100gSetup.dat: the file ends after 8 of the 9 values\n"
       "values 2 100 9 9 0 0.5 0.5 2 10, rest \"\"",
       "morv100gSetup.dat: the file ends after 8 of the 9 values"},
      {"empty", "",
       "PARAMETERS\n"
       "0 1 = RWM 2=PFM 3=STL 4=IRN \n"
       "MAX Presentations: 0\n"
       "A Len = 0\n"
       "B Len = 0\n"
       "A Len or B Len not in specified range\n"
       "Terminating Program\n"
       "PROGRAM DONE\n"
       "log:\n"
       "PROGRAM DONE\n"
       "stops, values 0 0 7 5 7 0.75 0.75 7 77",
       "morv100gSetup.dat: A Len or B Len not in specified range",
       "morv100gSetup.dat: the file ends after 0 of the 9 values\n"
       "values 2 100 9 9 0 0.5 0.5 1 10, rest \"\"",
       "morv100gSetup.dat: the file ends after 0 of the 9 values"},
      {"a Ctrl-Z ends it", "2\n100\n9\x1a\n9\n0\n0.5\n0.5\n1\n10\n",
       "PARAMETERS\n"
       "2 1 = RWM 2=PFM 3=STL 4=IRN \n"
       "MAX Presentations: 100\n"
       "A Len = 9\n"
       "B Len = 0\n"
       "A Len or B Len not in specified range\n"
       "Terminating Program\n"
       "PROGRAM DONE\n"
       "log:\n"
       "PROGRAM DONE\n"
       "stops, values 2 100 7 5 7 0.75 0.75 7 77",
       "morv100gSetup.dat: A Len or B Len not in specified range",
       "morv100gSetup.dat: the file ends after 3 of the 9 values\n"
       "values 2 100 9 9 0 0.5 0.5 1 10, rest \"\"",
       "morv100gSetup.dat: the file ends after 3 of the 9 values"},
      {"a CR alone ends no line", "2\r100\r9\r9\r0\r0.5\r0.5\r1\r10\r",
       "PARAMETERS\n"
       "2 1 = RWM 2=PFM 3=STL 4=IRN \n"
       "MAX Presentations: 0\n"
       "A Len = 0\n"
       "B Len = 0\n"
       "A Len or B Len not in specified range\n"
       "Terminating Program\n"
       "PROGRAM DONE\n"
       "log:\n"
       "PROGRAM DONE\n"
       "stops, values 2 0 7 5 7 0.75 0.75 7 77",
       "morv100gSetup.dat: A Len or B Len not in specified range",
       "morv100gSetup.dat: the file ends after 1 of the 9 values\n"
       "values 2 100 9 9 0 0.5 0.5 1 10, rest \"\"",
       "morv100gSetup.dat: the file ends after 1 of the 9 values"},
      {"a value that does not convert", "2\n100\n9x\n9\n0\n0.5\n0.5\n1\n10\n",
       "PARAMETERS\n"
       "2 1 = RWM 2=PFM 3=STL 4=IRN \n"
       "MAX Presentations: 100\n"
       "log:\n"
       "IoError 106, values 2 100 7 5 7 0.75 0.75 7 77",
       "morv100gSetup.dat: Invalid numeric input",
       "morv100gSetup.dat:3: A Len: \"9x\" is not a whole number\n"
       "values 2 100 9x 9 0 0.5 0.5 1 10, rest \"\"",
       "morv100gSetup.dat:3: A Len: \"9x\" is not a whole number"},
      {"a byte above 127 in a value", "2\n100\n9\n9\n0\n0.5\n0.5\n1\n1\xe9" "0\n",
       "PARAMETERS\n"
       "2 1 = RWM 2=PFM 3=STL 4=IRN \n"
       "MAX Presentations: 100\n"
       "A Len = 9\n"
       "B Len = 9\n"
       "log:\n"
       "IoError 106, values 2 100 9 9 0 0.5 0.5 1 77",
       "morv100gSetup.dat: Invalid numeric input",
       "morv100gSetup.dat:9: UNITY: \"1\xe9" "0\" is not a whole number\n"
       "values 2 100 9 9 0 0.5 0.5 1 1\xe9" "0, rest \"\"",
       "morv100gSetup.dat:9: UNITY: \"1\xe9" "0\" is not a whole number"},
      {"an integer longer than 32 characters read as its first 32",
       "2\n" + kLongZeros + "100\n9\n9\n0\n0.5\n0.5\n1\n10\n",
       "PARAMETERS\n"
       "2 1 = RWM 2=PFM 3=STL 4=IRN \n"
       "MAX Presentations: 0\n"
       "A Len = 9\n"
       "B Len = 9\n"
       "BETA    =  5.00000000000000E-0001\n"
       "LIMIT   =  5.00000000000000E-0001\n"
       "OPTION  = 1 Transfer Function 1 Selected\n"
       "UNITY   = 10\n"
       "log:\n"
       "returns, values 2 0 9 9 0 0.5 0.5 1 10",
       "2 0 9 9 0 0.5 0.5 1 10",
       "morv100gSetup.dat:2: MAX Presentations: \"00000000000000000000000000000000100\" is not a whole number\n"
       "values 2 00000000000000000000000000000000100 9 9 0 0.5 0.5 1 10, rest \"\"",
       "morv100gSetup.dat:2: MAX Presentations: \"00000000000000000000000000000000100\" is not a whole number"},
      {"an integer whose first 32 characters do not convert",
       "2\n100\n9\n" + std::string(33, '1') + "\n0\n0.5\n0.5\n1\n10\n",
       "PARAMETERS\n"
       "2 1 = RWM 2=PFM 3=STL 4=IRN \n"
       "MAX Presentations: 100\n"
       "log:\n"
       "IoError 106, values 2 100 7 5 7 0.75 0.75 7 77",
       "morv100gSetup.dat: Invalid numeric input",
       "morv100gSetup.dat:4: B Len: \"111111111111111111111111111111111\" is not a whole number\n"
       "values 2 100 9 111111111111111111111111111111111 0 0.5 0.5 1 10, rest \"\"",
       "morv100gSetup.dat:4: B Len: \"111111111111111111111111111111111\" is not a whole number"},
      {"a real longer than 64 characters read as its first 64",
       "2\n100\n9\n9\n0\n0." + std::string(70, '5') + "\n0.5\n1\n10\n",
       "PARAMETERS\n"
       "2 1 = RWM 2=PFM 3=STL 4=IRN \n"
       "MAX Presentations: 100\n"
       "A Len = 9\n"
       "B Len = 9\n"
       "BETA    =  5.55555555555556E-0001\n"
       "LIMIT   =  5.00000000000000E-0001\n"
       "OPTION  = 1 Transfer Function 1 Selected\n"
       "UNITY   = 10\n"
       "log:\n"
       "returns, values 2 100 9 9 0 0.5555555555555556 0.5 1 10",
       "2 100 9 9 0 0.5555555555555556 0.5 1 10",
       "morv100gSetup.dat:6: BETA: \"0.5555555555555555555555555555555555555555555555555555555555555555555555\" is not a number\n"
       "values 2 100 9 9 0 0.5555555555555555555555555555555555555555555555555555555555555555555555 0.5 1 10, rest \"\"",
       "morv100gSetup.dat:6: BETA: \"0.5555555555555555555555555555555555555555555555555555555555555555555555\" is not a number"},
      {"OPTION 3 and UNITY 0", "2\n100\n9\n9\n0\n0.5\n0.5\n3\n0\n",
       "PARAMETERS\n"
       "2 1 = RWM 2=PFM 3=STL 4=IRN \n"
       "MAX Presentations: 100\n"
       "A Len = 9\n"
       "B Len = 9\n"
       "BETA    =  5.00000000000000E-0001\n"
       "LIMIT   =  5.00000000000000E-0001\n"
       "OPTION  = 3ERROR-INVALID Option Selected Assuming Option 1\n"
       " Transfer Function 1 Selected\n"
       "UNITY   = 0\n"
       "log:\n"
       "returns, values 2 100 9 9 0 0.5 0.5 1 0",
       "2 100 9 9 0 0.5 0.5 1 0",
       "morv100gSetup.dat:8: OPTION: 3 is not allowed (1 or 2)\n"
       "morv100gSetup.dat:9: UNITY: 0 is not allowed (1 to 1000)\n"
       "values 2 100 9 9 0 0.5 0.5 3 0, rest \"\"",
       "morv100gSetup.dat:8: OPTION: 3 is not allowed (1 or 2)"},
      {"simulation 1 without NUTEST.DAT", "2\n100\n9\n9\n1\n0.5\n0.5\n1\n10\n",
       "PARAMETERS\n"
       "2 1 = RWM 2=PFM 3=STL 4=IRN \n"
       "MAX Presentations: 100\n"
       "A Len = 9\n"
       "B Len = 9\n"
       "PROGRAM DONE\n"
       "log:\n"
       "No NUTEST.DAT Data File For Simulation\n"
       "TERMINATING PROGRAM\n"
       "PROGRAM DONE\n"
       "stops, values 2 100 9 9 1 0.75 0.75 7 77",
       "morv100gSetup.dat: No NUTEST.DAT Data File For Simulation",
       "morv100gSetup.dat:5: Simulation: 1 needs the file NUTEST.DAT in the working folder, and there is none\n"
       "values 2 100 9 9 1 0.5 0.5 1 10, rest \"\"",
       "morv100gSetup.dat:5: Simulation: 1 needs the file NUTEST.DAT in the working folder, and there is none"},
      {"A Len 0", "2\n100\n0\n9\n0\n0.5\n0.5\n1\n10\n",
       "PARAMETERS\n"
       "2 1 = RWM 2=PFM 3=STL 4=IRN \n"
       "MAX Presentations: 100\n"
       "A Len = 0\n"
       "B Len = 9\n"
       "A Len or B Len not in specified range\n"
       "Terminating Program\n"
       "PROGRAM DONE\n"
       "log:\n"
       "PROGRAM DONE\n"
       "stops, values 2 100 7 5 7 0.75 0.75 7 77",
       "morv100gSetup.dat: A Len or B Len not in specified range",
       "morv100gSetup.dat:3: A Len: 0 is not allowed (1 to 128)\n"
       "values 2 100 0 9 0 0.5 0.5 1 10, rest \"\"",
       "morv100gSetup.dat:3: A Len: 0 is not allowed (1 to 128)"},
      {"matrix too big", "2\n100\n30\n100\n0\n0.5\n0.5\n1\n10\n",
       "PARAMETERS\n"
       "2 1 = RWM 2=PFM 3=STL 4=IRN \n"
       "MAX Presentations: 100\n"
       "A Len = 30\n"
       "B Len = 100\n"
       "PROGRAM DONE\n"
       "log:\n"
       "MATRIX TOO BIG\n"
       "TERMINATING PROGRAM\n"
       "PROGRAM DONE\n"
       "stops, values 2 100 7 5 7 0.75 0.75 7 77",
       "morv100gSetup.dat: MATRIX TOO BIG",
       "morv100gSetup.dat:4: B Len: A Len x B Len is 3000, above 2700\n"
       "values 2 100 30 100 0 0.5 0.5 1 10, rest \"\"",
       "morv100gSetup.dat:4: B Len: A Len x B Len is 3000, above 2700"},
  };
  for (const ReaderCase& c : cases) expectOutcomes(c);
}

// The engine finds out that the file is absent before it writes PARAMETERS, so the results hold
// only the three stop lines and each value keeps its mark. The form reports the system's own error
// text, and Load Matrix repeats it.
TEST_F(SetupReaders, NoFileIsMissingForTheEngineAndCannotBeReadForTheForm) {
  expectOutcomes(ReaderCase{"no file", "",
                                "File morv100gSetup.dat not available\n"
                                "Terminating program\n"
                                "PROGRAM DONE\n"
                                "log:\n"
                                "PROGRAM DONE\n"
                                "stops, values 7 77 7 5 7 0.75 0.75 7 77",
                                "the setup file morv100gSetup.dat is missing",
                                "morv100gSetup.dat: cannot read (No such file or directory)\n"
                                "values 2 100 9 9 0 0.5 0.5 1 10, rest \"\"",
                                "morv100gSetup.dat: cannot read (No such file or directory)",
                                Place::Nothing});
}

#ifdef __linux__
// Linux only, for the socket and the /proc link. The folder counts as missing for the engine. The
// socket gets past that check but cannot be opened, so IoError 6 comes before any echo. The link
// opens, so PARAMETERS is written; the first read then fails with IoError 5 and leaves run mode at
// 0 instead of its mark 7.
TEST_F(SetupReaders, AFolderIsMissingASocketCannotBeOpenedAFailedReadIsAnError) {
  // The form and Load Matrix tell the three apart by the system's error text, even for the folder,
  // where the engine says only that the file is not available.
  const ReaderCase cases[] = {
      {"a folder of that name", "",
       "File morv100gSetup.dat not available\n"
       "Terminating program\n"
       "PROGRAM DONE\n"
       "log:\n"
       "PROGRAM DONE\n"
       "stops, values 7 77 7 5 7 0.75 0.75 7 77",
       "the setup file morv100gSetup.dat is missing",
       "morv100gSetup.dat: cannot read (Is a directory)\n"
       "values 2 100 9 9 0 0.5 0.5 1 10, rest \"\"",
       "morv100gSetup.dat: cannot read (Is a directory)", Place::Folder},
      {"a socket of that name", "", "log:\nIoError 6, values 7 77 7 5 7 0.75 0.75 7 77",
       "morv100gSetup.dat: I/O error 6",
       "morv100gSetup.dat: cannot read (No such device or address)\n"
       "values 2 100 9 9 0 0.5 0.5 1 10, rest \"\"",
       "morv100gSetup.dat: cannot read (No such device or address)", Place::Socket},
      {"a file whose first read fails", "", "PARAMETERS\nlog:\nIoError 5, values 0 77 7 5 7 0.75 0.75 7 77",
       "morv100gSetup.dat: File access denied",
       "morv100gSetup.dat: cannot read (Input/output error)\n"
       "values 2 100 9 9 0 0.5 0.5 1 10, rest \"\"",
       "morv100gSetup.dat: cannot read (Input/output error)", Place::FailingRead},
  };
  for (const ReaderCase& c : cases) expectOutcomes(c);
}
#endif

}  // namespace
}  // namespace ham
