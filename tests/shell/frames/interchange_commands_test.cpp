// The Import and Export commands in the running editor: what the import
// dialog keeps in the profile, a file no reader accepts, one undo step
// per import, and an export that leaves the drawing, its undo steps and
// its redo alone, checks the final name, and tells what failed.
#include "shell/frames/interchange_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/document/document_page.h"
#include "model/document/tablo_doc.h"
#include "model/document/pic_ole.h"
#include "model/document/tablo_cntr_item.h"
#include "model/objects/pic_bitmap.h"
#include "platform/embedding/package_server.h"
#include "platform/settings/profile.h"
#include "platform/ui/string_table.h"
#include "shell/frames/editor_commands.h"
#include "shell/frames/editor_strings.h"
#include "shell/frames/interchange_formats.h"
#include "tests/shell/frames/running_editor_fixture.h"
#include "render/interchange/metafile_writer.h"
#include "tests/render/interchange/square_drawings.h"
#include "tests/support/dib_builder.h"
#include "tests/support/storage_fixtures.h"

namespace penmoor {
namespace {

namespace fs = std::filesystem;

// The tests drive the Import and Export commands through the view's command route in a running
// editor, with file names, filter indexes and message box answers queued in prompts beforehand.
// After each run they read back what the dialogs were asked, which messages appeared, the profile
// settings, the files on disk and the page's undo and redo lists. Objects and steps are counted
// before and after a command, so the checks rest on differences and not on what the fixture's
// drawing starts with. Files go into a temporary folder owned by the fixture.
int ChildCount(const CPicObj& group) {
  int count = 0;
  // Children are linked from back to front, so the walk starts at backmost; an empty group has a
  // null backmost and counts 0.
  for (const CPicObj* child = group.backmost; child != nullptr; child = child->front) ++count;
  return count;
}

// Counts the records from the given one onwards. The pointer is a copy, so moving it leaves the
// page's list head alone, and a null list counts 0.
int StepCount(const UndoRecord* list) {
  int count = 0;
  for (; list != nullptr; list = list->next) ++count;
  return count;
}

// Binary mode keeps the bytes exactly as given, which the size checks rely on. The stream is a
// temporary that closes at the end of the statement, so the file is complete when a command opens
// it.
void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class InterchangeCommands : public RunningEditorTest {
 public:
  // True means the command was handled, not that it succeeded: a cancelled import and a failed
  // export also return true.
  bool Run(uint32_t command) { return View().OnCmdMsg(command, CommandCode::kCommand, nullptr); }
  CPicObj& Group() { return *View().EditedGroup(); }
  CDocumentPage& Page() { return *View().ShownPage(); }
  std::string Setting(const char* entry) { return Profile().GetProfileString("Penmoor", entry); }

  // A picture of 4 x 2 pixels in two colours.
  fs::path BitmapFile() {
    DibFields f;
    f.colors = {0xFF0000, 0x0000FF};
    f.colorsUsed = 2;
    // Eight values for 4 x 2 pixels, each 0 or 1 to pick one of the two colours; the second row is
    // the first with the colours swapped.
    f.bits = {0, 1, 0, 1, 1, 0, 1, 0};
    const fs::path path = folder / "picture.bmp";
    WriteBytes(path, BmpFile(f));
    return path;
  }

  // Must stay declared before folder, which is initialised from it.
  TestFolder files{"interchange-commands-"};
  const fs::path folder = files.Path();
};

TEST_F(InterchangeCommands, AnUnknownExtensionBecomesTheOtherFilterOfTheNextImport) {
  // The capitals matter: the extension is expected in the profile as "xyz".
  const fs::path notes = folder / "notes.XYZ";
  WriteBytes(notes, {'h', 'i'});
  prompts.fileNames = {notes.string()};
  // Counting from 1, entry 7 of the import filter list is "All Files". The stored format is still
  // 8, the "Other" entry after it, because the extension is unknown.
  prompts.filterIndexes = {7};
  // Declines the question that comes up when no reader takes the file.
  prompts.answers = {MessageBoxResult::kNo};
  ASSERT_TRUE(Run(kCmdImport));
  ASSERT_EQ(prompts.requests.size(), 1u);
  EXPECT_EQ(prompts.requests[0].title, "Import");
  EXPECT_EQ(prompts.requests[0].filterIndex, 1);
  EXPECT_EQ(Setting("Import Custom"), "xyz");
  EXPECT_EQ(Setting("Import Format"), "8");
  EXPECT_EQ(Setting("Import Dir"), folder.string());

  // With no file name queued the dialog counts as cancelled, but its request is still recorded,
  // which shows what the first import left behind.
  prompts.fileNames.clear();
  ASSERT_TRUE(Run(kCmdImport));  // cancelled
  ASSERT_EQ(prompts.requests.size(), 2u);
  EXPECT_EQ(prompts.requests[1].filterIndex, kImportFilterOther);
  EXPECT_EQ(prompts.requests[1].filter, ImportFilterList("xyz"));
  EXPECT_EQ(prompts.requests[1].folder, folder.string());
}

TEST_F(InterchangeCommands, AFileNoReaderTakesIsEmbeddedOnYesAndLeavesNothingOnNo) {
  // A ".wmf" without the placeable key goes through every reader in turn.
  const fs::path plain = folder / "plain.wmf";
  WriteBytes(plain, std::vector<uint8_t>(64, 0x41));
  // Both counts are taken once, before the loop, so the checks after it see the sum of the two
  // runs.
  const int before = ChildCount(Group());
  const int steps = StepCount(Page().undoList);
  // No comes first: had it left an object behind, the count after Yes would be before + 2 instead
  // of before + 1.
  for (MessageBoxResult answer : {MessageBoxResult::kNo, MessageBoxResult::kYes}) {
    prompts.messages.clear();
    prompts.fileNames = {plain.string()};
    prompts.answers = {answer};
    ASSERT_TRUE(Run(kCmdImport));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0], LoadString(kStrImportNotUnderstood));
  }
  // No left nothing; Yes packaged the file as one selected object. Each
  // import is one undo step.
  ASSERT_EQ(ChildCount(Group()), before + 1);
  // A new object goes in front, so the embedded file is the group's frontmost child. The cast
  // gives null if it is any other kind of object.
  auto* object = dynamic_cast<CPicOle*>(Group().frontmost);
  ASSERT_NE(object, nullptr);
  EXPECT_TRUE(object->flags & kObjSelected);
  ASSERT_NE(object->item, nullptr);
  EXPECT_EQ(object->item->GetClassId(), ThePackageServer().Class());
  // The declined import counts as well: one step for No and one for Yes.
  EXPECT_EQ(StepCount(Page().undoList), steps + 2);
}

