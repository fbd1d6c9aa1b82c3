// The command line: whole-argument switches, the page switch, clip-art
// and lesson paths, the one-text form and the folder helpers.
#include "shell/app/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace penmoor {
namespace {

// Feeds tables of arguments to the command line functions and compares what comes back. Switch
// lookup is tried with and without cutting, ParseCommandLine with a fixed program folder, and
// joining and splitting against each other before splitting alone gets hand-written lines.
// JoinCommandLine also writes the messages of the first tables, so a fault in it can garble those
// of other failures.
struct SwitchCase {
  CommandArguments arguments;
  // Given without the leading slash or dash; case counts, so /lesson is no match for Lesson.
  const char* name;
  bool found;
  // What remains once every match is cut: of /Reg, b.pmr, -Reg and /Reg only b.pmr is left.
  // Without a match it equals the input.
  CommandArguments afterCut;
};

TEST(CommandLineTest, FindCommandSwitchMatchesWholeArgumentsOnly) {
  const SwitchCase cases[] = {
      {{"/Lesson", "a.pmr"}, "Lesson", true, {"a.pmr"}},
      {{"a.pmr", "-Lesson"}, "Lesson", true, {"a.pmr"}},
      {{"/lesson"}, "Lesson", false, {"/lesson"}},
      {{"/Lessons"}, "Lesson", false, {"/Lessons"}},
      // Once a switch found inside a path ended the editor or ate part of a file name.
      {{"/home/u/Regina.pmr"}, "Reg", false, {"/home/u/Regina.pmr"}},
      {{"My-Lesson.pmr"}, "Lesson", false, {"My-Lesson.pmr"}},
      {{"x/Lesson"}, "Lesson", false, {"x/Lesson"}},
      {{"/Reg", "b.pmr", "-Reg", "/Reg"}, "Reg", true, {"b.pmr"}},
      {{}, "Reg", false, {}},
  };
  for (const SwitchCase& c : cases) {
    // A copy, because the function works on the list it is given and the original is still needed
    // for comparison.
    CommandArguments looked = c.arguments;
    EXPECT_EQ(FindCommandSwitch(looked, c.name, false), c.found) << JoinCommandLine(c.arguments);
    EXPECT_EQ(looked, c.arguments) << "looking without cut changed " << JoinCommandLine(c.arguments);
    CommandArguments cut = c.arguments;
    EXPECT_EQ(FindCommandSwitch(cut, c.name, true), c.found) << JoinCommandLine(c.arguments);
    EXPECT_EQ(cut, c.afterCut) << JoinCommandLine(c.arguments);
  }
}

struct ParseCase {
  CommandArguments arguments;
  bool clipArt;
  bool lesson;
  // Holds nullopt when no page is asked for. An empty /Page= gives that as well, though the
  // argument itself is removed from the paths.
  std::optional<std::string> pageName;
  // A bare name gets /opt/pm/Lessons with the lesson switch and /opt/pm/Motifry with the clip-art
  // switch; with both, the lesson folder wins. Without either, names stay as given, and an empty
  // argument is dropped.
  std::vector<std::string> paths;
};

TEST(CommandLineTest, ParseCommandLineResolvesFoldersAndThePage) {
  // Longer than the 31 bytes kept of a page name, so the row using it expects the first 31.
  const std::string forty(40, 'p');
  const ParseCase cases[] = {
      // The first start's line.
      {{"Quick Start.pmr", "/Lesson", "/Page=\"Cover\""},
       false, true, "Cover", {"/opt/pm/Lessons/Quick Start.pmr"}},
      {{"-Clipart", "Cats.pmr"}, true, false, std::nullopt, {"/opt/pm/Motifry/Cats.pmr"}},
      {{"/Clipart", "/Lesson", "x.pmr"}, true, true, std::nullopt, {"/opt/pm/Lessons/x.pmr"}},
      // A shell took the quotes away.
      {{"a.pmr", "-Page=Cover"}, false, false, "Cover", {"a.pmr"}},
      {{"a.pmr", "/Page=\"" + forty + "\""}, false, false, forty.substr(0, 31), {"a.pmr"}},
      // Without its closing quote the argument asks for no page and stays.
      {{"a.pmr", "/Page=\"Cover"}, false, false, std::nullopt, {"a.pmr", "/Page=\"Cover"}},
      {{"a.pmr", "/Page="}, false, false, std::nullopt, {"a.pmr"}},
      {{"/Page=One", "/Page=Two"}, false, false, "One", {}},
      // Lower case is no switch: it is a file name, and relative names stay as given.
      {{"/lesson"}, false, false, std::nullopt, {"/lesson"}},
      {{"sub/My-Lesson.pmr"}, false, false, std::nullopt, {"sub/My-Lesson.pmr"}},
      {{"a.pmr", "/b.pmr"}, false, false, std::nullopt, {"a.pmr", "/b.pmr"}},
      {{}, false, false, std::nullopt, {}},
      {{""}, false, false, std::nullopt, {}},
  };
  for (const ParseCase& c : cases) {
    CommandLineRequest request = ParseCommandLine(c.arguments, "/opt/pm");
    std::string line = JoinCommandLine(c.arguments);
    EXPECT_EQ(request.clipArt, c.clipArt) << line;
    EXPECT_EQ(request.lesson, c.lesson) << line;
    EXPECT_EQ(request.pageName, c.pageName) << line;
    EXPECT_EQ(request.paths, c.paths) << line;
    // A line that leaves no path, even one that names a page, asks for a new drawing.
    EXPECT_EQ(request.NewDrawing(), c.paths.empty()) << line;
  }
}

TEST(CommandLineTest, ALongPageNameIsNeverCutInsideACharacter) {
  // 30 ASCII bytes, then "é" (2 bytes) over the 31st and 32nd.
  std::string name = std::string(30, 'a') + "\xC3\xA9" + "zz";
  CommandLineRequest request = ParseCommandLine({"/Page=" + name}, "/opt/pm");
  // A cut at 31 bytes would keep half of the two-byte letter, so the whole letter goes and 30
  // bytes remain.
  EXPECT_EQ(request.pageName, std::string(30, 'a'));

  // Here 29 bytes and the two-byte letter make exactly 31, so the letter stays and only zz is
  // lost.
  std::string fits = std::string(29, 'a') + "\xC3\xA9" + "zz";
  request = ParseCommandLine({"/Page=\"" + fits + "\""}, "/opt/pm");
  EXPECT_EQ(request.pageName, std::string(29, 'a') + "\xC3\xA9");
}

// An empty argument must survive too: a list holding one empty string may not come back as an
// empty list, so the joined text has to mark it.
TEST(CommandLineTest, JoinAndSplitRoundTripAnyArguments) {
  const CommandArguments cases[] = {
      {},
      {"a.pmr"},
      {""},
      {"", "", "x"},
      {"Quick Start.pmr", "/Lesson", "/Page=\"Cover\""},
      {"say \"hi\"", "\"", "\"\"", " lead", "trail "},
      {"back\\slash", "\\", "ends\\", "\\\"", "quoted \\ and \\\\"},
      {"tab\there", "new\nline", "Zeichnung für Jürgen.pmr", "日本.pmr"},
  };
  for (const CommandArguments& arguments : cases) {
    std::string text = JoinCommandLine(arguments);
    EXPECT_EQ(SplitCommandLine(text), arguments) << text;
  }
}

TEST(CommandLineTest, SplitReadsHandWrittenLines) {
  EXPECT_EQ(SplitCommandLine("  a.pmr\t \"b c.pmr\"  "), (CommandArguments{"a.pmr", "b c.pmr"}));
  // A backslash before an ordinary letter is kept as it stands.
  EXPECT_EQ(SplitCommandLine("C:\\dir\\x.pmr"), (CommandArguments{"C:\\dir\\x.pmr"}));
  // Quotes may open in the middle of an argument: the blank inside them does not split it, and the
  // quotes are dropped.
  EXPECT_EQ(SplitCommandLine("/Page=\"My Cover\" x"), (CommandArguments{"/Page=My Cover", "x"}));
  // A quote that is never closed runs to the end of the line.
  EXPECT_EQ(SplitCommandLine("\"unclosed rest"), (CommandArguments{"unclosed rest"}));
  EXPECT_EQ(SplitCommandLine(""), CommandArguments{});
}

// A file directly below the root gives a single slash, not an empty text, which stands for a name
// without a folder. A trailing slash is itself the last one, so /home/u/ gives /home/u.
TEST(CommandLineTest, GetPathFolderCutsAtTheLastSlash) {
  const std::pair<const char*, const char*> cases[] = {
      {"/home/u/a.pmr", "/home/u"}, {"/a.pmr", "/"},   {"a.pmr", ""},
      {"sub/a.pmr", "sub"},         {"/home/u/", "/home/u"}, {"", ""},
  };
  for (const auto& [path, folder] : cases) EXPECT_EQ(GetPathFolder(path), folder) << path;
}

TEST(CommandLineTest, GetModuleFolderWithoutQtIsTheFolderOfTheRunningProgram) {
  std::string folder = GetModuleFolder();
  // Has to stop the test on an empty text, because back() on an empty string is undefined.
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), '/');
  // Relies on the test program being built under the name command_line_test.
  EXPECT_TRUE(std::filesystem::exists(folder + "/command_line_test")) << folder;
}

}  // namespace
}  // namespace penmoor
