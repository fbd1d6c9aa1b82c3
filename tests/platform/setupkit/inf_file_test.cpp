/*
 * Parses setup text held in memory and checks the sections, keys and fields that come out, then
 * sends fields through InfField and back through the parser. Lookups of something absent are part
 * of the contract: Section gives an empty list and KeyField gives nullopt.
 */
#include "platform/setupkit/inf_file.h"

#include <gtest/gtest.h>

namespace penmoor {
namespace {

TEST(InfFileTest, ReadsSectionsKeysAndQuotedFields) {
  const InfFile inf = InfFile::Parse(
      "; comment\r\n"
      "[AppFiles]\r\n"
      "\"penmoor\", 755\r\n"
      "  [ quickstart ]\n"
      "\"Lessons/Quick Start.pmr\"\n"
      "[Keys]\n"
      "name = \"a, \"\"b\"\"\" , 2\n"
      "plain=  x y  ,\n"
      "\"k = v\"\n"
      "[Empty]");
  // Section names match without regard to case, and blanks inside the brackets do not count, as in
  // "[ quickstart ]".
  ASSERT_EQ(inf.Section("appfiles").size(), 1u);
  EXPECT_EQ(inf.Section("AppFiles")[0].fields, (std::vector<std::string>{"penmoor", "755"}));
  ASSERT_EQ(inf.Section("QuickStart").size(), 1u);
  EXPECT_EQ(inf.Section("QuickStart")[0].fields[0], "Lessons/Quick Start.pmr");
  // KeyField counts fields from 1, unlike the fields vector, which starts at 0. A doubled quote
  // inside quotes stands for one, and the comma there does not split the field.
  EXPECT_EQ(inf.KeyField("Keys", "name", 1), "a, \"b\"");
  EXPECT_EQ(inf.KeyField("Keys", "name", 2), "2");
  EXPECT_EQ(inf.KeyField("Keys", "plain", 1), "x y");
  // The comma at the line's end opens a second, empty field; there is no third, so that one is
  // nullopt.
  EXPECT_EQ(inf.KeyField("Keys", "plain", 2), "");
  EXPECT_EQ(inf.KeyField("Keys", "plain", 3), std::nullopt);
  EXPECT_EQ(inf.KeyField("Keys", "name", 0), std::nullopt);
  ASSERT_EQ(inf.Section("Keys").size(), 3u);
  EXPECT_EQ(inf.Section("Keys")[2].key, "") << "an equals sign inside quotes is no key";
  EXPECT_EQ(inf.Section("Keys")[2].fields[0], "k = v");
  EXPECT_TRUE(inf.Section("Empty").empty());
  EXPECT_TRUE(inf.Section("Missing").empty());
}

TEST(InfFileTest, WrittenFieldsReadBackAsTheyStand) {
  for (const std::string text : {"plain", "with blank", "a,b", "\"quoted\"", " lead", "x=y", ""}) {
    // The 644 behind the text shows that its own commas and quotes do not shift the field that
    // follows.
    const InfFile inf = InfFile::Parse("[S]\n" + InfField(text) + ", 644\n");
    ASSERT_EQ(inf.Section("S").size(), 1u) << text;
    EXPECT_EQ(inf.Section("S")[0].fields, (std::vector<std::string>{text, "644"})) << text;
  }
}

TEST(InfFileTest, LinesBeforeAnySectionAreIgnored) {
  const InfFile inf = InfFile::Parse("stray, line\n[S]\nkept\n");
  EXPECT_EQ(inf.Section("S").size(), 1u);
}

}  // namespace
}  // namespace penmoor
