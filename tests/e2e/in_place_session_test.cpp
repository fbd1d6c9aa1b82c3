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

bool SquareShown(const QImage& screen) { return Count(screen, IsRed) > 300; }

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

  Keys("alt+e");
  Keys("o");
  QImage editing;
  ASSERT_TRUE(x.WaitForScreen([](const QImage& s) { return SquareShown(s); }, &editing)) << x.EditorOutput();
  ASSERT_TRUE(x.Do({"sleep", "1"}));
  editing = x.Screen();
  editing.save(QString::fromStdString(PENMOOR_SCREENSHOT_DIR "/in_place.png"));
  Keys("Escape");
  EXPECT_TRUE(x.WaitForScreen(SquareShown)) << "the object stays after the edit";
  x.StopEditor();
}

}  // namespace
}  // namespace penmoor
