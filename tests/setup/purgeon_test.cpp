// Uninstalling: what an installation made goes, and nothing else does,
// whatever the uninstall list holds.
#include "platform/desktop/desktop_exec.h"
#include "tests/setup/setup_fixture.h"

namespace penmoor::setup_test {
namespace {

// Installs into a temporary home, runs purgeon there and compares the file tree or single files
// with what was there before. The staged sources are built once for the suite, as staging runs the
// build's script, and tests just read them; the home is new for each test. A test installs first,
// then adds the files it is about, then runs purgeon with one scripted answer for each box it
// expects. Exit code 0 means done, 1 declined and 2 failed or something left behind.
class PurgeonTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    stage_ = new SetupHome;
    real_ = new fs::path(StageSource(stage_->Root() / "real", PENMOOR_EDITOR).folder);
    standIn_ = new fs::path(
        StageSource(stage_->Root() / "stand-in", StandInEditor(stage_->Root(), true)).folder);
  }
  static void TearDownTestSuite() {
    delete real_;
    delete standIn_;
    delete stage_;
  }

  // The space and the dollar sign check that the path survives quoting in shell commands and in
  // the uninstall list.
  fs::path Destination() const { return home_.Root() / "Pen moor $x"; }
  void Install(const fs::path& source) {
    const ToolRun run = home_.Run(source / "stagewell", {}, InstallScript(Destination().string(), 1));
    // A failed ASSERT here leaves Install but not the test that called it, so later checks in that
    // test can fail as a consequence.
    ASSERT_EQ(run.code, 0) << run.out;
  }

  SetupHome home_;
  static inline SetupHome* stage_ = nullptr;
  static inline fs::path* real_ = nullptr;
  static inline fs::path* standIn_ = nullptr;
};

TEST_F(PurgeonTest, UninstallLeavesPrefixAndHomeAsBeforeButTheSettings) {
  // Each run adds a script and an output file to the root, so both snapshots leave those out.
  const Snapshot before = TreeWithoutRuns(home_.Root());
  Install(*real_);
  const ToolRun run = home_.Run(Destination() / "purgeon", {}, "box YES\nbox OK\n");
  EXPECT_EQ(run.code, 0) << run.out;
  EXPECT_TRUE(run.Showed("box Completed Successfully")) << run.out;
  std::vector<std::string> left = Made(before, TreeWithoutRuns(home_.Root()));
  EXPECT_EQ(left, (std::vector<std::string>{"home/.config", "home/.config/Larkspire Software",
                                            "home/.config/Larkspire Software/Penmoor.ini"}));
}

TEST_F(PurgeonTest, AUsersDrawingStaysAndIsNamed) {
  Install(*standIn_);
  WriteText(Destination() / "drawing/mine.pmr", "my drawing");
  // This runs the copy in the staged source, so the /D argument has to name the folder to
  // uninstall. With /D there is no YES question; the answers are for message boxes.
  const ToolRun run =
      home_.Run(*standIn_ / "purgeon", {"/D" + Destination().string()}, "box OK\nbox OK\nbox OK\n");
  EXPECT_EQ(run.code, 2) << run.out;
  EXPECT_TRUE(run.Showed("box Folder Error: Could not delete the folder \"" +
                         (Destination() / "drawing").string() + "\" because it is not empty."))
      << run.out;
  EXPECT_TRUE(run.Showed("box Uninstall Problems: ")) << run.out;
  EXPECT_TRUE(run.Showed("check the \"" + Destination().string() + "\" folder")) << run.out;
  // Compared with an empty snapshot, Made lists everything still in the folder: the drawing and
  // the folder holding it, with the installed files gone.
  EXPECT_EQ(Made({}, TakeSnapshot(Destination())),
            (std::vector<std::string>{"drawing", "drawing/mine.pmr"}));
}

TEST_F(PurgeonTest, OnlyAnArgumentStartingWithTheSwitchNamesTheFolder) {
  Install(*standIn_);
  const Snapshot before = TreeWithoutRuns(home_.Root());
  struct Case {
    std::vector<std::string> arguments;
    const char* answers;
    const char* shown;
    int code;
  };
  // A bare path and a lower-case /d are not taken as the switch, so purgeon asks its usual
  // question, and NO ends it with 1. With /D a relative folder, or one without an uninstall list,
  // is an error and ends with 2 before any question.
  const Case cases[] = {
      {{}, "box NO\n", "box Uninstall Penmoor 95: Completely remove", 1},
      {{"/home/u/Downloads"}, "box NO\n", "box Uninstall Penmoor 95:", 1},
      {{"/d" + Destination().string()}, "box NO\n", "box Uninstall Penmoor 95:", 1},
      {{"/Drelative/folder"}, "box OK\n", "box Error: Uninstall failed.", 2},
      {{"/D" + (home_.Root() / "home").string()}, "box OK\n",
       "box Error: Uninstall failed. Could not find uninstall script.", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.empty() ? "no argument" : c.arguments[0]);
    const ToolRun run = home_.Run(Destination() / "purgeon", c.arguments, c.answers);
    EXPECT_EQ(run.code, c.code) << run.out;
    EXPECT_TRUE(run.Showed(c.shown)) << run.out;
    // No case may change anything, which is also what lets them share one installation.
    EXPECT_EQ(TreeWithoutRuns(home_.Root()), before);
  }
}

