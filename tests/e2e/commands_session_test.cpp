// The editing commands as a person uses them on a virtual X screen: two
// loops drawn with the Pencil, each made a group of its own, both
// selected with Ctrl+A, Format > Align... with left edges chosen by the
// keys, OK, and Ctrl+G. The saved file holds one group of the two, which
// share a left edge; the screen goes to the build folder.
#include <gtest/gtest.h>

#include <QImage>

#include "model/objects/pic_shape.h"
#include "tests/e2e/editor_fixture.h"
#include "tests/e2e/saved_drawing.h"

namespace penmoor {
namespace {

using CommandsSessionTest = EditorFixture;

// Tab stops from the Align dialog's first button to the Horizontal box's
// first: the eight buttons of the Vertical box.
constexpr int kTabsToHorizontalBox = 8;

TEST_F(CommandsSessionTest, TwoGroupsAlignedByTheirLeftEdgesBecomeOneGroup) {
  const QRect page = StartOnDrawing();
  ASSERT_GT(page.width(), 6 * kLoopRadius);
  const QPoint upper = page.center() + QPoint(-kLoopRadius, -kLoopRadius);
  const QPoint lower = page.center() + QPoint(kLoopRadius, kLoopRadius + 20);

  ClickToolButton(kPencilButton);
  DrawLoop(upper);
  ASSERT_TRUE(x.WaitForScreen([&](const QImage& s) { return LoopShown(s, upper); })) << "the first loop";
  Keys("ctrl+a");
  Keys("ctrl+g");
  DrawLoop(lower);
  ASSERT_TRUE(x.WaitForScreen([&](const QImage& s) { return LoopShown(s, lower); })) << "the second loop";
  // The Arrow's rectangle around the second loop alone, then its group.
  ClickToolButton(kArrowButton);
  const QPoint corner(kLoopRadius + 15, kLoopRadius + 15);
  Drag(lower - corner, lower + corner);
  Keys("ctrl+g");

  Keys("ctrl+a");
  // The menu and then the dialog come up before the next keys go.
  Keys("alt+o");
  ASSERT_TRUE(x.Do({"sleep", "0.5"}));
  Keys("l");
  ASSERT_TRUE(x.Do({"sleep", "1"}));
  for (int i = 0; i < kTabsToHorizontalBox; ++i) Keys("Tab");
  Keys("Right");  // from "no change" to "left edges"
  Keys("Return");
  const QPoint alignedLower = lower - QPoint(2 * kLoopRadius, 0);
  ASSERT_TRUE(x.WaitForScreen([&](const QImage& s) { return LoopShown(s, alignedLower) && LoopShown(s, upper); }))
      << "the loops were not aligned";
  // Without a window manager the closed dialog leaves no window with the
  // keyboard focus: a click on the menu bar's empty end gives it back.
  ClickAt(kMenuBarEmptyEnd);
  Keys("ctrl+g");
  QImage shown;
  ASSERT_TRUE(x.WaitForScreen([](const QImage&) { return true; }, &shown));
  shown.save(QString::fromStdString(PENMOOR_SCREENSHOT_DIR "/commands_session.png"));
  Keys("ctrl+s");
  Quit();

  const SavedDrawing saved(drawingPath);
  CPicObj* root = saved.Root();
  ASSERT_NE(root, nullptr);
  ASSERT_NE(root->frontmost, nullptr);
  EXPECT_EQ(root->frontmost, root->backmost) << "one object on the page";
  auto* group = dynamic_cast<CPicShape*>(root->frontmost);
  ASSERT_NE(group, nullptr);
  ASSERT_NE(group->frontmost, nullptr);
  ASSERT_NE(group->frontmost->back, nullptr);
  EXPECT_EQ(group->frontmost->back, group->backmost) << "two children";
  Rect a, b;
  Rect::SetEmpty(a);
  Rect::SetEmpty(b);
  group->frontmost->GetBounds(a, true);
  group->backmost->GetBounds(b, true);
  EXPECT_NEAR(a.xmin, b.xmin, 1) << "a shared left edge";
  EXPECT_GT(std::abs(a.ymin - b.ymin), 100) << "one above the other";
}

}  // namespace
}  // namespace penmoor
