// The build's staging of the setup folder, from lists a test writes.
#include "platform/setupkit/inf_file.h"
#include "tests/setup/setup_fixture.h"

namespace penmoor::setup_test {
namespace {

TEST(StageSetupSourceTest, SectionsHoldTheListedFilesAndNothingElse) {
  SetupHome root;
  const StagedSource staged = StageSource(root.Root(), StandInEditor(root.Root(), true));
  const std::optional<InfFile> inf = InfFile::Open(staged.folder / "tablo.inf");
  ASSERT_TRUE(inf);
  std::vector<std::string> sections = {"AppFiles", "QuickStart"};
  for (int i = 1; i <= 7; ++i) sections.push_back("Lesson" + std::to_string(i));
  for (int i = 1; i <= 16; ++i) sections.push_back("ClipArt" + std::to_string(i));
  for (const std::string& section : sections) {
    std::vector<std::string> named;
    for (const InfLine& line : inf->Section(section)) named.push_back(line.fields.at(0));
    // Stays empty for a section that staged.sections lacks, so such a section must have no lines
    // in the INF either.
    std::vector<std::string> expected;
    if (section == "AppFiles") {
      expected = AppFiles();
    } else if (staged.sections.contains(section)) {
      expected = staged.sections.at(section);
    }
    // Compares vectors, so the order of the lines and repeated names count too.
    EXPECT_EQ(named, expected) << section;
    for (const std::string& file : named) {
      // A name in the INF is relative to the staged folder.
      EXPECT_TRUE(fs::is_regular_file(staged.folder / file)) << file;
    }
  }
  EXPECT_TRUE(fs::is_regular_file(staged.folder / "bootwell"));
  EXPECT_TRUE(fs::is_regular_file(staged.folder / "stagewell"));
}

}  // namespace
}  // namespace penmoor::setup_test