TEST_F(PurgeonTest, HostileListsRemoveNothingOutside) {
  Install(*standIn_);
  const fs::path outside = home_.Root() / "outside";
  WriteText(outside / "victim.txt", "keep");
  WriteText(home_.Data() / "applications/other.desktop", "[Desktop Entry]\n");
  WriteText(home_.Config() / "menus/applications-merged/Other.menu", "<Menu/>");
  WriteText(home_.Data() / "applications/Other-Item.desktop", "[Desktop Entry]\n");
  // With these links a path can look as if it lies inside the installation or the data folder and
  // still lead to the victim file, so comparing names is not enough to keep it.
  fs::create_directory_symlink(outside, Destination() / "link");
  fs::create_directory_symlink(outside, home_.Data() / "link");
  const std::string longName(2000, 'x');
  // The list mixes letters with nothing after them, climbs through "..", an absolute path, ways
  // through the links, group names holding quotes or slashes, an overlong line, an embedded zero
  // byte and further letters. The entry for penmoor is an ordinary one among them.
  std::string list =
      "F\nD\nC\nU\nY\nF/\nD/\nC/\nG\n"
      "F../outside/victim.txt\nF../../outside/victim.txt\nF" + (outside / "victim.txt").string() +
      "\nFlink/victim.txt\nDlink/\nClink/victim.txt\nC../../../outside/victim.txt\n"
      "Y../outside/victim.txt\nU../../outside/victim.txt\nFlink/../link/victim.txt\n"
      "GOther\")][DeleteGroup(\"x\nG../../applications/other\nG\n"
      "Fpenmoor\r\n"
      "F" + longName + "pmreadme.html\n"
      "Fpurgeon.lst" + std::string(1, '\0') + "x\n"
      "S../outside/victim.txt\nL../outside/victim.txt\nZ../outside/victim.txt\n";
  WriteText(Destination() / "purgeon.lst", list);
  const ToolRun run =
      home_.Run(Destination() / "purgeon", {"/D" + Destination().string()}, "box OK\nbox OK\n");
  EXPECT_EQ(ReadText(outside / "victim.txt"), "keep") << run.out;
  EXPECT_TRUE(fs::exists(home_.Data() / "applications/other.desktop"));
  EXPECT_TRUE(fs::exists(home_.Data() / "applications/Other-Item.desktop"));
  EXPECT_TRUE(fs::exists(home_.Config() / "menus/applications-merged/Other.menu"));
  // This shows the list was really worked through, so the files kept above were passed over and
  // not just never reached.
  EXPECT_FALSE(fs::exists(Destination() / "penmoor")) << "a line ending in CR LF still works";
  EXPECT_TRUE(fs::exists(Destination() / "pmreadme.html")) << "no tail of a long line runs";
  EXPECT_EQ(run.code, 2) << "the link and the files left make the folder stay";
}

TEST_F(PurgeonTest, TheRegistrationStaysWhenAnotherCopyRegisteredSince) {
  // The kept case comes first. Its leftover files are written again in the second round, where
  // they must go.
  for (const bool elsewhere : {true, false}) {
    SCOPED_TRACE(elsewhere ? "another copy registered" : "this copy registered");
    Install(*standIn_);
    const std::string program = elsewhere ? "/opt/other/penmoor" : (Destination() / "penmoor").string();
    WriteText(home_.Data() / "applications/penmoor.desktop",
              "[Desktop Entry]\nTryExec=" + DesktopStringValue(program) + "\n");
    WriteText(home_.Data() / "mime/packages/penmoor.xml", "<mime-info/>");
    WriteText(home_.Home() / "Templates/Penmoor Drawing.pmr", "");
    const ToolRun run =
        home_.Run(Destination() / "purgeon", {"/D" + Destination().string()}, "box OK\n");
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(fs::exists(home_.Data() / "applications/penmoor.desktop"), elsewhere);
    EXPECT_EQ(fs::exists(home_.Data() / "mime/packages/penmoor.xml"), elsewhere);
    EXPECT_EQ(fs::exists(home_.Home() / "Templates/Penmoor Drawing.pmr"), elsewhere);
  }
}

TEST_F(PurgeonTest, ADrawingSavedInTheTemplateStays) {
  Install(*standIn_);
  WriteText(home_.Home() / "Templates/Penmoor Drawing.pmr", "drawn on");
  const ToolRun run = home_.Run(Destination() / "purgeon", {"/D" + Destination().string()}, "box OK\n");
  // A template with content is kept without counting as a problem, unlike a drawing left in the
  // installed folder, which ends the run with 2.
  EXPECT_EQ(run.code, 0) << run.out;
  EXPECT_EQ(ReadText(home_.Home() / "Templates/Penmoor Drawing.pmr"), "drawn on");
}

}  // namespace
}  // namespace penmoor::setup_test
