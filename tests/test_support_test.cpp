#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include "test_support.h"

namespace ham::test {
namespace {

#ifdef __linux__
// A folder where nothing can be made, not even by root.
TEST(ScratchDir, ThrowsWhenTheFolderCannotBeMade) {
  const std::filesystem::path before = std::filesystem::current_path();
  EXPECT_THROW(ScratchDir("/proc/self"), std::system_error);
  EXPECT_EQ(std::filesystem::current_path(), before);
}
#endif

}  // namespace
}  // namespace ham::test
