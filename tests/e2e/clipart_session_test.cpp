// Clip art as a person uses it on a virtual X screen: Motifry > Basic
// Shapes opens the floating window, its caption button rolls it up to the
// caption and down again, and a motif dragged from it with the button
// held lands in the drawing, which Ctrl+S saves; the saved file holds it.
// The screen after the drop goes to the build folder.
#include <gtest/gtest.h>

#include <QImage>
#include <optional>

#include "model/objects/pic_shape.h"
#include "tests/e2e/editor_fixture.h"
#include "tests/e2e/saved_drawing.h"

namespace penmoor {
namespace {

using ClipArtSessionTest = EditorFixture;

// The clip-art window's caption colour and its red ball's.
bool IsCaption(QRgb p) { return qRed(p) == 0x1F && qGreen(p) == 0x3A && qBlue(p) == 0x6E; }
bool IsRed(QRgb p) { return qRed(p) > 190 && qGreen(p) < 90 && qBlue(p) < 90; }

// The caption's extent on the screen: its coloured rows and columns.
std::optional<QRect> CaptionOf(const QImage& s) {
  QRect found;
  for (int y = 0; y < s.height(); ++y) {
    for (int x = 0; x < s.width(); ++x) {
      if (IsCaption(s.pixel(x, y))) found |= QRect(x, y, 1, 1);
    }
  }
  return found.isEmpty() ? std::nullopt : std::optional<QRect>(found);
}

// The middle of the red pixels below the caption, within its width.
std::optional<QPoint> RedBallBelow(const QImage& s, const QRect& caption) {
  long sx = 0, sy = 0, n = 0;
  for (int y = caption.bottom() + 1; y < std::min(s.height(), caption.bottom() + 400); ++y) {
    for (int x = caption.left(); x <= caption.right(); ++x) {
      if (IsRed(s.pixel(x, y))) {
        sx += x;
        sy += y;
        ++n;
      }
    }
  }
  if (n < 20) return std::nullopt;
  return QPoint(static_cast<int>(sx / n), static_cast<int>(sy / n));
}

int RedPixelsIn(const QImage& s, const QRect& area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) n += IsRed(s.pixel(x, y)) ? 1 : 0;
  }
  return n;
}

TEST_F(ClipArtSessionTest, AMotifDraggedFromTheMotifryMenusWindowIsSavedInTheDrawing) {
  const QRect page = StartOnDrawing();
  ASSERT_GT(page.width(), 400);

  // Motifry: the Lessons submenu first, then the drawings; the second
  // drawing is Basic Shapes.
  Keys("alt+m");
  ASSERT_TRUE(x.Do({"sleep", "0.5"}));
  Keys("Down");
  Keys("Down");
  Keys("Return");
  QImage shown;
  ASSERT_TRUE(x.WaitForScreen([](const QImage& s) { return CaptionOf(s).has_value(); }, &shown))
      << "no clip-art window" << x.EditorOutput();
  const QRect caption = *CaptionOf(shown);
  const std::optional<QPoint> ball = RedBallBelow(shown, caption);
  ASSERT_TRUE(ball.has_value()) << "no red ball in the clip-art window";

  // The roll-up button: one button and 2 pixels left of the close button
  // at the caption's right end.
  const int button = caption.height() - 4;
  const QPoint rollUp(caption.right() - 2 - button - 2 - button / 2, caption.center().y());
  ClickAt(rollUp);
  ASSERT_TRUE(x.WaitForScreen([&](const QImage& s) { return !RedBallBelow(s, caption).has_value(); }))
      << "rolled up, the drawing goes";
  ClickAt(rollUp);
  ASSERT_TRUE(x.WaitForScreen([&](const QImage& s) { return RedBallBelow(s, caption) == ball; }))
      << "rolled down, the drawing is back where it was";

  // The ball dragged onto the drawing's page, right of the clip art.
  const QPoint target(std::max(page.center().x(), caption.right() + 120), page.center().y() + 60);
  Drag(*ball, target);
  const QRect around(target - QPoint(40, 40), QSize(80, 80));
  QImage dropped;
  ASSERT_TRUE(x.WaitForScreen([&](const QImage& s) { return RedPixelsIn(s, around) > 50; }, &dropped))
      << "the motif did not land" << x.EditorOutput();
  dropped.save(PENMOOR_SCREENSHOT_DIR "/clipart_session.png");

  ClickAt(target + QPoint(150, 100));  // the drawing window has the keys again
  Keys("ctrl+s");
  ASSERT_TRUE(x.Do({"sleep", "1"}));
  Quit();

  SavedDrawing saved(drawingPath);
  ASSERT_NE(saved.Root(), nullptr);
  int shapes = 0;
  for (const CPicObj* child = saved.Root()->backmost; child != nullptr; child = child->front) {
    if (dynamic_cast<const CPicShape*>(child) != nullptr) ++shapes;
  }
  EXPECT_EQ(shapes, 1) << "the dropped ball";
}

}  // namespace
}  // namespace penmoor