TEST_F(InterchangeCommands, OneUndoRemovesAWholeImportAndRedoBringsItBack) {
  const int before = ChildCount(Group());
  const int steps = StepCount(Page().undoList);
  prompts.fileNames = {BitmapFile().string()};
  ASSERT_TRUE(Run(kCmdImport));
  // A readable bitmap is imported without a single message box.
  EXPECT_TRUE(prompts.messages.empty());
  ASSERT_EQ(ChildCount(Group()), before + 1);
  const CPicObj* imported = Group().frontmost;
  // The import arrives as one object with the bitmap inside it, so the type check has to look one
  // level down.
  ASSERT_NE(imported->frontmost, nullptr);
  EXPECT_NE(dynamic_cast<const CPicBitmap*>(imported->frontmost), nullptr);
  EXPECT_TRUE(View().HasSelection());
  // It came to the middle of what the window shows.
  Rect visible, placed;
  View().GetVisibleDocRect(visible);
  View().GetSelectionBounds(placed);
  // Compares midpoints, not edges: a span of 0 to 100 and one of 30 to 70 both have their middle
  // at 50.
  EXPECT_NEAR((placed.xmin + placed.xmax) / 2, (visible.xmin + visible.xmax) / 2, 20);
  EXPECT_NEAR((placed.ymin + placed.ymax) / 2, (visible.ymin + visible.ymax) / 2, 20);
  EXPECT_EQ(StepCount(Page().undoList), steps + 1);
  EXPECT_TRUE(View().TabloDoc()->IsModified());

  View().OnEditUndo();
  EXPECT_EQ(ChildCount(Group()), before);
  View().OnEditRedo();
  ASSERT_EQ(ChildCount(Group()), before + 1);
  // Looks the object up again from the group; the pointer taken before the undo is not used after
  // it.
  EXPECT_NE(dynamic_cast<const CPicBitmap*>(Group().frontmost->frontmost), nullptr);
}

