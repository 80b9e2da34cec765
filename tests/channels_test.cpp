#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/engine_state.h"
#include "output/errors.h"
#include "output/log_channel.h"
#include "output/stop.h"
#include "output/text_file.h"
#include "test_support.h"

namespace ham {
namespace {

using test::EngineTest;
using test::crlf;
using test::readFile;

int codeOf(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const IoError& e) {
    return e.code();
  }
  return 0;
}

using LogChannel = EngineTest;

TEST_F(LogChannel, AppendsJoinIntoOneLine) {
  memoAppend("PS #");
  memoAppend("  1 ");
  memoLine(" ");
  memoLine("");
  memoAppend("Count = ");
  memoLine();
  EXPECT_EQ(logText(), "PS #  1  \n\nCount = \n");
  EXPECT_EQ(pendingLine(), "");
}

TEST_F(LogChannel, PendingTextSurvivesAnAbandonedCommand) {
  memoAppend("A= ");
  try {
    TextFile closed;
    writeText(closed, "x");
  } catch (const IoError&) {
  }
  EXPECT_EQ(logText(), "");
  memoLine("later");
  EXPECT_EQ(logText(), "A= later\n");
}

using TextChannel = EngineTest;

TEST_F(TextChannel, StopLeavesTheWholeFileWithCrLf) {
  openResults();
  writeText(resultsFile, "first");
  writeLine(resultsFile);
  writeText(resultsFile, "second ");
  writeChar(resultsFile, 'x');
  writeLine(resultsFile);
  writeText(resultsFile, "Terminating program");
  writeLine(resultsFile);
  try {
    stopProgram();
    FAIL() << "stopProgram returned";
  } catch (const ProcessEnded& end) {
    EXPECT_EQ(end.exitCode, 0);
  }
  EXPECT_EQ(resultsText(), "first\r\nsecond x\r\nTerminating program\r\nPROGRAM DONE\r\n");
  EXPECT_EQ(logText(), "PROGRAM DONE\n");
}

TEST_F(TextChannel, EndOfProcessFlushesEveryWritingChannel) {
  TextFile other;
  assignFile(other, "other.txt");
  rewriteFile(other);
  openResults();
  writeText(resultsFile, "no line end yet");
  writeText(other, "partial");
  memoAppend("pending");
  EXPECT_THROW(endProcess(0), ProcessEnded);
  EXPECT_EQ(resultsText(), "no line end yet");
  EXPECT_EQ(readFile("other.txt"), "partial");
  EXPECT_EQ(pendingLine(), "");
}

TEST_F(TextChannel, ErrorCodes) {
  TextFile file;
  assignFile(file, "missing.txt");
  EXPECT_EQ(codeOf([&] { resetFile(file); }), 2);
  EXPECT_EQ(codeOf([&] { writeText(file, "x"); }), 103);
  EXPECT_EQ(codeOf([&] { peekByte(file); }), 103);
  EXPECT_EQ(codeOf([&] { closeFile(file); }), 103);

  assignFile(file, "missing-folder/x.txt");
  EXPECT_EQ(codeOf([&] { rewriteFile(file); }), 3);
  EXPECT_EQ(codeOf([&] { resetFile(file); }), 3);

  test::writeFile("present.txt", "abc");
  assignFile(file, "present.txt");
  resetFile(file);
  EXPECT_EQ(codeOf([&] { writeText(file, "x"); }), 105);
  EXPECT_EQ(codeOf([&] { writeLine(file); }), 105);

  assignFile(file, "out.txt");
  rewriteFile(file);
  EXPECT_EQ(codeOf([&] { peekByte(file); }), 104);

  std::filesystem::create_directory("folder");
  assignFile(file, "folder");
  EXPECT_EQ(codeOf([&] { rewriteFile(file); }), 5);
  EXPECT_EQ(codeOf([&] { resetFile(file); }), 5);
  EXPECT_FALSE(fileExists("folder"));
  EXPECT_TRUE(fileExists("present.txt"));
  EXPECT_FALSE(fileExists("missing.txt"));
}

TEST_F(TextChannel, AccessDeniedWhenNotRoot) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  test::writeFile("locked.txt", "x");
  chmod("locked.txt", 0);
  TextFile file;
  assignFile(file, "locked.txt");
  EXPECT_EQ(codeOf([&] { resetFile(file); }), 5);
}

