// The editor as a person uses it, on a virtual X screen with real pointer
// and key events: draw a closed loop with the Pencil, fill it with the
// Paint Bucket, undo and redo the fill, save, quit, and reopen. The saved
// file and the screen after reopening both show the fill.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <optional>

#include "model/document/tablo_doc.h"
#include "model/objects/pic_shape.h"
#include "model/planar/loops.h"
#include "model/planar/map_ops.h"
#include "tests/support/planar_fixtures.h"
#include "tests/e2e/editor_fixture.h"
#include "tests/e2e/saved_drawing.h"

namespace penmoor {
namespace {

// The Paint Bucket's paint at start is opaque red (IsRed).
using EditorSessionTest = EditorFixture;

TEST_F(EditorSessionTest, ADrawnAndFilledLoopSurvivesUndoRedoSavingAndReopening) {
  const QRect page = StartOnDrawing();
  ASSERT_GT(page.width(), 3 * kLoopRadius);
  ASSERT_GT(page.height(), 3 * kLoopRadius);
  const QPoint centre = page.center();
  // Inside the loop, clear of the pointer that the screen shows at the
  // centre after the click there.
  const QPoint inLoop = centre + QPoint(kLoopRadius / 3, kLoopRadius / 3);

  ClickToolButton(kPencilButton);
  DrawLoop(centre);
  ASSERT_TRUE(x.WaitForScreen([&](const QImage& s) { return LoopShown(s, centre); })) << "the loop is not on the screen";

  ClickToolButton(kPaintBucketButton);
  ClickAt(centre);
  const auto filled = [&](const QImage& s) { return IsRed(s.pixel(inLoop)); };
  ASSERT_TRUE(x.WaitForScreen(filled)) << "the loop was not filled";
  Keys("ctrl+z");
  ASSERT_TRUE(x.WaitForScreen([&](const QImage& s) { return IsWhite(s.pixel(inLoop)); })) << "undo kept the fill";
  Keys("ctrl+y");
  ASSERT_TRUE(x.WaitForScreen(filled)) << "redo did not fill again";
  Keys("ctrl+s");
  Quit();

  // The file holds a face filled red under the loop's centre.
  {
    const SavedDrawing saved(drawingPath);
    // The page's own drawing holds what the tools drew.
    auto* shape = dynamic_cast<CPicShape*>(saved.Root());
    ASSERT_NE(shape, nullptr);
    ASSERT_EQ(BuildLoops(shape->map), 0);
    // The page is shown whole across, so its width gives the scale.
    const double twipsPerPixel = static_cast<double>(saved.document.bounds.xmax - saved.document.bounds.xmin) / page.width();
    const Point inside{static_cast<int32_t>((centre.x() - page.left()) * twipsPerPixel) << 8,
                       static_cast<int32_t>((centre.y() - page.top()) * twipsPerPixel) << 8};
    Loop* face = FindLoopAtPoint(shape->map, inside);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->fill, 0);
    FillStyle fill{};
    GetFillStyle(shape->map, face->fill, fill);
    EXPECT_EQ(fill.colour & 0xFFFFFF, 0x0000FFu);
  }

  x.StartEditor(PENMOOR_EDITOR, {QString::fromStdString(drawingPath)});
  QImage reopened;
  ASSERT_TRUE(x.WaitForScreen(filled, &reopened)) << "the reopened drawing shows no fill";
  reopened.save(QString::fromStdString(PENMOOR_SCREENSHOT_DIR "/editor_session.png"));
  Quit();
}

// The middle of the palette's pure blue cell (opaque 0x0000FF) right of
// and below the button that opened it; none while the palette is closed.
std::optional<QPoint> BlueCellBelow(const QImage& screen, QPoint button) {
  const auto blue = [&](int x, int y) {
    return x < screen.width() && y < screen.height() && (screen.pixel(x, y) & 0xFFFFFF) == 0x0000FF;
  };
  // The first blue pixel is the cell's top-left corner; the cell reaches
  // as far as the blue runs across and down from there.
  for (int y = button.y() + 15; y < std::min(screen.height(), button.y() + 200); ++y) {
    for (int x = button.x(); x < std::min(screen.width(), button.x() + 400); ++x) {
      if (!blue(x, y)) continue;
      int width = 0, height = 0;
      while (blue(x + width, y)) ++width;
      while (blue(x, y + height)) ++height;
      if (width >= 8 && height >= 8) return QPoint(x + width / 2, y + height / 2);
    }
  }
  return std::nullopt;
}

// The Pencil's panel as a person uses it: blue picked from the colour
// button's palette, "4 pt" chosen in the standing bar's thickness box
// (opened with a click, two items down from "1 pt", Enter), then a loop
// drawn and saved: the file's lines are blue and 80 twips wide.
TEST_F(EditorSessionTest, AColourAndThicknessChosenInThePencilsPanelDrawTheNextLoop) {
  const QRect page = StartOnDrawing();
  ASSERT_GT(page.width(), 3 * kLoopRadius);
  const QPoint centre = page.center();

  ClickToolButton(kPencilButton);
  ClickAt(kPencilColourButton);
  QImage palette;
  ASSERT_TRUE(x.WaitForScreen([](const QImage& s) { return BlueCellBelow(s, kPencilColourButton).has_value(); },
                              &palette))
      << "the colour palette did not open";
  palette.save(QString::fromStdString(PENMOOR_SCREENSHOT_DIR "/pencil_colour_palette.png"));
  ClickAt(*BlueCellBelow(palette, kPencilColourButton));
  ASSERT_TRUE(x.WaitForScreen([](const QImage& s) { return !BlueCellBelow(s, kPencilColourButton).has_value(); }))
      << "the palette stayed open";
  ClickAt(kPencilThicknessBox);
  Keys("Down");
  Keys("Down");
  Keys("Return");
  QImage panel;
  ASSERT_TRUE(x.WaitForScreen([](const QImage&) { return true; }, &panel));
  panel.copy(kDrawingBarArea).save(QString::fromStdString(PENMOOR_SCREENSHOT_DIR "/drawing_bar_pencil.png"));
  DrawLoop(centre);
  ASSERT_TRUE(x.WaitForScreen([&](const QImage& s) { return LoopShown(s, centre, IsBlue); }))
      << "the blue loop is not on the screen";
  for (auto [button, name] : {std::pair{4, "brush"}, std::pair{6, "eraser"}}) {
    ClickToolButton(button);
    QImage shown;
    ASSERT_TRUE(x.WaitForScreen([](const QImage&) { return true; }, &shown));
    shown.copy(kDrawingBarArea).save(QString::fromStdString(PENMOOR_SCREENSHOT_DIR "/drawing_bar_") + name + ".png");
  }
  Keys("ctrl+s");
  Quit();

  const SavedDrawing saved(drawingPath);
  auto* shape = dynamic_cast<CPicShape*>(saved.Root());
  ASSERT_NE(shape, nullptr);
  const std::vector<Edge*> edges = MapEdges(shape->map);
  ASSERT_FALSE(edges.empty());
  for (const Edge* e : edges) {
    LineStyle style;
    GetLineStyle(shape->map, e->line & kStyleIndexMask, style);
    EXPECT_EQ(style.width, 80);
    EXPECT_EQ(style.colour, 0xFFFF0000u);
  }
}

}  // namespace
}  // namespace penmoor
