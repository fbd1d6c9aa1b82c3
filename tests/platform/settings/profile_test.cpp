/*
 * Writes settings through a Profile and then judges them twice over: as the raw text of the file
 * and as values read through a Profile built afterwards. Text goes in the other direction too,
 * when a test seeds a hand-made file and asks the reader what it makes of it. Writes are flushed
 * before the file's text is compared, since that text is read apart from the object that wrote it.
 */
#include "platform/settings/profile.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/platform/settings/profile_home.h"

namespace penmoor {
namespace {

using ProfileFile = ProfileTest;

TEST_F(ProfileFile, LivesInTheTestHomeUnderTheOrganisationAndApplication) {
  const std::string home = std::getenv("HOME");
  const std::string path = ProfilePath().string();
  // rfind with start position 0 can match only at the very front, so this is a prefix test; a home
  // path found further inside would not pass.
  EXPECT_EQ(path.rfind(home, 0), 0u) << path;
  EXPECT_EQ(ProfilePath().filename(), "Penmoor.ini");
  EXPECT_EQ(ProfilePath().parent_path().filename(), "Larkspire Software");
}

TEST_F(ProfileFile, KeepsOneGroupPerSectionWithEncodedBlanks) {
  {
    Profile profile;
    profile.WriteProfileInt("Penmoor", "Undo Levels", 35);
    profile.WriteProfileString("Recent File List", "File1", "/home/a b/one.pmr");
    profile.WriteProfileInt("Penmoor", "Offscreen", -1);
    ASSERT_TRUE(profile.Flush());
  }
  // Offscreen was written after Undo Levels yet stands before it, so keys come in name order, not
  // in the order of the calls. A blank turns into %20 in section and key names, while the value
  // /home/a b/one.pmr keeps its blank.
  EXPECT_EQ(ProfileText(),
            "[Penmoor]\n"
            "Offscreen=-1\n"
            "Undo%20Levels=35\n"
            "\n"
            "[Recent%20File%20List]\n"
            "File1=/home/a b/one.pmr\n");
}

TEST_F(ProfileFile, ReadsBackWhatItWrote) {
  {
    Profile profile;
    profile.WriteProfileInt("Penmoor", "Undo Levels", 35);
    profile.WriteProfileString("Penmoor", "Window", "10 20 810 620");
    profile.WriteProfileString("Penmoor", "Import Dir", "/home/u/Zeichnungen, alt/Ä");
    profile.WriteProfileString("Penmoor", "Import Custom", "");
    profile.Flush();
  }
  const Profile profile;
  EXPECT_EQ(profile.GetProfileInt("Penmoor", "Undo Levels", 20), 35);
  EXPECT_EQ(profile.GetProfileString("Penmoor", "Window"), "10 20 810 620");
  EXPECT_EQ(profile.GetProfileString("Penmoor", "Import Dir"), "/home/u/Zeichnungen, alt/Ä");
  // The default "none" differs from the stored empty text, so this tells a value that is present
  // but empty from one that is missing.
  EXPECT_EQ(profile.GetProfileString("Penmoor", "Import Custom", "none"), "");
}

TEST_F(ProfileFile, MissingOrMalformedValuesReadAsTheDefault) {
  SeedProfile(
      "[Penmoor]\n"
      "Undo%20Levels=many\n"
      "Offscreen=1,0\n"
      "Maximize=  3  \n"
      "Res=72, 150\n");
  const Profile profile;
  EXPECT_EQ(profile.GetProfileInt("Penmoor", "Undo Levels", 20), 20);
  EXPECT_EQ(profile.GetProfileInt("Penmoor", "Offscreen", 1), 1);  // a list, not a number
  EXPECT_EQ(profile.GetProfileInt("Penmoor", "Maximize", 0),
            3);  // blanks around a value are not part of it
  EXPECT_EQ(profile.GetProfileInt("Penmoor", "No Such Value", 9), 9);
  EXPECT_EQ(profile.GetProfileInt("No Such Section", "Maximize", 9), 9);
  EXPECT_EQ(profile.GetProfileString("Penmoor", "No Such Value", "Screen"), "Screen");
  // A hand-typed comma makes a list of the value; it reads as the text.
  EXPECT_EQ(profile.GetProfileString("Penmoor", "Res"), "72,150");
}

TEST_F(ProfileFile, RemovesASectionWhole) {
  Profile profile;
  profile.WriteProfileString("Recent File List", "File1", "a.pmr");
  profile.WriteProfileString("Recent File List", "File2", "b.pmr");
  profile.WriteProfileInt("Penmoor", "Offscreen", 0);
  profile.RemoveProfileSection("Recent File List");
  profile.Flush();
  EXPECT_EQ(profile.GetProfileString("Recent File List", "File2", "gone"), "gone");
  // Comparing the whole text also shows that no empty section header stays behind.
  EXPECT_EQ(ProfileText(), "[Penmoor]\nOffscreen=0\n");
}

}  // namespace
}  // namespace penmoor
