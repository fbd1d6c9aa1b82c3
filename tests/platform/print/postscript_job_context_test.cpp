// The PostScript job of a PostScript queue: the pass-through escapes'
// bytes land on their sheets inside the device transform and clip, and
// Ghostscript renders the job as the sheets were meant.
#include "platform/print/postscript_job_context.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/rendered_pages.h"

namespace penmoor {
namespace {

namespace fs = std::filesystem;

// Letter at the job's resolution.
constexpr int32_t kSheetWidth = 5100;
// 5100 by 6600 units on 8.5 by 11 inches are 600 to the inch. At 72 dpi, 600 units are therefore
// 72 pixels.
constexpr int32_t kSheetHeight = 6600;

// Builds the escape's input: a 16-bit length, low byte first, then the text. The length doesn't
// count its own two bytes, and a text above 65535 bytes would not fit it.
std::vector<uint8_t> Passthrough(const std::string& postScript) {
  std::vector<uint8_t> block{static_cast<uint8_t>(postScript.size()), static_cast<uint8_t>(postScript.size() >> 8)};
  block.insert(block.end(), postScript.begin(), postScript.end());
  return block;
}

// Hands back the escape's answer: the number of PostScript bytes taken, without the length word,
// or -1 if the block or the sink fails.
int Send(PostScriptJobContext& dc, const std::string& postScript) {
  const std::vector<uint8_t> block = Passthrough(postScript);
  return dc.Escape(kEscapePostScriptPassthrough, block.data(), static_cast<int32_t>(block.size()));
}

// A job of two sheets: a red square clipped by the first sheet's margin,
// a blue one on the second; both rendered once at 72 dpi.
class PostScriptJobTest : public testing::Test {
 protected:
  // Runs once for the whole suite, so Ghostscript renders the job a single time and the tests only
  // read the results.
  static void SetUpTestSuite() {
    // The process id keeps test programs that run side by side out of each other's folder.
    folder_ = new fs::path(fs::temp_directory_path() / ("penmoor-psjob-" + std::to_string(getpid())));
    fs::create_directories(*folder_);
    // Made before the context, whose sink appends to it.
    job_ = new std::string;
    PostScriptJobContext dc(kSheetWidth, kSheetHeight, "Plan (draft)\n", [](std::string_view bytes) {
      job_->append(bytes);
      return true;
    });
    // The clip leaves a margin of 600 units, one inch, on every side. The square is drawn from the
    // corner of the sheet, so the margin must cut off part of it.
    dc.BeginSheet({600, 600, 4500, 6000});
    Send(dc, "1 0 0 setrgbcolor 0 0 1200 1200 rectfill\n");
    dc.EndSheet();
    dc.BeginSheet({0, 0, kSheetWidth, kSheetHeight});
    Send(dc, "0 0 1 setrgbcolor 0 0 1200 1200 rectfill\n");
    dc.EndSheet();
    jobEnded_ = dc.EndJob();
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // when Ghostscript opens it.
    std::ofstream(*folder_ / "job.ps", std::ios::binary) << *job_;
    sheets_ = new std::vector<RgbPicture>(RenderPostScriptPages(*folder_ / "job.ps", *folder_, 72));
  }
  static void TearDownTestSuite() {
    fs::remove_all(*folder_);
    delete folder_;
    delete job_;
    delete sheets_;
  }

