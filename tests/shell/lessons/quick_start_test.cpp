// The Quick Start lesson as the build leaves it beside the program:
// opened the way the editor opens a drawing, its pages in order with the
// cover first, every page loading with text and artwork that stay on the
// page, its text in faces found here, and the generator giving the same
// bytes on every run and failing loudly.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/document/tablo_doc.h"
#include "model/objects/pic_shape.h"
#include "model/planar/styles.h"
#include "model/text/pic_text.h"
#include "platform/fonts/font_face.h"
#include "tests/support/page_fakes.h"
#include "tests/support/planar_fixtures.h"
#include "tests/support/storage_fixtures.h"
#include "tests/shell/lessons/drawing_checks.h"

namespace penmoor {
namespace {

const std::vector<std::string> kPageNames = {"Cover", "Drawing", "Shapes", "Selecting", "Pages"};

std::string FileText(const std::string& path) {
  const Bytes bytes = FileBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

// The generator's exit status for the arguments (already quoted for the
// shell), its messages left in the file named errors.
int RunGenerator(const std::string& arguments, const std::string& errors) {
  const std::string command =
      std::string("'") + PENMOOR_LESSON_GENERATOR + "' " + arguments + " 2>'" + errors + "'";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class QuickStartTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(doc.OpenDocumentFile(PENMOOR_LESSON_FILE)) << doc.LastError(); }

  // Loads each page in turn as a view showing it would.
  template <class Check>
  void ForEachLoadedPage(Check check) {
    for (CDocumentPage* page = doc.firstPage; page != nullptr; page = page->nextPage) {
      SCOPED_TRACE(page->displayName);
      page->Acquire();
      ASSERT_EQ(page->loaded, 1);
      ASSERT_NE(dynamic_cast<CPicShape*>(page->root), nullptr);
      check(static_cast<CPicShape&>(*page->root));
      page->Release();
    }
    EXPECT_TRUE(app.shown.empty()) << "a page failed to load";
  }

  FakeApplication app;  // records the message a failed page load shows
  CTabloDoc doc;
};

TEST_F(QuickStartTest, OpensOnTheCoverWithThePagesInOrderAndTheirTabsShown) {
  ASSERT_NE(doc.firstPage, nullptr);
  EXPECT_STREQ(doc.firstPage->displayName, "Cover");
  EXPECT_TRUE(doc.currentPage == nullptr || doc.currentPage == doc.firstPage)
      << "the cover is the page shown";
  std::vector<std::string> names;
  for (const CDocumentPage* page = doc.firstPage; page != nullptr; page = page->nextPage) {
    names.emplace_back(page->displayName);
  }
  EXPECT_EQ(names, kPageNames);
  EXPECT_EQ(doc.bounds, kNewDocumentBounds);
  EXPECT_EQ(doc.pageTabsShown, 1);
}

TEST_F(QuickStartTest, EveryPageHoldsTextAndAFilledDrawingWithinThePage) {
  int pages = 0;
  ForEachLoadedPage([&](CPicShape& root) {
    ++pages;
    const std::vector<const CPicText*> texts = TextsOf(root);
    EXPECT_GE(texts.size(), 2u) << "a heading and more";
    EXPECT_GT(root.map.edgeCount, 0u);
    EXPECT_TRUE(HasFilledRegion(root.map));
    EXPECT_TRUE(Inside(BoundsOf(root), kNewDocumentBounds)) << BoundsOf(root) << " runs off the page";
    for (size_t i = 0; i < texts.size(); ++i) {
      for (size_t j = i + 1; j < texts.size(); ++j) {
        EXPECT_FALSE(Overlap(BoundsOf(*texts[i]), BoundsOf(*texts[j])))
            << "texts " << i << " " << BoundsOf(*texts[i]) << " and " << j << " " << BoundsOf(*texts[j])
            << " run into each other";
      }
    }
  });
  EXPECT_EQ(pages, static_cast<int>(kPageNames.size()));
}

TEST_F(QuickStartTest, TheCoverTitlesTheLessonOverSmoothStrokes) {
  CDocumentPage* cover = doc.firstPage;
  cover->Acquire();
  const std::string text = AllText(*cover->root);
  EXPECT_NE(text.find("Quick Start"), std::string::npos) << text;
  EXPECT_NE(text.find("A five-minute tour of Penmoor"), std::string::npos) << text;
  EXPECT_NE(text.find("Turn the page with the page tabs below"), std::string::npos) << text;
  EXPECT_TRUE(HasCurvedStroke(static_cast<CPicShape&>(*cover->root).map));
  cover->Release();
}

TEST_F(QuickStartTest, EveryTextIsSetInAFaceInstalledHere) {
  ForEachLoadedPage([&](CPicShape& root) {
    for (const CPicText* text : TextsOf(root)) {
      // The closing paragraph mark is not stored: it reads back in the
      // default style, which nothing is drawn in.
      std::set<int16_t> slots;
      for (int32_t i = 0; i + 1 < text->CharCount(); ++i) slots.insert(text->chars[i].style);
      for (const int16_t slot : slots) {
        const TextStyle& style = text->styles[slot];
        const std::unique_ptr<FontFace> face = style.CreateFont(style.size);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->FamilyName(), style.faceName) << "a stand-in would change the layout";
      }
    }
  });
}

TEST(QuickStartGeneratorTest, WritesTheSameBytesOnEveryRun) {
  TestFolder folder("penmoor-lesson-");
  const std::string first = folder.File("first.pmr");
  const std::string second = folder.File("second.pmr");
  const std::string errors = folder.File("errors.txt");
  ASSERT_EQ(RunGenerator("'" + first + "'", errors), 0) << FileText(errors);
  ASSERT_EQ(RunGenerator("'" + second + "'", errors), 0) << FileText(errors);
  const Bytes bytes = FileBytes(first);
  ASSERT_FALSE(bytes.empty());
  EXPECT_TRUE(bytes == FileBytes(second));
  EXPECT_TRUE(bytes == FileBytes(PENMOOR_LESSON_FILE)) << "the build's lesson is the generator's";
}

TEST(QuickStartGeneratorTest, FailsWithAMessageWhenItCannotWrite) {
  TestFolder folder("penmoor-lesson-");
  const std::string errors = folder.File("errors.txt");
  const std::string unwritable = folder.File("missing/Quick Start.pmr");
  struct Case {
    const char* what;
    std::string arguments;
  };
  const Case cases[] = {
      {"no output named", ""},
      {"a folder that does not exist", "'" + unwritable + "'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NE(RunGenerator(c.arguments, errors), 0);
    EXPECT_FALSE(FileText(errors).empty()) << "it says why";
  }
  EXPECT_FALSE(std::filesystem::exists(unwritable));
}

}  // namespace
}  // namespace penmoor
