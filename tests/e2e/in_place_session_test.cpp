// An embedded drawing as a person uses it: a drawing file inserted
// through Edit > Insert Object, shown in the drawing, then edited in
// place through the object's verb. The screen while it is edited in
// place goes to in_place.png; Esc ends the edit and the object stays.
#include <gtest/gtest.h>

#include <QImage>

#include "model/document/tablo_doc.h"
#include "tests/e2e/editor_fixture.h"
#include "tests/render/interchange/square_drawings.h"
#include "tests/support/page_fakes.h"

namespace penmoor {
namespace {

bool SquareShown(const QImage& screen) { return CountSampled(screen, IsRed) > 300; }

// The drawing toolbar's buttons along the left edge, under the menus.
bool ToolButtonsShown(const QImage& screen) {
  int dark = 0;
  for (int y = 80; y < 220; ++y)
    for (int x = 4; x < 64; ++x) dark += IsDark(screen.pixel(x, y));
  return dark > 150;
}

using InPlaceSession = EditorFixture;

TEST_F(InPlaceSession, ADrawingInsertedFromFileIsEditedInPlace) {
  const std::string inserted = folder.File("squares.pmr");
  {
    FakeApplication application;
    CTabloDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetBounds(Rect{0, 2880, 0, 2880});
    doc.firstPage->root->InsertChild(SquaresShape({{720, 720, 1440, kStyleRed}}), InsertWhere::kFrontmost);
    ASSERT_TRUE(doc.DoSave(inserted));
  }
  ASSERT_FALSE(StartOnDrawing().isEmpty());
  Keys("alt+e");
  Keys("i");
  ASSERT_TRUE(x.Do({"sleep", "1.5", "type", "--delay", "20", QString::fromStdString(inserted)}));
  Keys("Return");
  ASSERT_TRUE(x.WaitForScreen(SquareShown)) << x.EditorOutput();

  ASSERT_TRUE(ToolButtonsShown(x.Screen()));

  // The Object item runs the drawing's primary verb: in place. The
  // window takes the keys again once clicked after the dialog.
  ClickAt(kMenuBarEmptyEnd);
  Keys("alt+e");
  ASSERT_TRUE(x.Do({"sleep", "0.5"}));
  Keys("o");
  QImage editing;
  ASSERT_TRUE(x.WaitForScreen([](const QImage& s) { return SquareShown(s) && !ToolButtonsShown(s); }, &editing))
      << "the main bars stand back while the object is edited in place\n" << x.EditorOutput();
  editing.save(QString::fromStdString(PENMOOR_SCREENSHOT_DIR "/in_place.png"));
  Keys("Escape");
  EXPECT_TRUE(x.WaitForScreen([](const QImage& s) { return SquareShown(s) && ToolButtonsShown(s); }))
      << "the bars come back and the object stays";
  x.StopEditor();
}

}  // namespace
}  // namespace penmoor
