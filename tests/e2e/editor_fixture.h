// The real editor on a virtual X screen with a drawing file of its own,
// and the moves a person makes in it: tool buttons, strokes drawn with
// the button held, clicks and keys.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <cmath>
#include <fstream>
#include <string>

#include "tests/e2e/x_session.h"
#include "tests/support/storage_fixtures.h"

namespace penmoor {

// The drawing toolbar stands at the left of the main window, below the
// standard toolbar, its tool buttons in rows of two, neighbours sharing a
// border pixel; this is where the first one's middle falls on the virtual
// screen, whose window sits at its top-left corner.
inline constexpr int kToolButtonX = 17;
inline constexpr int kFirstToolButtonY = 92;
inline constexpr int kToolButtonColumnStep = 31;
inline constexpr int kToolButtonStep = 29;  // from row to row
enum ToolButton : int {
  kArrowButton = 0,
  kTextButton = 1,
  kPencilButton = 2,
  kPaintBucketButton = 5,
};
// The Pencil's line-thickness box, below the divider of the standing bar.
inline constexpr QPoint kPencilThicknessBox(30, 330);
// The Pencil's colour button, between its mode button and the thickness box.
inline constexpr QPoint kPencilColourButton(15, 293);
// The standing bar with its panel, for a person to look at.
inline constexpr QRect kDrawingBarArea(0, 67, 72, 400);
inline constexpr int kLoopRadius = 80;
// Without a window manager a closed dialog leaves no window with the
// keyboard focus: a click here, on the menu bar's empty end, gives it back.
inline constexpr QPoint kMenuBarEmptyEnd(700, 8);
// A point the drawing window covers on the virtual screen.
inline constexpr QPoint kInsideDrawingWindow(400, 300);

inline bool IsWhite(QRgb pixel) { return (pixel & 0xFFFFFF) == 0xFFFFFF; }
inline bool IsDark(QRgb pixel) { return qRed(pixel) < 100 && qGreen(pixel) < 100 && qBlue(pixel) < 100; }

// The white page around a point of it, in screen pixels.
inline QRect PageAround(const QImage& screen, QPoint p) {
  QRect page(p, p);
  while (page.left() > 0 && IsWhite(screen.pixel(page.left() - 1, p.y()))) page.setLeft(page.left() - 1);
  while (page.right() + 1 < screen.width() && IsWhite(screen.pixel(page.right() + 1, p.y()))) page.setRight(page.right() + 1);
  while (page.top() > 0 && IsWhite(screen.pixel(p.x(), page.top() - 1))) page.setTop(page.top() - 1);
  while (page.bottom() + 1 < screen.height() && IsWhite(screen.pixel(p.x(), page.bottom() + 1))) page.setBottom(page.bottom() + 1);
  return page;
}

inline bool IsBlue(QRgb pixel) { return qRed(pixel) < 60 && qGreen(pixel) < 60 && qBlue(pixel) > 200; }
inline bool IsRed(QRgb p) { return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60; }

// The pixels of the colour on every other row and column.
inline int Count(const QImage& screen, bool (*colour)(QRgb)) {
  int count = 0;
  for (int y = 0; y < screen.height(); y += 2)
    for (int x = 0; x < screen.width(); x += 2) count += colour(screen.pixel(x, y));
  return count;
}

// Some pixel within three of p is of the line's colour: a line passes there.
inline bool LineNear(const QImage& screen, QPoint p, bool (*ink)(QRgb) = IsDark) {
  for (int dy = -3; dy <= 3; ++dy) {
    for (int dx = -3; dx <= 3; ++dx) {
      if (ink(screen.pixel(p.x() + dx, p.y() + dy))) return true;
    }
  }
  return false;
}

// The four extreme points of a drawn loop all show a line.
inline bool LoopShown(const QImage& screen, QPoint centre, bool (*ink)(QRgb) = IsDark) {
  return LineNear(screen, centre + QPoint(kLoopRadius, 0), ink) && LineNear(screen, centre - QPoint(0, kLoopRadius), ink) &&
         LineNear(screen, centre - QPoint(kLoopRadius, 0), ink) && LineNear(screen, centre + QPoint(0, kLoopRadius), ink);
}

inline QStringList Number(QPoint p) { return {QString::number(p.x()), QString::number(p.y())}; }

class EditorFixture : public testing::Test {
 protected:
  void SetUp() override {
    // An empty file opens as a new drawing saved under its name.
    std::ofstream{drawingPath};
    ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
  }

  // Starts the editor on the drawing and returns the page's screen area
  // once the window shows it.
  QRect StartOnDrawing() {
    x.StartEditor(PENMOOR_EDITOR, {QString::fromStdString(drawingPath)});
    QImage empty;
    EXPECT_TRUE(x.WaitForScreen([](const QImage& s) { return IsWhite(s.pixel(kInsideDrawingWindow)); }, &empty))
        << x.EditorOutput();
    return empty.isNull() ? QRect() : PageAround(empty, kInsideDrawingWindow);
  }

  void ClickToolButton(int index) {
    ASSERT_TRUE(x.Do({"mousemove", QString::number(kToolButtonX + index % 2 * kToolButtonColumnStep),
                      QString::number(kFirstToolButtonY + index / 2 * kToolButtonStep), "click", "1"}));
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
  // A press at from, a move to to in steps with the button held, a release.
  void Drag(QPoint from, QPoint to) {
    QStringList moves{"mousemove"};
    moves << Number(from) << "mousedown" << "1";
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i) moves << "sleep" << "0.03" << "mousemove" << Number(from + (to - from) * i / kSteps);
    moves << "sleep" << "0.1" << "mouseup" << "1";
    ASSERT_TRUE(x.Do(moves));
  }
  void ClickAt(QPoint p, const char* button = "1") {
    ASSERT_TRUE(x.Do(QStringList{"mousemove"} << Number(p) << "click" << button));
  }
  void Keys(const char* keys) { ASSERT_TRUE(x.Do({"key", keys})); }
  void Type(const char* text) { ASSERT_TRUE(x.Do({"type", "--delay", "30", text})); }
  void Quit() {
    Keys("alt+f");
    Keys("x");
    EXPECT_TRUE(x.WaitForEditorToEnd()) << x.EditorOutput();
  }

  TestFolder folder{"penmoor-session-"};
  std::string drawingPath = folder.File("drawing.pmr");
  XSession x{folder.File("x")};
};

}  // namespace penmoor
