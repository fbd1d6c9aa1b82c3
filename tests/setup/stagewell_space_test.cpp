// Free space and writable folders: tiny file systems made by the test in
// a mount namespace of its own, and folders no one can write.
#include "tests/setup/setup_fixture.h"

namespace penmoor::setup_test {
namespace {

class StagewellSpaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("unshare -Urm true >/dev/null 2>&1") != 0) {
      GTEST_SKIP() << "no mount namespaces here";
    }
    source_ = StageSource(home_.Root(), StandInEditor(home_.Root(), true)).folder;
    fs::create_directories(home_.Root() / "tiny");
  }

  // Runs stagewell with a one-page tmpfs on `mountPoint` (read-only when
  // asked); what the tmpfs held at the end goes into `tinyContent_`.
  ToolRun RunOnTiny(const fs::path& mountPoint, const std::string& script, bool readOnly = false) {
    const fs::path listing = home_.Root() / "out-listing";
    const std::string wrapper =
        "unshare -Urm sh -c " +
        ShellQuoted("mount -t tmpfs -o size=4k" + std::string(readOnly ? ",ro" : "") + " tmpfs " +
                    ShellQuoted(mountPoint.string()) + " && \"$@\"; code=$?; find " +
                    ShellQuoted(mountPoint.string()) + " -mindepth 1 > " +
                    ShellQuoted(listing.string()) + "; exit $code") +
        " sh";
    const ToolRun run = home_.Run(source_ / "stagewell", {}, script, wrapper);
    tinyContent_ = ReadText(listing);
    return run;
  }

  SetupHome home_;
  fs::path source_;
  std::string tinyContent_;
};

TEST_F(StagewellSpaceTest, ALackOfSpaceWarnsAndDecliningWritesNothing) {
  struct Case {
    const char* name;
    bool homeOnTiny;         // else the destination's file system is tiny
    const char* destination; // below the test's root
    std::string answers;     // after the setup type is confirmed
  };
  const Case cases[] = {
      {"destination full, leave at once", false, "tiny/penmoor", "dialog 6300 EXIT\n"},
      {"destination full, leave when asked again", false, "tiny/penmoor",
       "dialog 6300 CONTINUE\ndialog 3300 EXIT\n"},
      {"settings drive full", true, "wide/penmoor", "dialog 3200 EXIT\n"},
      {"home and destination on one drive: one check", true, "home/penmoor",
       "dialog 6300 CONTINUE\ndialog 3300 EXIT\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Snapshot before = TreeWithoutRuns(home_.Root());
    std::string script = InstallScript((home_.Root() / c.destination).string(), 1);
    script = script.substr(0, script.rfind("dialog 700")) + c.answers;
    const ToolRun run = RunOnTiny(c.homeOnTiny ? home_.Home() : home_.Root() / "tiny", script);
    EXPECT_EQ(run.code, 1) << run.out;
    EXPECT_EQ(tinyContent_, "");
    const Snapshot after = TreeWithoutRuns(home_.Root());
    EXPECT_EQ(after, before);
  }
}

TEST_F(StagewellSpaceTest, AnUnwritableFolderIsRefusedAndAskedForAgain) {
  const std::string folders[] = {(home_.Root() / "tiny/penmoor").string(),  // read-only
                                 "/etc/passwd/penmoor", "relative/penmoor"};
  for (const std::string& folder : folders) {
    SCOPED_TRACE(folder);
    const std::string script = "dialog 1800 PATH\ndialog 300 CONTINUE \"EditTextOut=" + folder +
                               "\"\ndialog 6400 CONTINUE\ndialog 300 CANCEL\n"
                               "dialog 1800 EXIT\ndialog 200 EXIT\n";
    const ToolRun run = RunOnTiny(home_.Root() / "tiny", script, true);
    EXPECT_EQ(run.code, 1) << run.out;
    EXPECT_TRUE(run.Showed("dialog 6400 CONTINUE\ndialog 300 CANCEL")) << run.out;
  }
}

}  // namespace
}  // namespace penmoor::setup_test