  // Static because the suite's set-up has no test object to store into. The pointers are filled
  // there and freed in the suite's tear-down.
  static fs::path* folder_;
  static std::string* job_;
  static bool jobEnded_;
  static std::vector<RgbPicture>* sheets_;
};

fs::path* PostScriptJobTest::folder_ = nullptr;
std::string* PostScriptJobTest::job_ = nullptr;
bool PostScriptJobTest::jobEnded_ = false;
std::vector<RgbPicture>* PostScriptJobTest::sheets_ = nullptr;

TEST_F(PostScriptJobTest, TheJobIsStructuredSheetBySheet) {
  EXPECT_TRUE(jobEnded_);
  // Searching backwards from position 0 can only match at the very start, where the signature has
  // to stand.
  EXPECT_EQ(job_->rfind("%!PS-Adobe-3.0\n", 0), 0u);
  // Both parentheses and the line break of the title each become a '?', so the title can't end its
  // comment line early. The bounding box is in points: 5100 * 72 / 600 = 612 and 6600 * 72 / 600 =
  // 792.
  for (const char* line : {"%%Title: Plan ?draft??\n", "%%BoundingBox: 0 0 612 792\n", "%%Page: 1 1\n",
                           "%%Page: 2 2\n", "%%Pages: 2\n", "%%EOF\n"}) {
    EXPECT_NE(job_->find(line), std::string::npos) << line;
  }
  EXPECT_EQ(job_->find("%%Page: 3"), std::string::npos);
}

TEST_F(PostScriptJobTest, GhostscriptDrawsEachSheetInsideItsClip) {
  // Stops the test here if a page is absent, since the next lines index both.
  ASSERT_EQ(sheets_->size(), 2u);
  const RgbPicture& first = (*sheets_)[0];
  const RgbPicture& second = (*sheets_)[1];
  ASSERT_EQ(first.width, 612);
  ASSERT_EQ(first.height, 792);
  ASSERT_EQ(second.width, 612);
  struct Probe {
    const RgbPicture* sheet;
    int32_t x, y;
    uint32_t colour;
  };
  // The squares reach to 1200 * 72 / 600 = 144 pixels. On the first sheet the clip begins at 72,
  // so red covers 72 to 144: 60 is margin and 150 lies past the square. The second sheet has no
  // margin, so blue begins at 0.
  const Probe probes[] = {
      {&first, 100, 100, 0xFF0000}, {&first, 60, 100, 0xFFFFFF}, {&first, 100, 60, 0xFFFFFF},
      {&first, 150, 150, 0xFFFFFF}, {&second, 10, 10, 0x0000FF}, {&second, 140, 140, 0x0000FF},
      {&second, 150, 150, 0xFFFFFF},
  };
  for (const Probe& p : probes) EXPECT_EQ(p.sheet->At(p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST(PostScriptJobContextTest, AnswersThePassThroughAndDrawsNothingElse) {
  std::string sent;
  PostScriptJobContext dc(100, 100, "t", [&sent](std::string_view bytes) {
    sent.append(bytes);
    return true;
  });
  // Asks whether an escape is supported; the code travels as four bytes, low byte first, of which
  // the helper fills the lower two.
  auto query = [&dc](int32_t code) {
    const uint8_t asked[4] = {static_cast<uint8_t>(code), static_cast<uint8_t>(code >> 8), 0, 0};
    return dc.Escape(kEscapeQuerySupport, asked, 4);
  };
  EXPECT_EQ(query(kEscapePostScriptPassthrough), 1);
  EXPECT_EQ(query(19), 0);  // plain pass-through goes unanswered
  EXPECT_EQ(dc.Escape(kEscapeQuerySupport, nullptr, 0), 0);
  EXPECT_FALSE(dc.ExtTextOut(0, 0, "A", 1, nullptr));
  EXPECT_EQ(dc.LogPixelsX(), kPostScriptJobResolution);

  const uint8_t overlong[] = {10, 0, 'a', 'b'};  // says 10 bytes, carries 2
  EXPECT_EQ(dc.Escape(kEscapePostScriptPassthrough, overlong, 4), -1);
  EXPECT_EQ(Send(dc, "gsave\n"), 6);
  EXPECT_NE(sent.find("gsave\n"), std::string::npos);
  // The refused block must leave no bytes in the job. This works only as long as the job's own
  // text doesn't contain "ab".
  EXPECT_EQ(sent.find("ab"), std::string::npos);
}

TEST(PostScriptJobContextTest, ASinkThatFailsFailsTheJob) {
  int calls = 0;
  // Accepts the first call and refuses the second, since the counter is raised before it is
  // compared with 2.
  PostScriptJobContext dc(100, 100, "t", [&calls](std::string_view) { return ++calls < 2; });
  dc.BeginSheet({0, 0, 100, 100});
  EXPECT_EQ(Send(dc, "x\n"), -1);
  EXPECT_TRUE(dc.Failed());
  EXPECT_FALSE(dc.EndJob());
  // EndJob came after the failure and still must not call the sink, so the count stays at 2.
  EXPECT_EQ(calls, 2);  // nothing sent after the failure
}

}  // namespace
}  // namespace penmoor