TEST_F(InterchangeCommands, ExportWritesOutsideAnyChange) {
  prompts.fileNames = {BitmapFile().string()};
  ASSERT_TRUE(Run(kCmdImport));
  // Leaves exactly one step to redo, so an export that cleared the redo list would be noticed
  // below.
  View().OnEditUndo();
  // The import and its undo may have marked the drawing, so the flag is cleared to let the last
  // check speak for the exports alone.
  View().TabloDoc()->SetModifiedFlag(false);
  const int steps = StepCount(Page().undoList), redo = StepCount(Page().redoList);
  ASSERT_EQ(redo, 1);

  for (int32_t filter : {kExportAsEmf, kExportAsWmf, kExportAsEps}) {
    // Typed without an extension, so the same name yields drawing.emf, drawing.wmf and drawing.eps
    // from the three filters.
    prompts.fileNames = {(folder / "drawing").string()};
    prompts.filterIndexes = {filter};
    ASSERT_TRUE(Run(kCmdExport));
  }
  // The streamed text is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(prompts.messages.empty()) << prompts.messages.front();
  EXPECT_GT(fs::file_size(folder / "drawing.emf"), 100u);
  EXPECT_GT(fs::file_size(folder / "drawing.wmf"), 22u);
  EXPECT_GT(fs::file_size(folder / "drawing.eps"), 30u);
  EXPECT_EQ(StepCount(Page().undoList), steps);
  EXPECT_EQ(StepCount(Page().redoList), redo);
  EXPECT_FALSE(View().TabloDoc()->IsModified());
  // The format of the last export in the loop, the EPS one, is what stays stored.
  EXPECT_EQ(Setting("Export Format"), "3");
  EXPECT_EQ(Setting("Export Dir"), folder.string());
  // The dialog is told not to confirm overwriting, since it knows only the typed name; the command
  // asks itself once the extension is settled.
  EXPECT_FALSE(prompts.requests.back().confirmOverwrite);
}

TEST_F(InterchangeCommands, ExportAsksAboutTheFinalNameBeforeReplacingIt) {
  const fs::path existing = folder / "x.wmf";
  WriteBytes(existing, {'o', 'l', 'd'});
  // The typed "x" does not exist as a file; only the completed name "x.wmf" collides.
  prompts.fileNames = {(folder / "x").string()};
  prompts.filterIndexes = {kExportAsWmf};
  prompts.answers = {MessageBoxResult::kNo};
  ASSERT_TRUE(Run(kCmdExport));
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0], "x.wmf already exists.\nDo you want to replace it?");
  // The three bytes of "old" are still there, so nothing was written before the answer.
  EXPECT_EQ(fs::file_size(existing), 3u);

  prompts.fileNames = {(folder / "x").string()};
  prompts.filterIndexes = {kExportAsWmf};
  prompts.answers = {MessageBoxResult::kYes};
  ASSERT_TRUE(Run(kCmdExport));
  // Growing from 3 bytes to more than 22 shows that Yes really replaced the file.
  EXPECT_GT(fs::file_size(existing), 22u);
}

TEST_F(InterchangeCommands, ExportTellsWhatCouldNotBeWritten) {
  struct Case {
    fs::path typed;
    std::string message;
  };
  // The folder "missing" is never created, so none of these files can be opened for writing. The
  // typed extension picks the writer, so no filter is queued.
  const Case cases[] = {
      {folder / "missing" / "x.emf", LoadString(kStrOperationFailed)},
      {folder / "missing" / "x.wmf", LoadString(kStrOperationFailed)},
      {folder / "missing" / "x.eps", LoadString(kStrOperationFailed)},
      {folder / "missing" / "x.ai", LoadString(kStrOperationFailed)},
      {folder / "missing" / "x.dxf", LoadString(kStrOperationFailed)},
  };
  for (const Case& c : cases) {
    prompts.messages.clear();
    prompts.fileNames = {c.typed.string()};
    ASSERT_TRUE(Run(kCmdExport));
    ASSERT_EQ(prompts.messages.size(), 1u) << c.typed;
    EXPECT_EQ(prompts.messages[0], c.message);
    // A failed export must not leave a partial file under the chosen name.
    EXPECT_FALSE(fs::exists(c.typed)) << c.typed;
  }
  EXPECT_FALSE(View().TabloDoc()->IsModified());
}

TEST_F(InterchangeCommands, OpeningAnEnhancedMetafileMakesANewUntitledDrawingOfItsShapes) {
  const fs::path emf = folder / "plan.emf";
  {
    // The shape belongs to this block and is freed before the file is opened, so the new drawing's
    // shapes can come only from the metafile.
    std::unique_ptr<CPicShape> drawing(RedAndBlueSquares());
    ASSERT_TRUE(WriteEnhMetaFile(emf.string(), *drawing, "Penmoor"));
  }
  Document* opened = app->OpenDocumentFile(emf.string());
  ASSERT_NE(opened, nullptr);
  // The fixture's own drawing window and the new one.
  EXPECT_EQ(app->MainFrame().ChildFrames().size(), 2u);
  auto* drawing = dynamic_cast<CTabloDoc*>(opened);
  ASSERT_NE(drawing, nullptr);
  // An empty path means the drawing is not tied to the metafile it was read from.
  EXPECT_TRUE(drawing->GetPathName().empty());
  EXPECT_NE(drawing->GetTitle(), "plan.emf");
  ASSERT_NE(drawing->firstPage, nullptr);
  // At least the two squares; a lower bound leaves room for further objects from the conversion.
  EXPECT_GE(ChildCount(*drawing->firstPage->root), 2);
}

}  // namespace
}  // namespace penmoor
