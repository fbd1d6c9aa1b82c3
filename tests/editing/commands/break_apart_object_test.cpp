// Break Apart of an embedded drawing: its picture's pieces take its
// place, selected, where the object showed them; the picture's units are
// exact hundredths of a millimetre of the reference device, so a screen
// whose millimetres per pixel are no whole hundredth places them right.
#include "editing/commands/break_apart_object.h"

#include <gtest/gtest.h>

#include "editing/commands/editing_command_ids.h"
#include "editing/view/embedded_object_place.h"
#include "editing/view/embedded_object_transfer.h"
#include "model/document/pic_ole.h"
#include "render/interchange/drawing_object_server.h"
#include "tests/editing/commands/editor_fixture.h"
#include "tests/render/interchange/embedded_fixtures.h"

namespace penmoor {
namespace {

// 508 mm over 1920 pixels: 26.46 hundredths a pixel.
constexpr ReferenceDevice kWideScreen{1920, 1080, 508, 286, 96, 96};

class BreakApartObjectTest : public EditorCommandsTest {
 protected:
  CPicOle* InsertSquares() {
    EmbeddingTest::WriteSquaresDrawingFile(path_);
    EXPECT_TRUE(InsertObjectFromFile(View(), TheDrawingServer(), path_, nullptr));
    return LoneSelectedObject(View());
  }
  bool HasObject() {
    for (CPicObj* child = Group().backmost; child != nullptr; child = child->front)
      if (dynamic_cast<CPicOle*>(child) != nullptr) return true;
    return false;
  }

  TestFolder folder_{"penmoor-break-object-"};
  std::string path_ = folder_.File("squares.pmr");
};

TEST_F(BreakApartObjectTest, TheCommandTakesAnEmbeddedObject) {
  ASSERT_NE(InsertSquares(), nullptr);
  ASSERT_TRUE(Choose("O&bject", kCmdBreakApart));
  EXPECT_FALSE(HasObject());
  EXPECT_TRUE(View().HasSelectedObjects());
}

TEST_F(BreakApartObjectTest, PiecesComeWhereTheObjectShowedThem) {
  CPicOle* object = InsertSquares();
  ASSERT_NE(object, nullptr);
  Rect placed;
  Rect::SetEmpty(placed);
  object->GetBounds(placed, true);
  Change([&] { ASSERT_TRUE(BreakApartEmbedded(Group(), *object, kWideScreen)); });

  Rect pieces;
  Rect::SetEmpty(pieces);
  int selected = 0;
  EXPECT_FALSE(HasObject());
  for (CPicObj* child = Group().backmost; child != nullptr; child = child->front) {
    if ((child->flags & kObjSelected) == 0) continue;
    ++selected;
    child->GetBounds(pieces, true);
  }
  EXPECT_GT(selected, 0);
  // The red inch square at (720, 720) of the embedded drawing.
  EXPECT_NEAR(pieces.xmin, placed.xmin + 720, 15);
  EXPECT_NEAR(pieces.ymin, placed.ymin + 720, 15);
  EXPECT_NEAR(pieces.xmax, placed.xmin + 2160, 15);
  EXPECT_NEAR(pieces.ymax, placed.ymin + 2160, 15);
}

}  // namespace
}  // namespace penmoor
