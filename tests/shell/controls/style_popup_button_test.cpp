// The style button: the palette made from a panel's cells, the value and
// image of the chosen cell, and the face with its marker.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>
#include <vector>

#include "shell/controls/panel_buttons.h"
#include "tests/shell/controls/control_fakes.h"

namespace penmoor {
namespace {

using controltest::Click;
using controltest::RecordingTool;

// Exercises the style button against a fake palette that stores its cells and selection in memory.
// Make hands the panel's description and the fake to CreateStyleButton, which fills the palette;
// the tests then read the result through the pointer the fixture keeps. A choice goes from the
// palette's selection to the button's shown image, and from there to the recording tool as a
// control id. Distinct greys in the image strip let the last test recognise the drawn image by one
// pixel.
struct Cell {
  bool separator;
  int32_t image, textId, value;
};

// Cells in a strip of 16 x 15 images, image i a solid grey of 10 * i.
class FakeBitmapPalette : public controltest::FakePopupPalette, public BitmapPalette {
 public:
  // The strip is 128 x 15 pixels, eight images side by side. Image 5 starts at x = 80 and has the
  // grey 50, which the face test looks for.
  explicit FakeBitmapPalette(bool withWindow = true) : withWindow_(withWindow), strip_(16 * 8, 15, QImage::Format_RGB32) {
    QPainter p(&strip_);
    for (int i = 0; i < 8; ++i) p.fillRect(16 * i, 0, 16, 15, QColor(10 * i, 10 * i, 10 * i));
  }
  // With withWindow false the palette reports no window whatever the base class says, so the
  // button's path without a palette can be tested.
  bool HasWindow() const override { return withWindow_ && FakePopupPalette::HasWindow(); }
  bool LoadMenuBitmap(int32_t id) override {
    bitmap = id;
    return true;
  }
  void SetCellSizes(QSize b, QSize i) override {
    box = b;
    image = i;
  }
  bool AddItem(bool separator, int32_t imageIndex, int32_t textId, int32_t value) override {
    cells.push_back({separator, imageIndex, textId, value});
    return true;
  }
  // Reads the cell at selected, which starts at 0, so at least one cell must have been added
  // before this or GetSelectedImage is called.
  int32_t GetSelectedValue() const override { return cells[selected].value; }
  int32_t GetSelectedImage() const override { return cells[selected].image; }
  // Separators are passed over because they carry a value too: the one in ModeDesc has 0, which a
  // search for 0 would otherwise find. On a miss the earlier selection stays.
  bool FindValue(int32_t value) override {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (!cells[i].separator && cells[i].value == value) {
        selected = i;
        return true;
      }
    }
    return false;
  }
  const QImage& ImageStrip() const override { return strip_; }
  QSize BoxSize() const override { return box; }
  QSize ImageSize() const override { return image; }

  int32_t bitmap = 0;
  QSize box, image;
  std::vector<Cell> cells;
  std::size_t selected = 0;

 private:
  bool withWindow_;
  QImage strip_;
};

// Each cell gives image, text id, value and, last, the separator flag. Images and values differ,
// so a mix-up shows: 10 has image 6, 20 has image 5 and 30 has image 3.
PanelControlDesc ModeDesc(int32_t value) {
  PanelControlDesc desc{PanelControlKind::kStylePopup, 32977};
  desc.paletteBitmap = {346, 347};
  desc.cells = {{6, 1, 10}, {0, 0, 0, true}, {5, 2, 20}, {3, 3, 30}};
  desc.value = value;
  return desc;
}

class StylePopupButtonTest : public testing::Test {
 protected:
  // Ownership of the fake passes to the factory, so the raw pointer is taken before the move. A
  // second call replaces the button and redirects palette, and references to the earlier button
  // are then dangling.
  CStylePopupButton& Make(int32_t value, int32_t bitmapStyle = kSmallColor, bool withWindow = true) {
    auto fake = std::make_unique<FakeBitmapPalette>(withWindow);
    palette = fake.get();
    BarMetrics metrics;
    metrics.button = {24, 22};
    metrics.bitmapStyle = bitmapStyle;
    button.reset(CreateStyleButton(ModeDesc(value), tool, metrics, nullptr, std::move(fake)));
    return *button;
  }

