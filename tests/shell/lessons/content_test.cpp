// The lessons and clip art the build leaves beside the program: every
// drawing opens in the document model and in an independent reader, a
// clip-art set is several filled, curved objects of its own on its page,
// the lessons name the sets they use, the setup's lists name the files,
// and the generator makes the same bytes on every run.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "model/document/document_page.h"
#include "model/document/tablo_doc.h"
#include "model/objects/pic_shape.h"
#include "tests/model/document/olefile_script.h"
#include "tests/shell/lessons/drawing_checks.h"
#include "tests/support/page_fakes.h"
#include "tests/support/storage_fixtures.h"

namespace penmoor {
namespace {

namespace fs = std::filesystem;

// The suite runs the content generator twice and an independent reader once over the built
// drawings, then checks those results and opens the same drawings in the document model. The setup
// lists drive most of it: each gives a section's name and a path below the program folder, and the
// tests go from there to the file. What SetUpTestSuite gathers is kept in static members that the
// tests only read. A page's root is looked at between Acquire and Release.
std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Section name -> the file its list names.
std::map<std::string, std::string> ReadSetupLists(const fs::path& root) {
  std::map<std::string, std::string> lists;
  for (const auto& entry : fs::directory_iterator(root / "setup-lists")) {
    // The key is the list's file name without its extension. The value keeps the closing newline,
    // which is why callers drop the last character before they use it as a path.
    lists[entry.path().stem().string()] = FileText(entry.path());
  }
  return lists;
}

class ContentTest : public ::testing::Test {
 protected:
  // The generator runs twice into folders of the test's own, and the
  // independent reader once over every file.
  static void SetUpTestSuite() {
    for (const char* run : {"first", "second"}) {
      // The process number keeps test programs running at the same time out of each other's
      // folders; removing the folder first clears what an earlier process with that number may
      // have left.
      const fs::path folder = fs::temp_directory_path() / ("penmoor-content-" + std::to_string(::getpid()) + run);
      fs::remove_all(folder);
      runs_.push_back(folder);
      const std::string command = std::string("'") + PENMOOR_CONTENT_GENERATOR + "' '" + folder.string() + "'";
      // Only recorded here. The test that reads these folders asserts both statuses before it
      // opens a file.
      statuses_.push_back(std::system(command.c_str()));
    }
    std::string files;
    for (const auto& [section, file] : ReadSetupLists(PENMOOR_PROGRAM_FOLDER)) {
      // Quoted for the shell because names such as Night Sky.pmr hold a space.
      files += " '" + std::string(PENMOOR_PROGRAM_FOLDER) + "/" + file.substr(0, file.size() - 1) + "'";
    }
    // One interpreter for all files: each file's fields after a "file=" line.
    const std::string loop =
        "import runpy, sys\n"
        "for f in sys.argv[2:]:\n"
        "    print(\"file=\" + f, flush=True)\n"
        "    sys.argv = [sys.argv[0], f] + sys.argv[2:]\n"
        "    runpy.run_path(\"" PENMOOR_OLEFILE_SCRIPT "\", run_name=\"__main__\")\n";
    // The x fills argv[1], so the files start at argv[2], where the loop's slice begins. Each
    // round then puts its file in argv[1] for the script it runs; the slice was taken once, so
    // changing sys.argv does not disturb the loop. The program stands in single quotes and can
    // therefore use only double quotes itself.
    olefileOutput_ = RunShell(std::string(kSystemPython) + " -c '" + loop + "' x" + files);
  }
  static void TearDownTestSuite() {
    for (const fs::path& folder : runs_) fs::remove_all(folder);
  }

  // Error messages are merged into the output, so a reader that fails leaves its reason where the
  // tests can print it. If the pipe cannot be opened the result is empty, and FieldsOf then finds
  // no file.
  static std::string RunShell(const std::string& command) {
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return output;
    char chunk[512];
    while (std::fgets(chunk, sizeof chunk, pipe) != nullptr) output += chunk;
    pclose(pipe);
    return output;
  }

  // The fields the reader printed for one file.
  static OlefileFields FieldsOf(const std::string& path) {
    // The newline is part of the marker so that a path cannot match the beginning of a longer one.
    const std::string marker = "file=" + path + "\n";
    const size_t start = olefileOutput_.find(marker);
    if (start == std::string::npos) return {};
    // After the last file there is no further marker and end is npos. The length computed below is
    // then still larger than what is left, so substr takes everything to the end of the output.
    const size_t end = olefileOutput_.find("\nfile=", start + marker.size());
    return ParseOlefileFields(olefileOutput_.substr(start + marker.size(), end - start - marker.size()));
  }

