// Whatever bytes the setup and pattern files hold, the readers end with a
// stop, error 106 or sound values: never a crash, a hang or an access outside
// a table (run under the sanitizer build to see the last).
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "engine/files/patterns.h"
#include "engine/files/setup.h"
#include "output/errors.h"
#include "test_support.h"

namespace ham {
namespace {

using test::writeFile;

constexpr const char* kSetupName = "morv100gSetup.dat";
constexpr std::size_t kTenMegabytes = 10 * 1024 * 1024;

// Random bytes weighted towards what the readers look at: digits, blanks and
// line ends, signs and number letters, Ctrl-Z and NUL, and any byte at all.
std::string randomBytes(std::mt19937& rng, std::size_t length) {
  static const std::string_view kGroups[] = {"0123456789", " \t\r\n", "+-.eExX$9",
                                             std::string_view("\x1a\0\xff", 3)};
  std::string bytes;
  bytes.reserve(length);
  for (std::size_t i = 0; i < length; ++i) {
    const unsigned pick = rng() % 10;
    if (pick >= 8) {
      bytes += static_cast<char>(rng() % 256);
    } else {
      const std::string_view group = kGroups[pick < 4 ? 0 : pick < 6 ? 1 : pick < 7 ? 2 : 3];
      bytes += group[rng() % group.size()];
    }
  }
  return bytes;
}

// A setup file's nine lines for a run mode 1 read, so that what follows is
// read as a W section of aLen x bLen values.
std::string weightSectionHeader(std::int32_t aLen, std::int32_t bLen) {
  return "1\n1\n" + std::to_string(aLen) + "\n" + std::to_string(bLen) + "\n0\n0.5\n0.5\n1\n10\n";
}

class InputRobustness : public test::EngineTest {
 protected:
  void readAsSetup(const std::string& content) {
    writeFile(kSetupName, content);
    openResults();
    engine.aLen = engine.bLen = 9;  // as a previous run left them
    try {
      readSetup(kSetupName);
      EXPECT_GE(engine.aLen, 1);
      EXPECT_GE(engine.bLen, 1);
      EXPECT_TRUE(engine.transferOption == 1 || engine.transferOption == 2);
      EXPECT_TRUE(engine.unity >= 0 && engine.unity <= 1000);
    } catch (const ProcessEnded&) {
    } catch (const IoError& e) {
      EXPECT_EQ(e.code(), 106);
    }
    EXPECT_TRUE(engine.aLen >= 0 && engine.aLen <= 128);
    EXPECT_TRUE(engine.bLen >= 0 && engine.bLen <= 128);
    EXPECT_LE(engine.aLen * engine.bLen, 2700);
  }

  void readAsPatterns(const std::string& content, std::int32_t aLen, std::int32_t bLen, std::int32_t unity) {
    writeFile("adata100.dat", content);
    writeFile("bdata100.dat", content);
    engine.aDataFile.assign("adata100.dat");
    engine.bDataFile.assign("bdata100.dat");
    engine.aDataFile.reset();
    engine.bDataFile.reset();
    engine.aLen = aLen;
    engine.bLen = bLen;
    engine.unity = unity;
    const std::int32_t count = countPatterns();
    EXPECT_LE(static_cast<std::size_t>(count), content.size());
    rewindFile(engine.aDataFile);
    rewindFile(engine.bDataFile);
    for (std::int32_t pair = 0; pair <= count; ++pair) {
      readAPattern(engine.vecA);
      readBPattern(engine.vecB);
    }
  }
};

TEST_F(InputRobustness, RandomSmallFiles) {
  std::mt19937 rng(20261215);
  const std::int32_t lengths[] = {1, 8, 9, 16, 17, 128};
  for (int round = 0; round < 300; ++round) {
    const std::string bytes = randomBytes(rng, rng() % 600);
    readAsSetup(bytes);
    const std::int32_t aLen = 1 + static_cast<std::int32_t>(rng() % 128);
    const std::int32_t bLen = 1 + static_cast<std::int32_t>(rng() % (2700 / aLen < 128 ? 2700 / aLen : 128));
    readAsSetup(weightSectionHeader(aLen, bLen) + bytes);
    readAsPatterns(bytes, lengths[rng() % 6], lengths[rng() % 6], static_cast<std::int32_t>(rng() % 1001));
  }
}

TEST_F(InputRobustness, PathologicalFiles) {
  std::string spacedOnes;
  spacedOnes.reserve(kTenMegabytes);
  while (spacedOnes.size() < kTenMegabytes) spacedOnes += "1 ";
  std::string longTokens;
  for (int line = 0; line < 20; ++line) {
    longTokens += std::string(100, '9') + " 0." + std::string(98, '1') + " " + std::string(100, 'x') + "\r\n";
  }
  const std::string files[] = {
      spacedOnes,
      std::string(kTenMegabytes, '7'),
      std::string(100000, '\r'),
      std::string(100000, '\0'),
      std::string("2\0\0" "100\n\0009\r\n9\0\n0\n0.5\0\n0.5\n1\n10\n", 30),
      longTokens,
      "4294967296\n-2147483649\n$100000000\n0x7FFFFFFF\n1e400\n-1e400\n1e-400\n3\n1001\n",
  };
  for (const std::string& content : files) {
    readAsSetup(content);
    readAsSetup(weightSectionHeader(21, 128) + content);
    readAsPatterns(content, 128, 17, 1000);
  }
}

}  // namespace
}  // namespace ham
