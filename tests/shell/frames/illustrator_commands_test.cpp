// Illustrator files through the editor's commands: Export writes the
// edited group as a file the reader takes back, and opening an
// Illustrator file makes a new untitled drawing of its art.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/document/document_page.h"
#include "model/document/tablo_doc.h"
#include "render/interchange/ai_import.h"
#include "shell/frames/editor_commands.h"
#include "tests/render/interchange/ai_drawings.h"
#include "tests/shell/frames/running_editor_fixture.h"
#include "tests/support/storage_fixtures.h"

namespace penmoor {
namespace {

namespace fs = std::filesystem;

class IllustratorCommands : public RunningEditorTest {
 public:
  // Sends the command the way a menu would and tells whether it was handled, not whether it
  // succeeded: a failed export still returns true.
  bool Run(uint32_t command) { return View().OnCmdMsg(command, CommandCode::kCommand, nullptr); }

  // Must stay above folder, which is initialised from it.
  TestFolder files{"illustrator-commands-"};
  const fs::path folder = files.Path();
};

TEST_F(IllustratorCommands, ExportWritesTheEditedGroupAsAnIllustratorFile) {
  View().EditedGroup()->InsertChild(RedAndBlueSquares(), InsertWhere::kFrontmost);
  // The capital extension shows that the format is chosen whatever its case.
  const fs::path typed = folder / "plan.AI";
  prompts.fileNames = {typed.string()};
  ASSERT_TRUE(Run(kCmdExport));
  EXPECT_TRUE(prompts.messages.empty());
  std::stringstream bytes;
  bytes << std::ifstream(typed, std::ios::binary).rdbuf();
  // Compares whole files byte for byte with a direct export of the same group.
  EXPECT_EQ(bytes.str(), Exported(*View().EditedGroup()));

  const fs::path missing = folder / "missing" / "plan.ai";
  prompts.fileNames = {missing.string()};
  ASSERT_TRUE(Run(kCmdExport));
  // The list was empty after the first export, so this one message belongs to the failed one.
  EXPECT_EQ(prompts.messages.size(), 1u);
  EXPECT_FALSE(fs::exists(missing));
}

TEST_F(IllustratorCommands, OpeningAnIllustratorFileMakesANewUntitledDrawingOfItsArt) {
  const fs::path ai = folder / "plan.ai";
  {
    CPicShape* drawing = SampleDrawing();
    std::ofstream(ai, std::ios::binary) << Exported(*drawing);
    // The sample is needed only for its bytes and is released before the file is opened.
    drawing->Delete();
  }
  Document* opened = app->OpenDocumentFile(ai.string());
  ASSERT_NE(opened, nullptr);
  auto* drawing = dynamic_cast<CTabloDoc*>(opened);
  ASSERT_NE(drawing, nullptr);
  // With no path, the new drawing is not tied to the Illustrator file it came from.
  EXPECT_TRUE(drawing->GetPathName().empty());
  ASSERT_NE(drawing->firstPage, nullptr);
  ASSERT_NE(drawing->firstPage->root->backmost, nullptr);
  Rect bounds;
  Rect::SetEmpty(bounds);
  drawing->firstPage->root->GetBounds(bounds, false);
  // The art's bounds must begin at the page's origin.
  EXPECT_EQ(bounds.xmin, 0);
  EXPECT_EQ(bounds.ymin, 0);
  EXPECT_TRUE(prompts.messages.empty());
}

}  // namespace
}  // namespace penmoor