  RecordingTool tool;
  FakeBitmapPalette* palette = nullptr;
  std::unique_ptr<CStylePopupButton> button;
};

TEST_F(StylePopupButtonTest, ThePanelsCellsFillThePaletteAndItsValueShows) {
  CStylePopupButton& b = Make(20);
  EXPECT_EQ(palette->owner, &b);
  EXPECT_EQ(palette->bitmap, 347) << "the small buttons' bitmap";
  EXPECT_EQ(palette->box, QSize(24, 22));
  EXPECT_EQ(palette->image, QSize(16, 15));
  EXPECT_EQ(b.size(), QSize(24, 22));
  ASSERT_EQ(palette->cells.size(), 4u);
  EXPECT_TRUE(palette->cells[1].separator);
  EXPECT_EQ(b.Value(), 20);
  EXPECT_EQ(b.ShownImage(), 5);
  EXPECT_TRUE(tool.heard.empty()) << "a value set tells no tool";

  b.SetValue(30);
  EXPECT_EQ(b.ShownImage(), 3);
  // No cell has the value 99, so the call returns false, the image stays 3 and, as the list
  // checked below shows, the tool hears nothing even with true passed.
  EXPECT_FALSE(b.SelectValue(99, true));
  EXPECT_EQ(b.ShownImage(), 3);
  EXPECT_TRUE(b.SelectValue(10, true));
  EXPECT_EQ(tool.heard, std::vector<uint32_t>{32977});

  // This destroys the button behind b; from here palette is the new fake, which gets the large
  // bitmap and 24 x 23 images.
  EXPECT_EQ(Make(20, kLargeMono).GetSelectedValue(), 20);
  EXPECT_EQ(palette->bitmap, 346);
  EXPECT_EQ(palette->image, QSize(24, 23));
}

TEST_F(StylePopupButtonTest, WithoutAPaletteWindowNoValueIsSelected) {
  CStylePopupButton& b = Make(20, kSmallColor, false);
  EXPECT_FALSE(b.SelectValue(30, true));
  // The value 20 given at creation is not selected either, so the image shown is 0.
  EXPECT_EQ(b.ShownImage(), 0);
}

TEST_F(StylePopupButtonTest, APressOpensThePaletteAndAChoiceTellsTheTool) {
  CStylePopupButton& b = Make(10);
  Click(b);
  EXPECT_TRUE(palette->shown);
  // Moves the palette's own selection as a user would, while the button goes on showing image 6
  // until the palette closes with a choice.
  palette->FindValue(30);
  b.OnPopupClosed(false, true);
  EXPECT_EQ(b.ShownImage(), 6) << "a cancelled palette changes nothing";
  EXPECT_TRUE(tool.heard.empty());
  b.OnPopupClosed(true, true);
  EXPECT_EQ(b.ShownImage(), 3);
  EXPECT_EQ(tool.heard, std::vector<uint32_t>{32977});
}

TEST_F(StylePopupButtonTest, TheFaceShowsTheChosenImageAndTheMarker) {
  CStylePopupButton& b = Make(20);
  // Larger than the 24 x 22 face, which leaves (30 - 24) / 2 = 3 pixels of background on each
  // side; the sample points below add that 3.
  b.resize(30, 28);
  const QImage face = b.grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The image sits centred in the 24 x 22 face: (24 - 16 - 1) / 2, (22 - 15) / 2.
  EXPECT_EQ(face.pixelColor(3 + 8, 3 + 7), QColor(50, 50, 50));
  EXPECT_EQ(face.pixelColor(27, 20), QColor(128, 128, 0)) << "background beside the face";
  // The marker's rows end three pixels from the right, six above the bottom.
  EXPECT_EQ(face.pixelColor(22, 22), QColor(0, 0, 0));
  // The marker's top row, 28 - 6 = 22, runs from x = 22 to 26. Two rows down it has narrowed to
  // start at 24, so 23 is background there.
  EXPECT_EQ(face.pixelColor(26, 22), QColor(0, 0, 0));
  EXPECT_EQ(face.pixelColor(27, 22), QColor(128, 128, 0));
  EXPECT_EQ(face.pixelColor(24, 24), QColor(0, 0, 0));
  EXPECT_EQ(face.pixelColor(23, 24), QColor(128, 128, 0));
}

}  // namespace
}  // namespace penmoor
