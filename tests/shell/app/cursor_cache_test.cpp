// The eight-entry cursor cache and the program's drawn cursors.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "shell/app/cursor_cache_qt.h"
#include "tests/platform/input/tablet_event_fixtures.h"
#include "tests/shell/app/cursor_fakes.h"

namespace penmoor {
namespace {

using cursortest::FakeCursors;
using cursortest::FakeDisplay;

class CursorCacheTest : public testing::Test {
 protected:
  // Declared first so that a QGuiApplication exists before the first cursor is made and until the
  // last one is gone.
  std::unique_ptr<QGuiApplication> app_ = tablettest::MakeOffscreenApplication<QGuiApplication>();
  FakeCursors resources_;
  FakeDisplay display_;
  CursorCache cache_{resources_, display_};
};

TEST_F(CursorCacheTest, EachIdIsLoadedOnceAndShownEveryTime) {
  cache_.SetToolCursor(1206);
  cache_.SetToolCursor(1206);
  EXPECT_EQ(resources_.loads, std::vector<uint16_t>{1206});
  // The display is told both times, although only the first call loads: a cached cursor still has
  // to be shown.
  ASSERT_EQ(display_.shown.size(), 2u);
  EXPECT_EQ(resources_.IdOf(display_.shown.back()), 1206);
}

TEST_F(CursorCacheTest, ANinthIdReplacesTheLeastRecentlyShown) {
  // Eight different ids fill the entries in order, so id n sits at index n - 1.
  for (int32_t id = 1; id <= 8; ++id) cache_.SetToolCursor(id);
  EXPECT_EQ(cache_.CachedIds(), (std::array<int32_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
  cache_.SetToolCursor(1);  // 2 is now the oldest
  EXPECT_EQ(resources_.loads.size(), 8u) << "a cached id loads nothing";

  cache_.SetToolCursor(9);
  // 9 takes over the entry of 2, at index 1, and the other entries stay where they are. Order of
  // use is therefore kept apart from position.
  EXPECT_EQ(cache_.CachedIds(), (std::array<int32_t, 8>{1, 9, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(resources_.IdOf(display_.shown.back()), 9);

  cache_.SetToolCursor(2);  // evicted, so loaded again, into 3's entry
  EXPECT_EQ(resources_.loads.back(), 2);
  EXPECT_EQ(cache_.CachedIds()[2], 2);
}

TEST_F(CursorCacheTest, IdZeroShowsNothing) {
  cache_.SetToolCursor(0);
  EXPECT_TRUE(display_.shown.empty());
  EXPECT_TRUE(resources_.loads.empty());
}

TEST_F(CursorCacheTest, ProgramCursorsAreStandardShapesOrDrawnBitmaps) {
  ProgramCursors cursors;
  EXPECT_EQ(cursors.Load(154).shape(), Qt::ArrowCursor);
  EXPECT_EQ(cursors.Load(32513).shape(), Qt::IBeamCursor);
  EXPECT_EQ(cursors.Load(32632).shape(), Qt::BitmapCursor) << "the Text tool's own cursor";
  const QCursor pencil = cursors.Load(1206);
  const QCursor lasso = cursors.Load(32633);
  EXPECT_EQ(pencil.shape(), Qt::BitmapCursor);
  EXPECT_EQ(pencil.hotSpot(), QPoint(16, 16));
  // Both have the shape BitmapCursor, so only their pixels can tell them apart.
  EXPECT_NE(pencil.bitmap().toImage(), lasso.bitmap().toImage()) << "tools' cursors differ";
}

TEST_F(CursorCacheTest, TheApplicationDisplayShowsOneOverrideCursor) {
  {
    ApplicationCursorDisplay display;
    EXPECT_FALSE(display.Shown().has_value());
    display.Show(QCursor(Qt::CrossCursor));
    // Qt keeps override cursors on a stack. The second Show has to replace the first cursor and
    // not push another, or a single restore would bring the cross back.
    display.Show(QCursor(Qt::WaitCursor));
    EXPECT_EQ(display.Shown()->shape(), Qt::WaitCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  // The block has destroyed the display, and an empty override stack gives a null pointer.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "one level, gone with the display";
}

}  // namespace
}  // namespace penmoor
