#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/log_line_store.h"

namespace ham {
namespace {

// Lines of every length around a small block size, so lines end exactly at,
// just before and beyond a block's end, and empty lines sit on block borders.
TEST(LogLineStore, KeepsEveryLineAcrossBlockBorders) {
  LogLineStore store(8);
  std::vector<std::string> lines;
  for (int length : {0, 3, 5, 8, 0, 0, 7, 1, 9, 20, 0, 8, 4, 4, 0}) {
    std::string text;
    for (int k = 0; k < length; ++k) text.push_back(static_cast<char>('a' + (lines.size() + k) % 26));
    lines.push_back(text);
    store.appendLine(text);
  }
  ASSERT_EQ(store.size(), lines.size());
  std::string expected;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(store.line(i), lines[i]) << "line " << i;
    expected += lines[i] + "\n";
  }
  EXPECT_EQ(store.joined(), expected);
  EXPECT_EQ(store.joined(2, 4), lines[2] + "\n" + lines[3] + "\n");
}

TEST(LogLineStore, LinesStayValidWhileTheStoreGrows) {
  LogLineStore store(16);
  store.appendLine("Memo1");
  const std::string_view first = store.line(0);
  for (int i = 0; i < 20000; ++i) store.appendLine("0123456789");
  EXPECT_EQ(first, "Memo1");
  EXPECT_EQ(store.line(0).data(), first.data());
  EXPECT_EQ(store.line(20000), "0123456789");
}

// Beyond its characters a line costs a 4-byte offset; the only other reserve
// is the unused end of the last text block and of the last offset page.
TEST(LogLineStore, MemoryStaysCloseToTheText) {
  LogLineStore store;
  const std::string line(64, 'x');
  constexpr std::size_t kLines = 100000;
  for (std::size_t i = 0; i < kLines; ++i) store.appendLine(line);
  const std::size_t reserve = LogLineStore::kDefaultBlockBytes + 64 * 1024 + 4096;
  EXPECT_GE(store.memoryBytes(), kLines * (64 + 4));
  EXPECT_LE(store.memoryBytes(), kLines * (64 + 4) + reserve);
}

}  // namespace
}  // namespace ham
