#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "fake_dialogs.h"
#include "output/errors.h"
#include "output/status.h"
#include "ui/screen/command_boundary.h"

namespace ham {
namespace {

// A category of codes that are no errno, as a library's own would be.
class OwnCodes : public std::error_category {
 public:
  const char* name() const noexcept override { return "own"; }
  std::string message(int) const override { return "own failure"; }
};

// A system's error code becomes the errno it stands for; a code of no errno
// gives none.
TEST(Status, KeepsTheErrnoOfASystemError) {
  static const OwnCodes own;
  const struct {
    std::error_code error;
    int code;
  } cases[] = {
      {std::error_code(ENOENT, std::generic_category()), ENOENT},
      {std::make_error_code(std::errc::is_a_directory), EISDIR},
#ifndef _WIN32  // the system's codes are errno values here
      {std::error_code(EACCES, std::system_category()), EACCES},
#endif
      {std::error_code(7, own), 0},
  };
  for (const auto& c : cases) {
    const Status status = Status::failure("x: cannot read", c.error, "x");
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.code(), c.code) << c.error.message();
    EXPECT_EQ(status.path(), "x");
  }
}

// A command throws the status of what failed in it: the boundary shows its
// message as it shows every error's (a full stop added after a letter, none
// after a bracket), and whoever catches the error gets the whole status back.
TEST(Status, TravelsThroughCommandErrorWhole) {
  const Status failed = Status::failure("in.pairs: cannot read (No such file or directory)", ENOENT, "in.pairs");
  try {
    throw CommandError(failed);
  } catch (const CommandError& error) {
    EXPECT_STREQ(error.what(), "in.pairs: cannot read (No such file or directory)");
    EXPECT_FALSE(error.status().ok());
    EXPECT_EQ(error.status().code(), ENOENT);
    EXPECT_EQ(error.status().path(), "in.pairs");
  }

  test::FakeDialogs dialogs;
  Screen screen;
  screen.dialogs = &dialogs;
  screen.programPath = "/bin/morv100gDemo";
  EXPECT_FALSE(runCommand(screen, [&] { throw CommandError(failed); }));
  EXPECT_FALSE(runCommand(screen, [] { throw CommandError("the set holds 256 pairs, as many as it can"); }));
  EXPECT_EQ(dialogs.shown,
            "[error] Morv100gdemo | in.pairs: cannot read (No such file or directory)\n"
            "[error] Morv100gdemo | the set holds 256 pairs, as many as it can.\n");

  const CommandError plain("Stopped");
  EXPECT_EQ(plain.status().message(), "Stopped");
  EXPECT_EQ(plain.status().code(), 0);
  EXPECT_EQ(plain.status().path(), "");
}

}  // namespace
}  // namespace ham
