// The dispatcher's EPS and Illustrator step: our own files come back
// whatever their names, files that are no PostScript go on to the next
// step, a file without its setup's end is refused, and our EPS files,
// whose PostScript is no Illustrator art, are read with a warning.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "render/interchange/ai_import.h"
#include "render/interchange/eps_export.h"
#include "render/interchange/import_file.h"
#include "tests/platform/ui/scripted_prompts.h"
#include "tests/render/interchange/ai_drawings.h"
#include "tests/support/storage_fixtures.h"

namespace penmoor {
namespace {

namespace fs = std::filesystem;

class AiImportFileTest : public testing::Test {
 protected:
  ~AiImportFileTest() override { drawing->Delete(); }
  fs::path Write(const char* name, const std::string& bytes) {
    const fs::path path = folder / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  ScriptedPrompts prompts;
  TestFolder files{"ai-import-file-"};
  const fs::path folder = files.Path();
  CPicShape* drawing = SampleDrawing();
};

TEST_F(AiImportFileTest, OurFilesImportAsOneGroupAndOtherFilesAreRefused) {
  const std::string ours = Exported(*drawing);
  struct {
    const char* name;
    std::string bytes;
    int mode;
    bool imported;
  } cases[] = {
      {"ours.ai", ours, 1, true},
      {"ours.EPS", ours, 1, true},
      {"ours.dat", ours, 2, true},
      {"ours.dat", ours, 1, false},
      {"text.eps", "Hello\r\n", 1, false},
      {"no-setup.ai", "%!PS-Adobe-2.0\r\n0 0 m\r\n", 1, false},
      {"empty.ai", "", 2, false},
  };
  for (const auto& c : cases) {
    auto* target = new CPicShape();
    EXPECT_EQ(ImportForeignFile(Write(c.name, c.bytes).string(), c.mode, target), c.imported) << c.name;
    if (c.imported) {
      ASSERT_NE(target->backmost, nullptr) << c.name;
      EXPECT_EQ(target->backmost, target->frontmost) << c.name;
      Rect bounds;
      Rect::SetEmpty(bounds);
      target->GetBounds(bounds, false);
      EXPECT_EQ(bounds.xmin, 0) << c.name;
      EXPECT_EQ(bounds.ymin, 0) << c.name;
    }
    target->Delete();
  }
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(AiImportFileTest, OurEpsFilesAreNoIllustratorFilesAndSaySo) {
  const EpsFile eps = EpsFileBytes(*drawing, EpsOptions{"drawing.eps", false, 0});
  auto* target = new CPicShape();
  ImportForeignFile(Write("drawing.eps", std::string(eps.bytes.begin(), eps.bytes.end())).string(), 1, target);
  target->Delete();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0], kIllustratorNotUnderstood);
}

}  // namespace
}  // namespace penmoor
