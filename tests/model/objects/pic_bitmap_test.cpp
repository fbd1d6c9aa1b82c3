// CPicBitmap: undo of its moves, the barriers its creation and deletion
// make, its hit test, and its record through a document archive.
#include "model/objects/pic_bitmap.h"

#include <gtest/gtest.h>

#include "model/objects/pic_shape.h"
#include "platform/framework/archive.h"
#include "platform/framework/memory_stream.h"
#include "tests/support/undo_steps.h"

namespace penmoor {
namespace {

// Bitmaps placed in a small root picture are moved, created, deleted, hit-tested and archived, and
// the outcome is read from the open undo record, the matrix and the archived bytes. The undo tests
// bracket their edits with Open and Close and inspect g_openRecord between the two, since it
// stands for the step in progress. Undo and Redo then act on whole closed steps.
Matrix Translation(int32_t dx, int32_t dy) {
  Matrix m;
  Matrix::SetTranslation(dx, dy, m);
  return m;
}

// The frame is independent of the 4 by 3 pixels and lists its x range before its y range: {0, 400,
// 0, 300} moved by (100, 50) becomes {100, 500, 50, 350}. The root takes over the new bitmap on
// insertion.
CPicBitmap* AddBitmap(CPicShape& root, int16_t format = kImage8Bit) {
  auto* bitmap = new CPicBitmap();
  EXPECT_TRUE(bitmap->image.Create(4, 3, format));
  bitmap->image.frame = {0, 400, 0, 300};
  root.InsertChild(bitmap, InsertWhere::kFrontmost);
  return bitmap;
}

TEST(PicBitmapUndo, MovesOfOneStepUndoAsOneAction) {
  CPicShape root;
  CPicBitmap* bitmap = AddBitmap(root);
  // Clears the marks the insertion left, so the areas returned by Close describe the two moves
  // alone.
  root.CommitChanges(nullptr);
  UndoSteps steps(root);
  steps.Open();
  bitmap->Transform(Translation(100, 0));
  bitmap->Transform(Translation(0, 50));
  int actions = 0;
  for (CUndoAction* a = g_openRecord->firstAction; a; a = a->next) actions += dynamic_cast<CPicBitmapUndo*>(a) != nullptr;
  EXPECT_EQ(actions, 1);
  const ChangedAreas areas = steps.Close();
  EXPECT_EQ(bitmap->matrix, Translation(100, 50));
  EXPECT_EQ(areas.newArea, (Rect{100, 500, 50, 350}));
  EXPECT_EQ(areas.oldArea, (Rect{0, 400, 0, 300}));

  steps.Undo();
  Matrix identity;
  Matrix::SetIdentity(identity);
  EXPECT_EQ(bitmap->matrix, identity);
  steps.Redo();
  EXPECT_EQ(bitmap->matrix, Translation(100, 50));
}

TEST(PicBitmapUndo, CreationAndDeletionAreBarriers) {
  CPicShape root;
  UndoSteps steps(root);
  steps.Open();
  CPicBitmap* bitmap = AddBitmap(root);
  EXPECT_EQ(g_openRecord->barrier, 1);
  steps.Close();
  steps.Open();
  bitmap->Transform(Translation(1, 1));
  EXPECT_EQ(g_openRecord->barrier, 0);
  steps.Close();
  steps.Open();
  bitmap->Delete();
  EXPECT_EQ(g_openRecord->barrier, 1);
  steps.Close();
  EXPECT_EQ(root.frontmost, nullptr);
}

TEST(PicBitmapHit, TheWholeFrameWithinToleranceHits) {
  CPicShape root;
  CPicBitmap* bitmap = AddBitmap(root);
  // The frame now spans x 1000 to 1400 and y 0 to 300. A tolerance of 10 widens that to 990 to
  // 1410 and -10 to 310, limits included, so (1410, 310) still hits while x 985 and y 320 miss.
  bitmap->matrix = Translation(1000, 0);
  struct Case {
    Point p;
    bool hit;
  } cases[] = {{{1200, 150}, true}, {{990, 0}, true}, {{1410, 310}, true}, {{985, 150}, false}, {{1200, 320}, false}};
  for (const Case& c : cases) {
    ObjectHitQuery q;
    q.point = c.p;
    q.tolerance = 10;
    EXPECT_EQ(bitmap->HitTest(q), c.hit) << c.p.x << "," << c.p.y;
    EXPECT_EQ(q.hit == bitmap, c.hit);
  }
}

TEST(PicBitmapRecord, EveryFormatReadsBackAsTheSameRecord) {
  for (int16_t format = 0; format <= kLastImageFormat; ++format) {
    CPicShape root;
    CPicBitmap* bitmap = AddBitmap(root, format);
    bitmap->matrix = Translation(7, -9);
    // The pattern runs 3, 14, 25 and wraps to 0 at i = 23. It repeats only after 256 bytes, so
    // shifted or swapped pixels change the record.
    for (std::size_t i = 0; i < bitmap->image.PixelBytes(); ++i) bitmap->image.bits[i] = static_cast<uint8_t>(i * 11 + 3);
    MemoryStream written;
    {
      Archive out(written, Archive::Mode::kStore);
      out.WriteObject(bitmap);
      out.Close();
    }
    MemoryStream reading(written.Bytes());
    Archive in(reading, Archive::Mode::kLoad);
    PersistentObject* read = in.ReadObject(&CPicBitmap::kClass);
    auto* back = dynamic_cast<CPicBitmap*>(read);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->matrix, bitmap->matrix);
    MemoryStream again;
    {
      Archive out(again, Archive::Mode::kStore);
      out.WriteObject(back);
      out.Close();
    }
    EXPECT_EQ(again.Bytes(), written.Bytes()) << format;
    // The bitmap read back belongs to no tree, so the reset with true frees it before the next
    // format.
    CPicObj::ResetReadObjects(true);
  }
}

}  // namespace
}  // namespace penmoor
