// Which drawings the Motifry menu and the Lessons submenu list from a
// folder: the extension in any case, no hidden files, folders or dangling
// links, sorted without regard to case before the cut, names with "&"
// shown as they are.
#include "shell/frames/menu_drawings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/storage_fixtures.h"

namespace penmoor {
namespace {

namespace fs = std::filesystem;

// The tests fill a temporary program folder with small files and compare the names collected from
// it with the expected list. Collecting filters the entries, sorts them and only then cuts to the
// capacity, and each listed drawing can be turned back into the path of its file. The folder is
// created on first use, so a test that never asks for it sees it missing.
void Touch(const fs::path& path) { std::ofstream(path) << "x"; }

std::vector<std::string> Names(const MenuDrawingList& list) {
  std::vector<std::string> names;
  for (const MenuDrawing& drawing : list.drawings) names.push_back(drawing.name);
  return names;
}

class MenuDrawingsTest : public ::testing::Test {
 protected:
  fs::path Folder() {
    // Does nothing if the folder is there, so asking again after removing everything gives an
    // empty one.
    fs::create_directories(program.Path() / "Motifry");
    return program.Path() / "Motifry";
  }
  MenuDrawingList Collect(size_t capacity = 24) {
    return CollectMenuDrawings(program.Path().string(), "Motifry", capacity);
  }

  TestFolder program{"penmoor-menu-drawings-"};
};

TEST_F(MenuDrawingsTest, ListsDrawingsSortedWithoutRegardToCaseAndOpensTheFileAsNamed) {
  struct Case {
    const char* label;
    std::vector<std::string> files;
    std::vector<std::string> listed;
  };
  // Plain byte order would put "Birds" and "Cats" before "apple". A file called just "pmr" has no
  // extension, and only the last one counts, so "Frog.pmr.bak" is left out while "a.b.pmr" is
  // listed as "a.b".
  const std::vector<Case> cases = {
      {"mixed case", {"Birds.pmr", "apple.pmr", "Cats.PMR"}, {"apple", "Birds", "Cats"}},
      {"other extensions", {"notes.txt", "Frog.pmr.bak", "Toad.pmr", "pmr"}, {"Toad"}},
      {"hidden drawings", {".Secret.pmr", "Shown.Pmr"}, {"Shown"}},
      {"dots inside names", {"a.b.pmr", "B.pmr"}, {"a.b", "B"}},
      {"ampersands", {"Cats & Dogs.pmr"}, {"Cats & Dogs"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(Folder());
    for (const std::string& file : c.files) Touch(Folder() / file);
    EXPECT_EQ(Names(Collect()), c.listed);
  }
  // The listed "Cats.PMR" is the file that opens.
  fs::remove_all(Folder());
  Touch(Folder() / "Cats.PMR");
  const MenuDrawingList list = Collect();
  EXPECT_EQ(list.PathOf(0), (Folder() / "Cats.PMR").string());
  EXPECT_TRUE(fs::is_regular_file(list.PathOf(0)));
  // An index past the end gives an empty path.
  EXPECT_EQ(list.PathOf(1), "");
}

TEST_F(MenuDrawingsTest, FoldersAndDanglingLinksAreNotDrawings) {
  fs::create_directories(Folder() / "x.pmr");
  Touch(Folder() / "Real.pmr");
  // The target gone.pmr is never created, so this link leads nowhere; Linked.pmr leads to a real
  // file and is listed under its own name.
  fs::create_symlink(Folder() / "gone.pmr", Folder() / "Dangling.pmr");
  fs::create_symlink(Folder() / "Real.pmr", Folder() / "Linked.pmr");
  EXPECT_EQ(Names(Collect()), (std::vector<std::string>{"Linked", "Real"}));
}

TEST_F(MenuDrawingsTest, TheCutKeepsTheFirstNamesInOrderWhateverTheListingOrder) {
  // Created backwards, so the folder's own order is unlikely to be the
  // sorted one.
  for (int i = 30; i >= 1; --i) Touch(Folder() / ("Drawing " + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".pmr"));
  // The numbers are padded to two digits, so order by name is order by number: with room for 24
  // the last name is "Drawing 24", with 16 it is "Drawing 16".
  for (size_t capacity : {size_t{24}, size_t{16}}) {
    const std::vector<std::string> names = Names(Collect(capacity));
    ASSERT_EQ(names.size(), capacity);
    EXPECT_EQ(names.front(), "Drawing 01");
    EXPECT_EQ(names.back(), "Drawing " + std::to_string(capacity));
  }
}

TEST_F(MenuDrawingsTest, AMissingOrTooLongFolderListsNothing) {
  EXPECT_TRUE(Collect().drawings.empty());
  // The name alone has as many characters as the limit, so the slash before it already takes the
  // path over.
  const std::string deep(kMaxMenuFolderPath, 'd');
  const MenuDrawingList tooLong = CollectMenuDrawings("/" + deep, "Motifry", 24);
  EXPECT_TRUE(tooLong.drawings.empty());
  EXPECT_EQ(tooLong.folderPath, "");
}

TEST(MenuTextsTest, AmpersandsAreDoubledSoTheyShow) {
  MenuDrawingList list;
  list.drawings = {{"Cats & Dogs", "Cats & Dogs.pmr"}, {"Plain", "Plain.pmr"}};
  // In a menu text a single "&" marks the shortcut letter and a doubled one shows as "&". The
  // drawing's own name keeps the single one.
  EXPECT_EQ(MenuTexts(list), (std::vector<std::string>{"Cats && Dogs", "Plain"}));
}

}  // namespace
}  // namespace penmoor
