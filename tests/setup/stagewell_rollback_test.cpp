// A cancel half way, or a copy that fails, leaves the tree as it was,
// also over an installation that was there before.
#include "tests/setup/setup_fixture.h"

namespace penmoor::setup_test {
namespace {

// Lets an installation be cancelled or fail and checks that the tree below the root is the same
// before and after. The rows of the first test share one root, so each begins by emptying the home
// and the destination, then installs if asked and puts its obstacle in place. Script supplies the
// common answers up to the last dialog 700 and leaves the rest to the caller. The second test
// covers the exception: when only the registration fails, the exit code is 2 but the files stay.
class StagewellRollbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    source_ = StageSource(home_.Root(), StandInEditor(home_.Root(), true)).folder;
  }
  std::string Script(const std::string& afterType) {
    std::string script = InstallScript(Destination().string(), 1);
    // Drops the closing dialog 700 and what follows it. Without such a line rfind returns npos and
    // the whole script would be kept.
    return script.substr(0, script.rfind("dialog 700")) + afterType;
  }
  fs::path Destination() const { return home_.Root() / "Pen moor"; }
  // The ASSERT leaves just this function, so the calling test goes on even after a failed install.
  void Install() {
    const ToolRun run = home_.Run(source_ / "stagewell", {}, Script("dialog 700 CONTINUE\n"));
    ASSERT_EQ(run.code, 0) << run.out;
  }

  SetupHome home_;
  fs::path source_;
};

TEST_F(StagewellRollbackTest, CancelOrFailureLeavesTheTreeAsItWas) {
  struct Case {
    const char* name;
    bool overInstallation;
    std::function<void(const fs::path&)> prepare;  // given the destination
    const char* answers;
    int code;
  };
  const auto nothing = [](const fs::path&) {};
  const Case cases[] = {
      {"cancel half way", false, nothing, "progress CANCEL 3\n", 1},
      {"cancel half way over an installation", true, nothing, "progress CANCEL 3\n", 1},
      {"a file where a folder must go", false,
       [](const fs::path& d) { WriteText(d / "Lessons", "mine"); }, "dialog 400 CONTINUE\n", 2},
      {"a folder where a file must go, over an installation", true,
       [](const fs::path& d) {
         // The installed file has to go first, since no folder can take its name while it is
         // there.
         fs::remove(d / "pmreadme.html");
         WriteText(d / "pmreadme.html/mine", "mine");
       },
       "dialog 400 CONTINUE\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(home_.Home());
    fs::remove_all(Destination());
    fs::create_directories(home_.Home());
    if (c.overInstallation) Install();
    c.prepare(Destination());
    // Taken after prepare, so the obstacle and its contents must survive the run too.
    const Snapshot before = TreeWithoutRuns(home_.Root());
    const ToolRun run = home_.Run(source_ / "stagewell", {}, Script(c.answers));
    EXPECT_EQ(run.code, c.code) << run.out;
    EXPECT_EQ(TreeWithoutRuns(home_.Root()), before);
  }
}

TEST_F(StagewellRollbackTest, AFailedRegistrationIsReportedAndTheInstallationStays) {
  const fs::path failing = StageSource(home_.Root() / "failing", StandInEditor(home_.Root(), false)).folder;
  const ToolRun run = home_.Run(failing / "stagewell", {}, Script("box OK\ndialog 700 CONTINUE\n"));
  EXPECT_EQ(run.code, 2) << run.out;
  EXPECT_TRUE(run.Showed("box Penmoor Setup: Unable to register Penmoor")) << run.out;
  EXPECT_TRUE(fs::is_regular_file(Destination() / "penmoor"));
  EXPECT_TRUE(fs::is_regular_file(home_.Settings()));
}

}  // namespace
}  // namespace penmoor::setup_test
