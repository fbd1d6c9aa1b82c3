// The bootstrap: one setup at a time, the setup program's exit code passed
// on, a missing setup program reported.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "tests/setup/setup_fixture.h"

namespace penmoor::setup_test {
namespace {

// Runs the staged bootwell in a home of its own, with scripted answers to its dialogs. It is
// started next to the setup program, then while the setup lock is taken, then alone in a folder.
TEST(BootwellTest, RunsOneSetupAtATimeAndPassesItsExitCodeOn) {
  SetupHome home;
  const fs::path source = StageSource(home.Root(), StandInEditor(home.Root(), true)).folder;
  const ToolRun left = home.Run(source / "bootwell", {}, "dialog 1800 EXIT\ndialog 200 EXIT\n");
  EXPECT_EQ(left.code, 1) << left.out;

  const int lock = ::open((home.Root() / "runtime/penmoor-setup.lock").c_str(), O_RDWR | O_CREAT, 0600);
  // The lock belongs to this open of the file, so bootwell, opening it for itself, is refused. It
  // must be closed before the last run, which would otherwise report a running setup instead of
  // the missing program.
  ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
  const ToolRun second = home.Run(source / "bootwell", {}, "box OK\n");
  EXPECT_EQ(second.code, 2) << second.out;
  EXPECT_TRUE(second.Showed("box Penmoor Setup: Penmoor Setup is already running.")) << second.out;
  ::close(lock);

  fs::create_directories(home.Root() / "alone");
  fs::copy_file(source / "bootwell", home.Root() / "alone/bootwell");
  fs::permissions(home.Root() / "alone/bootwell", fs::perms::owner_all);
  const ToolRun alone = home.Run(home.Root() / "alone/bootwell", {}, "box OK\n");
  EXPECT_EQ(alone.code, 2) << alone.out;
  EXPECT_TRUE(alone.Showed("box Penmoor Setup: Unable to find")) << alone.out;
}

}  // namespace
}  // namespace penmoor::setup_test
