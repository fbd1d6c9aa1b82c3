/*
 * Turns a menu group's name into an id, builds the menu, directory and desktop files from it, and
 * reads the group's entries back out of the menu text. The id ties these together: it forms the
 * file names, and it is the prefix by which an entry is recognised as the group's own.
 */
#include "platform/setupkit/menu_group.h"

#include <gtest/gtest.h>

namespace penmoor {
namespace {

TEST(MenuGroupTest, GroupIdsHoldOnlyLettersDigitsAndDashes) {
  // A run of other characters becomes one dash, as with the two bytes of the accented letter and
  // the blank in the last case. Runs at the front are dropped, and a name with nothing left
  // becomes "group".
  const std::pair<const char*, const char*> cases[] = {
      {"Larkspire Penmoor", "Larkspire-Penmoor"},
      {"a\")][DeleteGroup(\"b", "a-DeleteGroup-b"},
      {"../../etc", "etc"},
      {"", "group"},
      {"caf\xc3\xa9 2", "caf-2"},
  };
  for (const auto& [name, id] : cases) EXPECT_EQ(MenuGroupId(name), id) << name;
}

TEST(MenuGroupTest, FilesAreNamedAfterTheGroupAndListTheirEntries) {
  const auto files = MenuGroupFiles("Larkspire Penmoor", {{"Penmoor", {"/opt/a b/penmoor"}}},
                                    "/c", "/d");
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files[0].path, "/c/menus/applications-merged/Larkspire-Penmoor.menu");
  EXPECT_EQ(files[1].path, "/d/desktop-directories/Larkspire-Penmoor.directory");
  EXPECT_EQ(files[2].path, "/d/applications/Larkspire-Penmoor-Penmoor.desktop");
  // The quotes keep the blank in "/opt/a b/penmoor" from splitting the program path into two
  // arguments.
  EXPECT_NE(files[2].content.find("Exec=\"/opt/a b/penmoor\"\n"), std::string::npos);
  EXPECT_EQ(MenuGroupEntries("Larkspire Penmoor", files[0].content),
            std::vector<std::string>{"Larkspire-Penmoor-Penmoor.desktop"});
}

TEST(MenuGroupTest, RemovalTakesOnlyTheGroupsOwnPlainEntries) {
  // Only the first entry qualifies. The others fail in turn by a foreign prefix, a path leading
  // upwards, a slash, an ending other than .desktop, and a missing end tag.
  const std::string menu =
      "<Filename>Larkspire-Penmoor-Penmoor.desktop</Filename>"
      "<Filename>firefox.desktop</Filename>"
      "<Filename>Larkspire-Penmoor-../../x.desktop</Filename>"
      "<Filename>Larkspire-Penmoor-a/b.desktop</Filename>"
      "<Filename>Larkspire-Penmoor-notes.txt</Filename>"
      "<Filename>Larkspire-Penmoor-Read-Me.desktop";
  EXPECT_EQ(MenuGroupEntries("Larkspire Penmoor", menu),
            std::vector<std::string>{"Larkspire-Penmoor-Penmoor.desktop"});
}

}  // namespace
}  // namespace penmoor