TEST_F(TextChannel, ReadingRewindsAndTreatsCtrlZAsTheEnd) {
  test::writeFile("in.txt", std::string("ab\x1a" "cd", 5));
  TextFile file;
  assignFile(file, "in.txt");
  resetFile(file);
  EXPECT_EQ(peekByte(file), 'a');
  takeByte(file);
  EXPECT_EQ(peekByte(file), 'b');
  takeByte(file);
  EXPECT_EQ(peekByte(file), -1);
  resetFile(file);
  EXPECT_EQ(peekByte(file), 'a');
  closeFile(file);
}

TEST_F(TextChannel, ReassigningAnOpenChannelClosesIt) {
  openResults();
  writeText(resultsFile, "old run");
  openResults();
  writeText(resultsFile, "new");
  closeFile(resultsFile);
  EXPECT_EQ(resultsText(), "new");
}

TEST_F(TextChannel, LongWritesPassTheBuffer) {
  const std::string big(3 * kWriteBufferSize + 17, 'z');
  openResults();
  writeText(resultsFile, "<");
  writeText(resultsFile, big);
  writeText(resultsFile, ">");
  closeFile(resultsFile);
  EXPECT_EQ(resultsText(), "<" + big + ">");
}

// Text waits in the channel until a line ends or a whole buffer has gathered.
TEST_F(TextChannel, TextReachesTheFileAtLineEndsAndFullBuffers) {
  openResults();
  writeText(resultsFile, "first");
  EXPECT_EQ(resultsText(), "");
  writeLine(resultsFile);
  EXPECT_EQ(resultsText(), crlf("first\n"));

  assignFile(resultsFile, kResultsFileName);
  rewriteFile(resultsFile);
  const std::string almost(kWriteBufferSize - 1, 'x');
  writeText(resultsFile, almost);
  EXPECT_EQ(resultsText(), "");
  writeChar(resultsFile, 'y');
  EXPECT_EQ(resultsText(), almost + "y");
  writeChar(resultsFile, 'z');
  EXPECT_EQ(resultsText(), almost + "y");
  closeFile(resultsFile);
  EXPECT_EQ(resultsText(), almost + "yz");
}

TEST(ErrorReport, TextAndTitle) {
  EXPECT_EQ(errorReportText(IoError(2).what()), "File not found.");
  EXPECT_EQ(errorReportText(IoError(106).what()), "Invalid numeric input.");
  EXPECT_EQ(errorReportText(IoError(32).what()), "I/O error 32.");
  EXPECT_EQ(errorReportText(IoError(103).what()), "I/O error 103.");
  EXPECT_EQ(errorReportText("Done."), "Done.");
  EXPECT_EQ(errorReportText("(see above)"), "(see above)");
  EXPECT_EQ(errorReportText(""), "");
  EXPECT_EQ(errorReportText("Invalid floating point operation"), "Invalid floating point operation.");
  EXPECT_EQ(applicationTitle("/usr/local/bin/morv100gDemo"), "Morv100gdemo");
  EXPECT_EQ(applicationTitle("C:\\Programs\\morv100gDemo.exe"), "Morv100gdemo");
  EXPECT_EQ(applicationTitle("morv100gRun"), "Morv100grun");
}

TEST(EngineState, CellIndex) {
  resetEngineState();
  EXPECT_EQ(cellIndex(5, 4), 4);  // no setup read yet: aLen is 0
  engine.aLen = 9;
  EXPECT_EQ(cellIndex(1, 1), 1);
  EXPECT_EQ(cellIndex(2, 1), 10);
  EXPECT_EQ(cellIndex(9, 8), 80);
  EXPECT_EQ(cellIndex(9, 9), 81);
  engine.aLen = 2;
  EXPECT_EQ(cellIndex(1, 3), cellIndex(2, 1));
  engine.aLen = 128;
  EXPECT_EQ(cellIndex(128, 128), kMatrixCells);
  EXPECT_EQ(cellIndex(128, 21), 127 * 128 + 21);
  resetEngineState();
}

}  // namespace
}  // namespace ham
