// The editor as a person uses it, on a virtual X screen with real pointer
// and key events: draw a closed loop with the Pencil, fill it with the
// Paint Bucket, undo and redo the fill, save, quit, and reopen. The saved
// file and the screen after reopening both show the fill.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <cmath>
#include <fstream>

#include "model/document/tablo_doc.h"
#include "model/objects/pic_shape.h"
#include "model/planar/loops.h"
#include "tests/e2e/x_session.h"
#include "tests/support/page_fakes.h"
#include "tests/support/storage_fixtures.h"

namespace penmoor {
namespace {

// The drawing toolbar runs down the left of the main window, its buttons
// 32 pixels apart in the order of the tools; this is where they fall on
// the virtual screen, whose window sits at its top-left corner.
constexpr int kToolButtonX = 20;
constexpr int kFirstToolButtonY = 47;
constexpr int kToolButtonStep = 32;
constexpr int kPencilButton = 2;
constexpr int kPaintBucketButton = 5;
constexpr int kLoopRadius = 80;
// A point the drawing window covers on the virtual screen.
constexpr QPoint kInsideDrawingWindow(400, 300);

bool IsWhite(QRgb pixel) { return (pixel & 0xFFFFFF) == 0xFFFFFF; }
bool IsDark(QRgb pixel) { return qRed(pixel) < 100 && qGreen(pixel) < 100 && qBlue(pixel) < 100; }
// The Paint Bucket's paint at start: opaque red.
bool IsRed(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60; }

// The white page around a point of it, in screen pixels.
QRect PageAround(const QImage& screen, QPoint p) {
  QRect page(p, p);
  while (page.left() > 0 && IsWhite(screen.pixel(page.left() - 1, p.y()))) page.setLeft(page.left() - 1);
  while (page.right() + 1 < screen.width() && IsWhite(screen.pixel(page.right() + 1, p.y()))) page.setRight(page.right() + 1);
  while (page.top() > 0 && IsWhite(screen.pixel(p.x(), page.top() - 1))) page.setTop(page.top() - 1);
  while (page.bottom() + 1 < screen.height() && IsWhite(screen.pixel(p.x(), page.bottom() + 1))) page.setBottom(page.bottom() + 1);
  return page;
}

// Some pixel within three of p is dark: a line passes there.
bool LineNear(const QImage& screen, QPoint p) {
  for (int dy = -3; dy <= 3; ++dy) {
    for (int dx = -3; dx <= 3; ++dx) {
      if (IsDark(screen.pixel(p.x() + dx, p.y() + dy))) return true;
    }
  }
  return false;
}

QStringList Number(QPoint p) { return {QString::number(p.x()), QString::number(p.y())}; }

class EditorSessionTest : public testing::Test {
 protected:
  void SetUp() override {
    // An empty file opens as a new drawing saved under its name.
    std::ofstream{drawingPath};
    ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
  }

  void ClickToolButton(int index) {
    ASSERT_TRUE(x.Do({"mousemove", QString::number(kToolButtonX),
                      QString::number(kFirstToolButtonY + index * kToolButtonStep), "click", "1"}));
  }
  // A circle drawn with the button held, overlapping its start a little
  // so that it closes.
  void DrawLoop(QPoint centre) {
    QStringList moves{"mousemove"};
    moves << Number(centre + QPoint(kLoopRadius, 0)) << "mousedown" << "1";
    for (int degrees = 10; degrees <= 380; degrees += 10) {
      const double a = degrees * M_PI / 180;
      moves << "sleep" << "0.02" << "mousemove"
            << Number(centre + QPoint(std::lround(kLoopRadius * std::cos(a)), std::lround(kLoopRadius * std::sin(a))));
    }
    moves << "mouseup" << "1";
    ASSERT_TRUE(x.Do(moves));
  }
  void ClickAt(QPoint p) { ASSERT_TRUE(x.Do(QStringList{"mousemove"} << Number(p) << "click" << "1")); }
  void Keys(const char* keys) { ASSERT_TRUE(x.Do({"key", keys})); }
  void Quit() {
    Keys("alt+f");
    Keys("x");
    EXPECT_TRUE(x.WaitForEditorToEnd()) << x.EditorOutput();
  }

  TestFolder folder{"penmoor-session-"};
  std::string drawingPath = folder.File("drawing.pmr");
  XSession x{folder.File("x")};
};

TEST_F(EditorSessionTest, ADrawnAndFilledLoopSurvivesUndoRedoSavingAndReopening) {
  x.StartEditor(PENMOOR_EDITOR, {QString::fromStdString(drawingPath)});
  QImage empty;
  ASSERT_TRUE(x.WaitForScreen([](const QImage& s) { return IsWhite(s.pixel(kInsideDrawingWindow)); }, &empty))
      << x.EditorOutput();
  const QRect page = PageAround(empty, kInsideDrawingWindow);
  ASSERT_GT(page.width(), 3 * kLoopRadius);
  ASSERT_GT(page.height(), 3 * kLoopRadius);
  const QPoint centre = page.center();
  // Inside the loop, clear of the pointer that the screen shows at the
  // centre after the click there.
  const QPoint inLoop = centre + QPoint(kLoopRadius / 3, kLoopRadius / 3);

  ClickToolButton(kPencilButton);
  DrawLoop(centre);
  ASSERT_TRUE(x.WaitForScreen([&](const QImage& s) {
    return LineNear(s, centre + QPoint(kLoopRadius, 0)) && LineNear(s, centre - QPoint(0, kLoopRadius)) &&
           LineNear(s, centre - QPoint(kLoopRadius, 0)) && LineNear(s, centre + QPoint(0, kLoopRadius));
  })) << "the loop is not on the screen";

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
    FakeApplication application;
    CTabloDoc saved;
    ASSERT_TRUE(saved.OpenDocumentFile(drawingPath)) << saved.LastError();
    CDocumentPage& first = *saved.firstPage;
    first.Acquire();
    // The page's own drawing holds what the tools drew.
    auto* shape = dynamic_cast<CPicShape*>(first.root);
    ASSERT_NE(shape, nullptr);
    ASSERT_EQ(BuildLoops(shape->map), 0);
    // The page is shown whole across, so its width gives the scale.
    const double twipsPerPixel = static_cast<double>(saved.bounds.xmax - saved.bounds.xmin) / page.width();
    const Point inside{static_cast<int32_t>((centre.x() - page.left()) * twipsPerPixel) << 8,
                       static_cast<int32_t>((centre.y() - page.top()) * twipsPerPixel) << 8};
    Loop* face = FindLoopAtPoint(shape->map, inside);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->fill, 0);
    FillStyle fill{};
    GetFillStyle(shape->map, face->fill, fill);
    EXPECT_EQ(fill.colour & 0xFFFFFF, 0x0000FFu);
    first.Release();
  }

  x.StartEditor(PENMOOR_EDITOR, {QString::fromStdString(drawingPath)});
  QImage reopened;
  ASSERT_TRUE(x.WaitForScreen(filled, &reopened)) << "the reopened drawing shows no fill";
  reopened.save(QString::fromStdString(PENMOOR_SCREENSHOT_DIR "/editor_session.png"));
  Quit();
}

}  // namespace
}  // namespace penmoor
