// A trained memory kept in a file and brought back by another process in the
// same folder: the classic set through a .wmat1 file, the letters through a
// memory file. Every stored A pattern recalls in the second process the B
// pattern it recalled in the process that trained the matrix.
#ifdef HAM_RUNNER_PATH

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runner_support.h"
#include "test_support.h"
#include "ui/pairs/pattern_set_file.h"

namespace ham::test {
namespace {

namespace fs = std::filesystem;

const fs::path kExamples = fs::path(HAM_SOURCE_DIR) / "examples";

// Runs the script's lines through the runner in folder; the lines of its
// standard output that start with one of prefixes.
std::vector<std::string> runScript(const fs::path& folder, const std::vector<std::string>& lines,
                                   const std::vector<std::string>& prefixes) {
  std::ofstream(folder / "script.txt") << [&] {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
  }();
  const fs::path runner = privateRunner(HAM_RUNNER_PATH, folder, "memory");
  const int status = ChildProgram(runner, {"script.txt"}, folder, "out.txt", "err.txt", false).wait();
  fs::remove(runner);
  EXPECT_EQ(status, 0) << readFile((folder / "err.txt").string());
  std::vector<std::string> kept;
  std::istringstream out(readFile((folder / "out.txt").string()));
  for (std::string line; std::getline(out, line);) {
    for (const std::string& prefix : prefixes) {
      if (line.starts_with(prefix)) kept.push_back(line.substr(0, line.find(" index=")));
    }
  }
  return kept;
}

PatternSet setIn(const fs::path& file) {
  PatternSet set;
  EXPECT_EQ(readPatternSetFile(file.string(), set).message(), "");
  return set;
}

TEST(MemoryRoundTrip, ClassicMatrixFileInANewProcess) {
  ScratchDir scratch;
  fs::copy_file(kExamples / "morv100gSetup.dat", scratch.path() / "morv100gSetup.dat");
  PatternSet pairs{{}, {}, {}};
  for (const char* word : {"110000000 101000000", "000001111 000000011", "101010100 010101010", "000000011 111111110"}) {
    const std::string text(word);
    PatternPair pair;
    ASSERT_EQ(parsePairWords(pairs, text.substr(0, 9), text.substr(10), pair).message(), "");
    pairs.pairs.push_back(pair);
  }
  ASSERT_EQ(writePatternSetFile((scratch.path() / "classic.pairs").string(), pairs).message(), "");
  std::vector<std::string> recall;
  for (std::size_t k = 1; k <= pairs.pairs.size(); ++k) {
    recall.insert(recall.end(), {"row " + std::to_string(k), "predict", "show"});
  }
  std::vector<std::string> training{"loadpairs classic.pairs", "solve", "save t.wmat1"};
  training.insert(training.end(), recall.begin(), recall.end());
  const std::vector<std::string> trained = runScript(scratch.path(), training, {"boxes "});
  ASSERT_EQ(trained.size(), pairs.pairs.size());

  std::vector<std::string> later{"loadpairs classic.pairs", "load t.wmat1"};
  later.insert(later.end(), recall.begin(), recall.end());
  EXPECT_EQ(runScript(scratch.path(), later, {"boxes "}), trained);
}

TEST(MemoryRoundTrip, LettersMemoryFileInANewProcess) {
  ScratchDir scratch;
  for (const char* name : {"morv100gSetup.dat", "letters.pairs"}) {
    fs::copy_file(kExamples / "letters" / name, scratch.path() / name);
  }
  const PatternSet letters = setIn(scratch.path() / "letters.pairs");
  std::vector<std::string> recall;
  for (const PatternPair& pair : letters.pairs) recall.push_back("predictbits " + patternWord(letters.a, pair.a));
  std::vector<std::string> training{"loadpairs letters.pairs", "solve", "save l.hamm"};
  training.insert(training.end(), recall.begin(), recall.end());
  const std::vector<std::string> trained = runScript(scratch.path(), training, {"recalled "});
  ASSERT_EQ(trained.size(), letters.pairs.size());

  // A folder without the setup file: the memory file alone brings it back.
  fs::remove(scratch.path() / "morv100gSetup.dat");
  std::vector<std::string> later{"loadpairs letters.pairs", "load l.hamm", "memory"};
  later.insert(later.end(), recall.begin(), recall.end());
  const std::vector<std::string> loaded =
      runScript(scratch.path(), later, {"recalled ", "memory A Len", "memory B Len", "memory Converged"});
  const std::vector<std::string> fields(loaded.begin(), loaded.begin() + 3);
  EXPECT_EQ(fields, (std::vector<std::string>{"memory A Len: 35", "memory B Len: 5", "memory Converged: yes"}));
  EXPECT_EQ(std::vector<std::string>(loaded.begin() + 3, loaded.end()), trained);
}

}  // namespace
}  // namespace ham::test

#endif  // HAM_RUNNER_PATH
