// The dialogs as a person uses them on a virtual X screen: with the
// Pencil, Format > Colors... mixes pure blue by typing, New and OK, and a
// loop is drawn in it; the Pencil panel's "Custom..." line style is made
// Dashed and a second loop drawn; a text is set to 36 points with Ctrl+T.
// The screen goes to the build folder.
#include <gtest/gtest.h>

#include <QImage>

#include "tests/e2e/editor_fixture.h"

namespace penmoor {
namespace {

using DialogsSessionTest = EditorFixture;

// The Pencil's line-style box, below its thickness box.
constexpr QPoint kPencilStyleBox(30, 356);

// Ink along the loop's right side, broken by gaps.
bool DashedLoopShown(const QImage& screen, QPoint centre) {
  int dark = 0;
  int runs = 0;
  bool inDark = false;
  for (int y = centre.y() - kLoopRadius; y <= centre.y() + kLoopRadius; ++y) {
    bool here = false;
    for (int x = centre.x() + kLoopRadius / 2; x <= centre.x() + kLoopRadius + 3; ++x) here |= !IsWhite(screen.pixel(x, y));
    dark += here ? 1 : 0;
    if (here && !inDark) ++runs;
    inDark = here;
  }
  return dark > 10 && runs >= 2;
}

// A text's ink at least this tall stands for 36 points on screen.
bool BigTextAt(const QImage& screen, QPoint start) {
  int top = screen.height();
  int bottom = -1;
  for (int y = std::max(start.y() - 60, 0); y < std::min(start.y() + 60, screen.height()); ++y) {
    for (int x = start.x(); x < start.x() + 120 && x < screen.width(); ++x) {
      if (IsDark(screen.pixel(x, y))) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  return bottom - top >= 25;
}

TEST_F(DialogsSessionTest, ColoursLineStyleAndFontFromTheirDialogs) {
  const QRect page = StartOnDrawing();
  ASSERT_GT(page.width(), 6 * kLoopRadius);
  const QPoint blueLoop = page.center() + QPoint(-2 * kLoopRadius, -kLoopRadius);
  const QPoint dashedLoop = page.center() + QPoint(kLoopRadius, -kLoopRadius);
  const QPoint textStart = page.center() + QPoint(-2 * kLoopRadius, kLoopRadius + 30);

  ClickToolButton(kPencilButton);
  Keys("alt+o");
  ASSERT_TRUE(x.Do({"sleep", "0.5"}));
  Keys("c");
  ASSERT_TRUE(x.Do({"sleep", "1"}));
  for (auto [field, value] : {std::pair{"alt+r", "0"}, std::pair{"alt+g", "0"}, std::pair{"alt+u", "255"}}) {
    Keys(field);
    Type(value);
  }
  Keys("alt+n");
  Keys("Return");
  ASSERT_TRUE(x.Do({"sleep", "0.5"}));
  ClickAt(kMenuBarEmptyEnd);
  DrawLoop(blueLoop);
  ASSERT_TRUE(x.WaitForScreen([&](const QImage& s) { return LoopShown(s, blueLoop, IsBlue); }))
      << "the blue loop is not on the screen";

  ClickAt(kPencilStyleBox);
  Keys("End");
  Keys("Return");
  ASSERT_TRUE(x.Do({"sleep", "1"}));
  Keys("alt+k");
  Keys("Down");  // Solid to Dashed
  Keys("Return");
  ASSERT_TRUE(x.Do({"sleep", "0.5"}));
  ClickAt(kMenuBarEmptyEnd);
  DrawLoop(dashedLoop);

  ClickToolButton(kTextButton);
  ClickAt(textStart);
  Type("Penmoor");
  Keys("ctrl+a");
  Keys("ctrl+t");
  ASSERT_TRUE(x.Do({"sleep", "1"}));
  Keys("alt+s");
  Type("36");
  Keys("Return");
  ASSERT_TRUE(x.Do({"sleep", "0.5"}));
  ClickAt(kMenuBarEmptyEnd);
  ClickToolButton(kArrowButton);  // ends the text's editing
  QImage shown;
  const bool all = x.WaitForScreen(
      [&](const QImage& s) { return DashedLoopShown(s, dashedLoop) && BigTextAt(s, textStart); }, &shown);
  if (shown.isNull()) shown = x.Screen();
  shown.save(QString::fromStdString(PENMOOR_SCREENSHOT_DIR "/dialogs_session.png"));
  EXPECT_TRUE(all) << "the dashed loop or the 36-point text is not on the screen";
  EXPECT_TRUE(LoopShown(shown, blueLoop, IsBlue));
  Keys("ctrl+s");
  Quit();
}

}  // namespace
}  // namespace penmoor
