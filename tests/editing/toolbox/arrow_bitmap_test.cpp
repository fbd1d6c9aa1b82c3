// A picture in a drawing as a person handles it: a BMP opens as an
// untitled drawing; in the view the Arrow drags the picture, undo puts it
// back, redo moves it again, and the saved drawing reopens with the
// picture where it was left.
#include <gtest/gtest.h>

#include "model/document/import_hook.h"
#include "model/objects/pic_bitmap.h"
#include "platform/framework/document_template.h"
#include "render/interchange/bitmap_import.h"
#include "tests/editing/toolbox/arrow_fixture.h"
#include "tests/support/dib_builder.h"
#include "tests/support/pnm_tools.h"

namespace penmoor {
namespace {

// A 96 x 48 picture at 96 dpi: 1440 x 720 twips, left half red.
std::vector<uint8_t> PictureFile() {
  // The rows are filled from y 0 up, but every row is the same, so the order in which the format
  // stores rows cannot affect a test. Each row is 96 * 3 = 288 bytes, a multiple of four, so no
  // row padding is needed.
  DibFields f;
  f.width = 96;
  f.height = 48;
  f.bitCount = 24;
  // 3780 pixels per metre times 0.0254 is 96.01 dpi, which makes a pixel 15 twips: 96 * 15 = 1440
  // across and 48 * 15 = 720 down.
  f.ppmX = f.ppmY = 3780;
  for (int32_t y = 0; y < 48; ++y)
    for (int32_t x = 0; x < 96; ++x) {
      const bool red = x < 48;
      // The bytes go in as blue, green, red: 0, 0, 255 is red in the left half, and 0, 255, 255 is
      // yellow in the right half.
      f.bits.insert(f.bits.end(), {0, uint8_t(red ? 0 : 255), 255});
    }
  return BmpFile(f);
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before a
  // caller opens the file.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Keeps the global import hook in place for one scope. The destructor sets it to null and does not
// restore an earlier hook, so scopes must not be nested.
class BitmapHookScope {
 public:
  BitmapHookScope() { InstallBitmapImport(); }
  ~BitmapHookScope() { g_importFile = nullptr; }
};

TEST(BitmapOpen, ABmpOpensAsAnUntitledDrawingHoldingThePicture) {
  FakeApplication application;
  const ScratchFolder folder("penmoor-bitmap-open");
  const std::string path = folder.File("picture.bmp");
  WriteFile(path, PictureFile());
  const BitmapHookScope hook;
  DocumentTemplate drawings("Drawing");
  CTabloDoc doc;
  doc.SetDocTemplate(&drawings);
  ASSERT_TRUE(doc.OpenDocumentFile(path));
  EXPECT_EQ(doc.GetPathName(), "");
  EXPECT_TRUE(doc.IsModified());
  const auto* bitmap = dynamic_cast<const CPicBitmap*>(doc.firstPage->root->frontmost);
  ASSERT_NE(bitmap, nullptr);
  // The frame's bounds are inclusive, so 1440 by 720 twips end at 1439 and 719.
  EXPECT_EQ(bitmap->image.frame, (Rect{0, 1439, 0, 719}));
  PixelSample p;
  bitmap->image.GetPixel(10, 10, p);
  EXPECT_EQ(p.red, 255);
  // Red is 255 in both halves, so it is the green of 0 that tells the left half from the yellow
  // right one.
  EXPECT_EQ(p.green, 0);
}

class ArrowBitmapTest : public ArrowTest {
 protected:
  // The cast gives null when the frontmost object is no bitmap, so a caller has to check the
  // result before using it.
  CPicBitmap* ImportPicture() {
    const std::string path = folder.File("picture.bmp");
    WriteFile(path, PictureFile());
    EXPECT_TRUE(RunPageChange(Page(), kChangeEdit, [&] { ImportBitmapFile(path, &Group()); }));
    return dynamic_cast<CPicBitmap*>(Group().frontmost);
  }
  ScratchFolder folder{"penmoor-arrow-bitmap"};
};

TEST_F(ArrowBitmapTest, TheArrowMovesThePictureWithUndoAndTheDrawingKeepsIt) {
  CPicBitmap* bitmap = ImportPicture();
  ASSERT_NE(bitmap, nullptr);
  EXPECT_TRUE(IsSelected(*bitmap)) << "an imported picture comes selected";
  // The drag below runs from (300, 300) to (1800, 1500), a shift of 1500 and 1200. The press lies
  // inside the 1440 by 720 picture.
  Matrix moved;
  Matrix::SetTranslation(1500, 1200, moved);
  const int steps = UndoSteps();
  Drag({300, 300}, {1800, 1500});
  EXPECT_TRUE(IsSelected(*bitmap));
  EXPECT_EQ(bitmap->matrix, moved);
  EXPECT_EQ(UndoSteps(), steps + 1) << "one drag, one step";

  view.OnEditUndo();
  Matrix identity;
  Matrix::SetIdentity(identity);
  EXPECT_EQ(bitmap->matrix, identity);
  view.OnEditRedo();
  EXPECT_EQ(bitmap->matrix, moved);

  const std::string saved = folder.File("saved.pmr");
  ASSERT_TRUE(drawing.DoSave(saved));
  CTabloDoc reopened;
  ASSERT_TRUE(reopened.OpenDocumentFile(saved)) << reopened.LastError();
  // The page is held from here to the Release at the end, and its objects are read only in
  // between.
  reopened.firstPage->Acquire();
  const auto* back = dynamic_cast<const CPicBitmap*>(reopened.firstPage->root->frontmost);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->matrix, moved);
  EXPECT_EQ(back->image.frame, bitmap->image.frame);
  // Both buffers are copied into vectors so that the pixels are compared; comparing the two bits
  // pointers would only compare addresses.
  EXPECT_EQ(std::vector<uint8_t>(back->image.bits, back->image.bits + back->image.PixelBytes()),
            std::vector<uint8_t>(bitmap->image.bits, bitmap->image.bits + bitmap->image.PixelBytes()));
  reopened.firstPage->Release();
}

}  // namespace
}  // namespace penmoor