  // In the order of the runs, with the exit status of each at the same index in statuses_.
  inline static std::vector<fs::path> runs_;
  inline static std::vector<int> statuses_;
  inline static std::string olefileOutput_;
};

TEST_F(ContentTest, TheSetupListsNameOneFileOfEachSectionRelativeToTheBuildFolder) {
  const std::map<std::string, std::string> lists = ReadSetupLists(PENMOOR_PROGRAM_FOLDER);
  // One Quick Start, 7 lessons and 16 clip-art sets make 24 sections. Equal sizes together with a
  // look-up of each name rule out both a missing list and an extra one.
  std::vector<std::string> sections = {"QuickStart"};
  for (int i = 1; i <= 7; ++i) sections.push_back("Lesson" + std::to_string(i));
  for (int i = 1; i <= 16; ++i) sections.push_back("ClipArt" + std::to_string(i));
  EXPECT_EQ(lists.size(), sections.size());
  for (const std::string& section : sections) {
    SCOPED_TRACE(section);
    ASSERT_EQ(lists.count(section), 1u);
    const std::string& line = lists.at(section);
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.back(), '\n');
    const std::string file = line.substr(0, line.size() - 1);
    EXPECT_EQ(file.find('\n'), std::string::npos) << "one file a section";
    // rfind with position 0 can match only at the very start, so a result of 0 means that the path
    // begins with the folder.
    EXPECT_EQ(file.rfind(section.starts_with("ClipArt") ? "Motifry/" : "Lessons/", 0), 0u) << file;
    EXPECT_TRUE(file.ends_with(".pmr")) << file;
    EXPECT_TRUE(fs::is_regular_file(fs::path(PENMOOR_PROGRAM_FOLDER) / file)) << file;
  }
}

TEST_F(ContentTest, EveryDrawingReadsInTheIndependentReader) {
  for (const auto& [section, line] : ReadSetupLists(PENMOOR_PROGRAM_FOLDER)) {
    SCOPED_TRACE(section);
    const std::string path = std::string(PENMOOR_PROGRAM_FOLDER) + "/" + line.substr(0, line.size() - 1);
    const OlefileFields fields = FieldsOf(path);
    // Stops here when the reader printed nothing for this file, because the at calls below would
    // throw on a missing field.
    ASSERT_FALSE(fields.empty()) << olefileOutput_.substr(0, 2000);
    // The message is evaluated only when the check fails, so at("error") is not reached when there
    // is no such field.
    EXPECT_EQ(fields.count("error"), 0u) << fields.at("error");
    EXPECT_EQ(fields.at("bytes_left"), "0");
    EXPECT_EQ(fields.at("Page 1.root.class"), "CPicShape");
  }
}

TEST_F(ContentTest, EveryClipArtSetIsSeveralFilledCurvedObjectsOnItsPage) {
  FakeApplication app;  // records a failed page load
  for (int set = 1; set <= 16; ++set) {
    const std::string line = ReadSetupLists(PENMOOR_PROGRAM_FOLDER).at("ClipArt" + std::to_string(set));
    SCOPED_TRACE(line);
    CTabloDoc doc;
    ASSERT_TRUE(doc.OpenDocumentFile(std::string(PENMOOR_PROGRAM_FOLDER) + "/" + line.substr(0, line.size() - 1)))
        << doc.LastError();
    CDocumentPage* page = doc.firstPage;
    ASSERT_NE(page, nullptr);
    page->Acquire();
    // A cast to a reference throws when the root is of another class, so the loop never goes on
    // with a wrong root.
    const auto& root = dynamic_cast<const CPicShape&>(*page->root);
    int motifs = 0;
    for (const CPicObj* child = root.backmost; child != nullptr; child = child->front) {
      const auto* shape = dynamic_cast<const CPicShape*>(child);
      ASSERT_NE(shape, nullptr) << "a motif is a shape of its own";
      EXPECT_TRUE(HasFilledRegion(shape->map));
      EXPECT_TRUE(HasCurvedStroke(shape->map));
      EXPECT_TRUE(Inside(BoundsOf(*shape), doc.bounds)) << BoundsOf(*shape) << " runs off the page";
      ++motifs;
    }
    EXPECT_GE(motifs, 3);
    page->Release();
  }
  EXPECT_TRUE(app.shown.empty()) << "a page failed to load";
}

TEST_F(ContentTest, TheLessonsNameTheClipArtTheyUse) {
  // Lesson number -> the set's name its text sends the reader to.
  const std::map<int, std::string> uses = {{2, "Fish"}, {3, "Night Sky"}, {4, "Ocean"}, {5, "Party"},
                                           {6, "Playground"}};
  const auto lists = ReadSetupLists(PENMOOR_PROGRAM_FOLDER);
  // Fixes the number of each set the lessons name, so a change in the numbering shows up here and
  // not as a lesson pointing to another set.
  EXPECT_EQ(lists.at("ClipArt5"), "Motifry/Fish.pmr\n");
  EXPECT_EQ(lists.at("ClipArt10"), "Motifry/Night Sky.pmr\n");
  EXPECT_EQ(lists.at("ClipArt11"), "Motifry/Ocean.pmr\n");
  EXPECT_EQ(lists.at("ClipArt12"), "Motifry/Party.pmr\n");
  EXPECT_EQ(lists.at("ClipArt13"), "Motifry/Playground.pmr\n");
  FakeApplication app;
  // Opens the section's drawing anew and joins the texts of its pages in page order. ASSERT cannot
  // be used in a lambda that returns a value, so a failed open is only recorded; a document
  // without pages then gives an empty text, which fails the length check too.
  auto textOf = [&](const std::string& section) {
    const std::string line = lists.at(section);
    CTabloDoc doc;
    EXPECT_TRUE(doc.OpenDocumentFile(std::string(PENMOOR_PROGRAM_FOLDER) + "/" + line.substr(0, line.size() - 1)));
    std::string text;
    for (CDocumentPage* page = doc.firstPage; page != nullptr; page = page->nextPage) {
      page->Acquire();
      text += AllText(*page->root);
      page->Release();
    }
    return text;
  };
  for (int lesson = 1; lesson <= 7; ++lesson) {
    SCOPED_TRACE(lesson);
    const std::string text = textOf("Lesson" + std::to_string(lesson));
    EXPECT_GT(text.size(), 100u);
    // Lessons 1 and 7 are not in uses and are checked for the length of their text alone.
    if (uses.count(lesson) != 0) {
      EXPECT_NE(text.find("Motifry > " + uses.at(lesson)), std::string::npos) << text;
    }
  }
  EXPECT_NE(textOf("QuickStart").find("Motifry > Basic Shapes"), std::string::npos);
  EXPECT_EQ(lists.at("ClipArt4"), "Motifry/Basic Shapes.pmr\n");
}

TEST_F(ContentTest, EveryLessonPageStaysOnItsPageWithoutTextsRunningIntoEachOther) {
  FakeApplication app;
  const auto lists = ReadSetupLists(PENMOOR_PROGRAM_FOLDER);
  for (int lesson = 1; lesson <= 7; ++lesson) {
    const std::string line = lists.at("Lesson" + std::to_string(lesson));
    SCOPED_TRACE(line);
    CTabloDoc doc;
    ASSERT_TRUE(doc.OpenDocumentFile(std::string(PENMOOR_PROGRAM_FOLDER) + "/" + line.substr(0, line.size() - 1)));
    for (CDocumentPage* page = doc.firstPage; page != nullptr; page = page->nextPage) {
      page->Acquire();
      const CPicObj& root = *page->root;
      EXPECT_TRUE(Inside(BoundsOf(root), doc.bounds)) << BoundsOf(root) << " runs off the page";
      std::vector<Rect> boxes;
      // The boxes are those of the root's direct children of whatever class, so a text running
      // into a picture fails as well as two texts.
      for (const CPicObj* child = root.backmost; child != nullptr; child = child->front) boxes.push_back(BoundsOf(*child));
      for (size_t i = 0; i < boxes.size(); ++i) {
        // Starting at i + 1 takes each pair once and never compares a box with itself.
        for (size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << i << " and " << j;
      }
      page->Release();
    }
  }
  EXPECT_TRUE(app.shown.empty()) << "a page failed to load";
}

TEST_F(ContentTest, TwoRunsMakeTheBuildsBytes) {
  // Asserted first, so that a generator that failed is reported as such and not as a list of
  // differing files.
  ASSERT_EQ(statuses_, (std::vector<int>{0, 0}));
  for (const auto& [section, line] : ReadSetupLists(PENMOOR_PROGRAM_FOLDER)) {
    if (section == "QuickStart") continue;  // its own generator's
    SCOPED_TRACE(section);
    const std::string file = line.substr(0, line.size() - 1);
    const std::string built = FileText(fs::path(PENMOOR_PROGRAM_FOLDER) / file);
    EXPECT_EQ(FileText(runs_[0] / file), built);
    EXPECT_EQ(FileText(runs_[1] / file), built);
  }
  // Here Quick Start is not left out: the generator has to write that section's list as well,
  // although its drawing is skipped above.
  EXPECT_EQ(ReadSetupLists(runs_[0]), ReadSetupLists(PENMOOR_PROGRAM_FOLDER));
}

}  // namespace
}  // namespace penmoor
