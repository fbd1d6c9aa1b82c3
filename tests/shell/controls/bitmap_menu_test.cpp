// The style buttons' palette: its layout and hit test, and picking with
// clicks, a drag from the button and the keyboard.
#include "shell/controls/bitmap_menu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <algorithm>

#include "platform/ui/string_table.h"
#include "shell/controls/toolbar_drawing.h"
#include "tests/shell/controls/palette_fixture.h"

namespace penmoor {
namespace {

// Cells at y 2..28, 28..54, a separator 54..64 and a cell 64..90; the
// palette is 47 x 92, wide enough for the check mark and the image box.
class BitmapMenuTest : public PaletteFixture {
 protected:
  void SetUp() override {
    ShowEditor(palette_);
    // The last argument is the value that GetSelectedValue answers with. The separator takes up
    // index 2, so the cell with value 30 has index 3.
    palette_.AddItem(false, 0, 0, 10);
    palette_.AddItem(false, 1, 0, 20);
    palette_.AddItem(true, 0, 0, 0);
    palette_.AddItem(false, 2, 0, 30);
  }
  static constexpr QPoint kSecondCell{10, 40};
  static constexpr QPoint kSeparator{10, 60};
  // Inside the palette's 92 pixels of height but past the last cell, which ends at 90.
  static constexpr QPoint kBelowTheCells{10, 91};

  CBitmapMenu palette_;
};

TEST_F(BitmapMenuTest, CellsStackFromTheTopMargin) {
  EXPECT_EQ(palette_.GetPopupSize(), QSize(47, 92));
  struct Case {
    QPoint point;
    int hit;
    int index;
  };
  // The points sit on the edges. A cell owns its bottom line, so y 28 is still cell 0 and y 90
  // still cell 3, and the margin above the first cell counts as cell 0. The palette's own width
  // and height, 47 and 92, are already outside.
  const Case cases[] = {
      {{10, 0}, kHitCell, 0},      {{10, 28}, kHitCell, 0},  {{10, 29}, kHitCell, 1},
      {kSeparator, kHitSeparator, -1}, {{10, 90}, kHitCell, 3}, {kBelowTheCells, 0, 0},
      {{10, 92}, 0, 0},            {{10, 93}, 0, 0},         {{-1, 10}, 0, 0},
      {{47, 10}, 0, 0},            {{10, -1}, 0, 0},
  };
  for (const Case& c : cases) {
    int index = 0, row = 0;
    const int hit = palette_.HitTest(c.point, index, row);
    EXPECT_EQ(hit, c.hit) << c.point.x() << "," << c.point.y();
    // A miss promises nothing about the index, so the zeros in those cases are not compared.
    if (hit != 0) {
      EXPECT_EQ(index, c.index) << c.point.x() << "," << c.point.y();
    }
  }
}

TEST_F(BitmapMenuTest, ATextCellWidensAndHeightensTheColumn) {
  static constexpr StringEntry kText[] = {{9001, "Round joins"}};
  RegisterStrings(kText);
  palette_.AddItem(false, 0, 9001, 40);
  QFont bold = QApplication::font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  // One text item raises the height of all four cells, not just its own. With a bold font 15
  // pixels high a cell is 31, and the palette 2 + 4 * 31 + 10 + 2 = 138; a font up to 10 high
  // leaves the cells at 26.
  const int cellHeight = std::max(26, metrics.height() + 16);
  EXPECT_EQ(palette_.GetPopupSize(),
            QSize(2 * 24 + metrics.horizontalAdvance("Round joins") + kCheckMarkWidth, 2 + 4 * cellHeight + 10 + 2));
}

TEST_F(BitmapMenuTest, DraggingFromTheButtonIntoACellPicksIt) {
  QTest::mousePress(main_.windowHandle(), Qt::LeftButton, {}, kButtonCentre);
  ASSERT_TRUE(palette_.IsOpen());
  // While the press is still held over the button the palette is open without hooks; they are
  // installed once the drag enters the palette.
  EXPECT_FALSE(palette_.HooksInstalled());
  DragTo(InPalette(kSecondCell));
  EXPECT_TRUE(palette_.HooksInstalled());
  DropAt(InPalette(kSecondCell));
  EXPECT_FALSE(palette_.IsOpen());
  EXPECT_EQ(palette_.GetSelectedValue(), 20);
  EXPECT_EQ(button_->closes, (std::vector<PopupClose>{{true, true}}));
  // The editor's pointer is its own again.
  Click(Global(QPoint(200, 200)));
  EXPECT_EQ(view_.presses, 1);
}

TEST_F(BitmapMenuTest, ClicksPickCellsKeepOpenOnSeparatorsAndCloseSilentlyBelowTheCells) {
  Open();
  Click(InPalette(kSeparator));
  EXPECT_TRUE(palette_.IsOpen());
  Click(InPalette(kSecondCell));
  EXPECT_FALSE(palette_.IsOpen());
  EXPECT_EQ(palette_.Selected(), 1);
  EXPECT_EQ(button_->closes, (std::vector<PopupClose>{{true, true}}));

  Open();
  Click(InPalette(kBelowTheCells));
  EXPECT_FALSE(palette_.IsOpen());
  // The one close recorded is from the pick above, and the choice made there also stays.
  EXPECT_EQ(button_->closes.size(), 1u) << "closing below the cells tells nobody";
  EXPECT_EQ(palette_.Selected(), 1);
}

TEST_F(BitmapMenuTest, TheHighlightFollowsThePointerAndEnterTakesTheChosenCell) {
  // Finding 30 makes index 3 the chosen cell, and the failed search for 99 leaves it chosen, as
  // the highlight shows on opening.
  ASSERT_TRUE(palette_.FindValue(30));
  EXPECT_FALSE(palette_.FindValue(99));
  Open();
  EXPECT_EQ(palette_.Hover(), 3);
  QTest::mouseMove(palette_.Window()->windowHandle(), kSecondCell);
  EXPECT_EQ(palette_.Hover(), 1);
  QTest::mouseMove(palette_.Window()->windowHandle(), kSeparator);
  EXPECT_EQ(palette_.Hover(), -1);
  // Nothing is highlighted over the separator, so Enter falls back to the chosen cell, 30, and not
  // to the cell the pointer passed on the way.
  Key(Qt::Key_Return);
  EXPECT_FALSE(palette_.IsOpen());
  EXPECT_EQ(palette_.GetSelectedValue(), 30);
  EXPECT_EQ(button_->closes, (std::vector<PopupClose>{{true, true}}));
}

}  // namespace
}  // namespace penmoor
