// Changing the page shown: the view holds the page it shows, lets the old
// one go, and stays on its page when the new one cannot be read.
#include <gtest/gtest.h>

#include <cstring>

#include "model/document/page_edit.h"
#include "model/text/pic_text.h"
#include "tests/editing/view/tablo_view_fixtures.h"

namespace penmoor {
namespace {

class TabloViewPageTest : public SavedDrawingTest {
 protected:
  void SetUp() override {
    SavedDrawingTest::SetUp();
    // A page whose stream is missing: it cannot load.
    broken->document = &drawing;
    std::strcpy(broken->streamName, "Page 9");
    drawing.InsertPageAfter(broken, drawing.firstPage);
    // A new page, held once by the document.
    fresh->Init(drawing);
    drawing.InsertPageAfter(fresh, broken);
  }

  CDocumentPage* broken = new CDocumentPage();  // the drawing's once linked
  CDocumentPage* fresh = new CDocumentPage();
};

TEST_F(TabloViewPageTest, APageThatWillNotLoadLeavesTheViewOnItsPage) {
  CDocumentPage* first = drawing.firstPage;
  ASSERT_EQ(view.ShownPage(), first);
  ASSERT_EQ(first->referenceCount, 1);
  const QImage before = view.Shown();

  view.GoToPage(*broken);
  EXPECT_EQ(view.ShownPage(), first);
  EXPECT_EQ(view.RootObject(), first->root);
  EXPECT_EQ(first->referenceCount, 1);
  EXPECT_EQ(broken->referenceCount, 0);
  EXPECT_EQ(broken->root, nullptr);
  ASSERT_EQ(application.shown.size(), 1u);
  EXPECT_EQ(application.shown[0].first, kMsgPageLoadFailed);
  EXPECT_NE(drawing.currentPage, broken);
  EXPECT_EQ(view.Shown(), before);
  EXPECT_EQ(application.waitLevel, 0);
}

TEST_F(TabloViewPageTest, GoingToAnotherPageHoldsItAndLetsTheOldOneGo) {
  CDocumentPage* first = drawing.firstPage;
  view.GoToPage(*fresh);
  EXPECT_EQ(view.ShownPage(), fresh);
  EXPECT_EQ(view.RootObject(), fresh->root);
  EXPECT_EQ(view.EditedGroup(), fresh->root);
  EXPECT_EQ(fresh->referenceCount, 2);
  EXPECT_EQ(first->referenceCount, 0) << "the view held the opened page alone";
  EXPECT_EQ(drawing.currentPage, fresh);
  // The new page is empty: no red square.
  EXPECT_EQ(Hex(view.ShownAt(view.ClientOf({1440, 1440}))), Hex(kWhitePixel));

  // The page shown already: nothing happens.
  view.GoToPage(*fresh);
  EXPECT_EQ(fresh->referenceCount, 2);

  // Back on the first page, read again from the file.
  view.GoToPage(*first);
  EXPECT_EQ(first->referenceCount, 1);
  EXPECT_EQ(Hex(view.ShownAt(view.ClientOf({1440, 1440}))), Hex(0xFF0000));
  EXPECT_TRUE(application.shown.empty());
}

}  // namespace
}  // namespace penmoor

namespace penmoor {
namespace {

int TextsOn(const CDocumentPage& page) {
  int texts = 0;
  for (const CPicObj* child = page.root->frontmost; child != nullptr; child = child->back) {
    texts += dynamic_cast<const CPicText*>(child) != nullptr ? 1 : 0;
  }
  return texts;
}

// Going to another page ends the text edit on the old page, where a text
// left blank is deleted as a click away would.
TEST_F(TabloViewPageTest, GoingToAnotherPageEndsTheTextEditAndDropsABlankText) {
  CDocumentPage* first = drawing.firstPage;
  auto* text = new CPicText();
  RunPageChange(*first, kChangeEdit, [&] { first->root->InsertChild(text, InsertWhere::kFrontmost); });
  view.BeginTextEdit(text);
  ASSERT_EQ(view.EditedText(), text);

  view.GoToPage(*fresh);
  EXPECT_EQ(view.EditedText(), nullptr);
  view.GoToPage(*first);
  EXPECT_EQ(TextsOn(*first), 0);
}

}  // namespace
}  // namespace penmoor
