// The selecting and typing tools as a person uses them, on a virtual X
// screen with real pointer and key events: draw a loop with the Pencil,
// drag it aside with the Arrow, type a line with the Text tool, open the
// view's context menu, save, quit and reopen. An independent reader
// (python3-olefile) finds the typed text in the saved page stream, and
// the screens go to the build folder for a person to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>

#include "tests/e2e/editor_fixture.h"

namespace penmoor {
namespace {

constexpr char kTypedLine[] = "Penmoor types";
constexpr QPoint kLoopMove(-150, 0);

// The streams of the compound file that hold the bytes, by olefile.
QString StreamsHolding(const std::string& file, const char* bytes) {
  QProcess reader;
  reader.start("python3", {"-c",
                           "import sys, olefile\n"
                           "f = olefile.OleFileIO(sys.argv[1])\n"
                           "for entry in f.listdir(streams=True, storages=False):\n"
                           "    if sys.argv[2].encode() in f.openstream(entry).read():\n"
                           "        print('/'.join(entry))\n",
                           QString::fromStdString(file), bytes});
  reader.waitForFinished(30000);
  return QString::fromUtf8(reader.readAllStandardOutput()).trimmed() +
         QString::fromUtf8(reader.readAllStandardError()).trimmed();
}

// Dark pixels in the rectangle: typed text shows there.
int DarkPixels(const QImage& screen, const QRect& area) {
  int dark = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) dark += IsDark(screen.pixel(x, y)) ? 1 : 0;
  }
  return dark;
}

// Pixels of the area that differ between two screens: a pop-up menu
// drawn over the area changes many.
int ChangedPixels(const QImage& before, const QImage& after, const QRect& area) {
  int changed = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) changed += before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
  }
  return changed;
}

using ToolsSessionTest = EditorFixture;

TEST_F(ToolsSessionTest, ALoopDraggedAsideAndATypedLineSurviveSavingAndReopening) {
  const QRect page = StartOnDrawing();
  ASSERT_GT(page.width(), 4 * kLoopRadius);
  const QPoint centre = page.center() + QPoint(kLoopRadius, 0);
  const QPoint moved = centre + kLoopMove;

  ClickToolButton(kPencilButton);
  DrawLoop(centre);
  ASSERT_TRUE(x.WaitForScreen([&](const QImage& s) { return LoopShown(s, centre); })) << "the loop was not drawn";

  // A selection rectangle around the loop, then a drag of its line.
  ClickToolButton(kArrowButton);
  const QPoint corner(kLoopRadius + 20, kLoopRadius + 20);
  Drag(centre - corner, centre + corner);
  Drag(centre + QPoint(kLoopRadius, 0), centre + QPoint(kLoopRadius, 0) + kLoopMove);
  ASSERT_TRUE(x.WaitForScreen([&](const QImage& s) {
    return LoopShown(s, moved) && !LineNear(s, centre + QPoint(kLoopRadius, 0));
  })) << "the loop did not move";

  // A click on empty paper places a text; the keys type into it.
  const QRect textArea(page.left() + 20, page.bottom() - 90, 200, 40);
  ClickToolButton(kTextButton);
  ClickAt(textArea.topLeft() + QPoint(5, 30));
  Type(kTypedLine);
  // The Arrow ends the edit, so no blinking caret keeps the screen
  // changing.
  ClickToolButton(kArrowButton);
  ASSERT_TRUE(x.WaitForScreen([&](const QImage& s) { return DarkPixels(s, textArea) > 40; }))
      << "the typed line does not show";

  // A right click on the paper opens the view's menu; Esc closes it.
  const QPoint menuAt = page.topLeft() + QPoint(30, 30);
  // Within the menu, clear of the pointer at its corner.
  const QRect menuArea(menuAt + QPoint(30, 30), QSize(60, 60));
  QImage before;
  ASSERT_TRUE(x.WaitForScreen([](const QImage&) { return true; }, &before));
  ClickAt(menuAt, "3");
  QImage menu;
  ASSERT_TRUE(x.WaitForScreen([&](const QImage& s) { return ChangedPixels(before, s, menuArea) > 100; }, &menu))
      << "no context menu";
  menu.save(QString::fromStdString(PENMOOR_SCREENSHOT_DIR "/context_menu.png"));
  Keys("Escape");
  ASSERT_TRUE(x.WaitForScreen([&](const QImage& s) { return ChangedPixels(before, s, menuArea) < 10; }))
      << "the context menu stayed open";

  Keys("ctrl+s");
  Quit();
  EXPECT_FALSE(StreamsHolding(drawingPath, kTypedLine).isEmpty()) << "no stream of the file holds the text";

  x.StartEditor(PENMOOR_EDITOR, {QString::fromStdString(drawingPath)});
  QImage reopened;
  ASSERT_TRUE(x.WaitForScreen([&](const QImage& s) { return LoopShown(s, moved) && DarkPixels(s, textArea) > 40; },
                              &reopened))
      << "the reopened drawing lacks the moved loop or the text";
  reopened.save(QString::fromStdString(PENMOOR_SCREENSHOT_DIR "/tools_session.png"));
  Quit();
}

}  // namespace
}  // namespace penmoor
