// The setup program's choice rules and the texts it shows, without running
// it: which components a type installs, which clip art lessons need, and
// how sizes and folders are written.
#include <fstream>

#include "platform/setupkit/dialog_script.h"
#include "setup/stagewell/setup_program.h"
#include "setup/stagewell/size_text.h"
#include "tests/setup/setup_fixture.h"

namespace penmoor::setup_test {
namespace {

TEST(StagewellRulesTest, SizesAndFoldersAreShownAsTheDialogsShowThem) {
  EXPECT_EQ(MegabytesText(12058624), "11.50 MB");
  EXPECT_EQ(MegabytesText(0), "0.00 MB");
  EXPECT_EQ(KilobytesText(2047), "1 K");
  const std::pair<std::string, std::string> folders[] = {
      {"/home/u/.local/opt/pen", "/home/u/.local/opt/pen"},                 // 22
      {"/home/u/.local/opt/penm", "/home/u/.local/opt/penm"},               // 23
      {"/home/u/.local/opt/penmoor/x/yz", "/home/u/.local/opt/pen..."},      // 30
      {"/home/caf\xc3\xa9/.local/opt/penmoor", "/home/caf\xc3\xa9/.local/opt/..."},  // a two-byte letter
  };
  for (const auto& [folder, shown] : folders) EXPECT_EQ(ShortFolderText(folder), shown) << folder;
}

TEST(StagewellRulesTest, TypesChooseTheirComponentsAndLessonsTheirClipArt) {
  SetupHome home;
  WriteText(home.Root() / "script.txt", "");
  const auto host = MakeScriptedHost(home.Root() / "script.txt");
  SetupProgram program(*host, InfFile::Parse(""),
                       {home.Root(), home.Root() / "dest", home.Home(), home.Config(), home.Data(), {}});
  struct Case {
    int type;
    std::vector<int> components;  // selected, of 1..5 (and 0, 6 never)
    std::vector<int> clipArt;     // sets the lessons need
  };
  const Case cases[] = {
      {kComplete, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
      {kTypical, {1, 2, 4, 5}, {4}},
      {kCustom, {1, 2, 3, 4}, {4, 5, 10, 11, 12, 13}},  // the office buttons are hidden and off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    std::vector<int> components;
    for (int component = 0; component <= 6; ++component) {
      if (program.IsComponentSelected(c.type, component)) components.push_back(component);
    }
    EXPECT_EQ(components, c.components);
    std::vector<int> clipArt;
    for (int set = 1; set <= 16; ++set) {
      if (program.ClipArtNeededByLesson(set, c.type)) clipArt.push_back(set);
    }
    EXPECT_EQ(clipArt, c.clipArt);
  }
  program.Symbols().ReplaceItem("CheckItemsState", kLessons, "OFF");
  program.Symbols().ReplaceItem("CheckItemsState", kQuickStart, "OFF");
  for (int set = 1; set <= 16; ++set) {
    EXPECT_FALSE(program.ClipArtNeededByLesson(set, kCustom)) << "without lessons, set " << set;
  }
}

}  // namespace
}  // namespace penmoor::setup_test
