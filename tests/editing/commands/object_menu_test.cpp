// The Edit menu's object items in the running editor: Insert Object is
// there for any drawing, Links stays disabled (no server offers links),
// and the Object item runs a lone embedded drawing's primary verb, which
// opens it in place.
#include <gtest/gtest.h>

#include "editing/view/embedded_object_place.h"
#include "platform/ui/command_ids.h"
#include "render/interchange/drawing_object_server.h"
#include "shell/frames/in_place_frame.h"
#include "tests/editing/commands/editor_fixture.h"
#include "tests/render/interchange/embedded_fixtures.h"

namespace penmoor {
namespace {

using ObjectMenuTest = EditorCommandsTest;

TEST_F(ObjectMenuTest, ObjectItemOpensTheDrawingInPlaceAndLinksStayDisabled) {
  EXPECT_TRUE(ItemIn("&Edit", kCmdOleInsertNew).enabled);
  EXPECT_FALSE(ItemIn("&Edit", kCmdOleEditLinks).enabled);
  EXPECT_FALSE(ItemIn("&Edit", kCmdOleVerbFirst).enabled);

  TestFolder folder("penmoor-object-menu-");
  const std::string path = folder.File("squares.pmr");
  EmbeddingTest::WriteSquaresDrawingFile(path);
  ASSERT_TRUE(InsertObjectFromFile(View(), TheDrawingServer(), path, nullptr));
  EXPECT_FALSE(ItemIn("&Edit", kCmdOleEditLinks).enabled);
  ASSERT_TRUE(Choose("&Edit", kCmdOleVerbFirst));
  CInPlaceFrame* frame = CInPlaceFrame::Current();
  ASSERT_NE(frame, nullptr);
  frame->Close();
  DeliverDeferredDeletes();
}

}  // namespace
}  // namespace penmoor
