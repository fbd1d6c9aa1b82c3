// The Colors dialog and its grid: the working copy and when it becomes
// the program's list, New and Change and what OK applies, the full last
// row, deleting the last colour, hits and scrolling, the mixer's fields.
#include "shell/controls/colors_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "editing/view/view_tools.h"
#include "platform/framework/memory_stream.h"
#include "platform/ui/color_mixer.h"
#include "shell/colours/color_file.h"
#include "shell/colours/color_list.h"
#include "shell/controls/color_grid.h"
#include "shell/controls/panel_strings.h"
#include "tests/platform/ui/scripted_prompts.h"

namespace penmoor {
namespace {

// The low byte is red, so entry i has green i * 5 % 256 and red 255 minus that; entry 3 has level
// 15 and colour 0xFF000FF0. Levels repeat after 256 entries, so lists up to that length hold no
// duplicates and a colour names a single entry. The scales are worked out from the 24 colour bits,
// without the opaque top byte.
std::unique_ptr<CColorList> ListOf(std::size_t count) {
  auto list = std::make_unique<CColorList>();
  for (std::size_t i = 0; i < count; ++i) {
    const auto level = static_cast<uint32_t>(i * 5 % 256);
    list->AddColor(0xFF000000u | level << 8 | (255 - level), RgbToHls(level << 8 | (255 - level)));
  }
  return list;
}

// Turns the list into the bytes of its file form, so two states of a list can be compared in full
// without going through its entries.
std::vector<uint8_t> Written(CColorList& list) {
  MemoryStream stream;
  WriteColorList(list, stream);
  return stream.Bytes();
}

// Selecting the old text first makes the typed text replace it. The keys arrive one by one, so the
// mixer also sees the partial values: typing "10" passes through "1".
void Type(ColorMixer& mixer, MixerField field, const char* text) {
  QLineEdit& edit = mixer.Field(field);
  edit.setFocus();
  edit.selectAll();
  QTest::keyClicks(&edit, text);
}

// The program's list, put back after each test.
class ColorsDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    // The global is a plain pointer, so the unique_ptr has to give the list up here; FreeColorList
    // in TearDown is the counterpart.
    g_colorList = ListOf(20).release();
    InstallColorsDialog([] { return true; });
  }
  void TearDown() override {
    SetColorsDialogRunner({});
    FreeColorList();
  }
  // Runs the dialog modally with the actions done on it once it shows.
  std::optional<uint32_t> Run(uint32_t colour, std::function<void(CChooseColorDialog&)> actions) {
    // The timer must be queued before RunColorsDialog, which does not return until the dialog
    // closes. A zero timer fires once the dialog's own event loop runs, and by then the dialog is
    // the active modal widget.
    QTimer::singleShot(0, [actions] {
      auto* dialog = dynamic_cast<CChooseColorDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      actions(*dialog);
      // Actions that neither accept nor reject would leave the modal loop running and Run would
      // not return, so a dialog still showing is cancelled.
      if (dialog->isVisible()) dialog->reject();
    });
    return RunColorsDialog(colour);
  }
  ScriptedPrompts prompts;
};

TEST_F(ColorsDialogTest, CancelLeavesTheListByteForByte) {
  ASSERT_EQ(ActiveView(), nullptr) << "no drawing is open: the dialog touches no view";
  const std::vector<uint8_t> before = Written(*g_colorList);
  CColorList* const list = g_colorList;
  const std::optional<uint32_t> chosen = Run(g_colorList->GetDef(3)->Colour(), [](CChooseColorDialog& dialog) {
    // New, Delete and Change are each used once before the cancel, so a button that worked on the
    // program's list instead of the copy would show up in the bytes.
    Type(dialog.Mixer(), MixerField::kRed, "7");
    QTest::mouseClick(&dialog.NewButton(), Qt::LeftButton);
    QTest::mouseClick(&dialog.DeleteButton(), Qt::LeftButton);
    Type(dialog.Mixer(), MixerField::kBlue, "9");
    QTest::mouseClick(&dialog.ChangeButton(), Qt::LeftButton);
    dialog.reject();
  });
  EXPECT_FALSE(chosen);
  // The same object must still be installed, not merely an equal one; the next check covers its
  // contents.
  EXPECT_EQ(g_colorList, list);
  EXPECT_EQ(Written(*g_colorList), before);
}

TEST_F(ColorsDialogTest, OkAddsAMixedColourOnceAndChangesTheNewEntryAfterNew) {
  // Both cases end with 21 entries for different reasons. Without New, OK appends the mixed colour
  // to the 20. With New, the 21st entry exists already, and OK writes the later mixing into it
  // instead of adding a 22nd.
  const struct {
    bool pressNew;
    std::size_t count;
  } cases[] = {{false, 21}, {true, 21}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pressNew ? "New, then more mixing" : "mixed only");
    // An accepted dialog changes the program's list, so each case starts again from a fresh 20.
    FreeColorList();
    g_colorList = ListOf(20).release();
    const std::optional<uint32_t> chosen = Run(g_colorList->GetDef(0)->Colour(), [&](CChooseColorDialog& dialog) {
      Type(dialog.Mixer(), MixerField::kRed, "10");
      Type(dialog.Mixer(), MixerField::kGreen, "20");
      Type(dialog.Mixer(), MixerField::kBlue, "30");
      if (c.pressNew) {
        QTest::mouseClick(&dialog.NewButton(), Qt::LeftButton);
        Type(dialog.Mixer(), MixerField::kBlue, "99");
      }
      // Return in a mixer field accepts the dialog, which stands in for a click on OK.
      QTest::keyClick(&dialog.Mixer().Field(MixerField::kBlue), Qt::Key_Return);
    });
    // Red is the low byte: 10, 20, 30 are 0x0A, 0x14, 0x1E and give 0x1E140A. With New, blue ends
    // at 99, which is 0x63.
    const uint32_t expected = c.pressNew ? 0x63140Au : 0x1E140Au;
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, 0xFF000000u | expected);
    ASSERT_EQ(g_colorList->Count(), c.count);
    // Index 20 is the entry after the original 20. GetListColor answers without the opaque top
    // byte that the dialog's result carries.
    EXPECT_EQ(GetListColor(20), expected);
  }
  // Untouched, OK adds nothing.
  EXPECT_TRUE(Run(GetListColor(4) | 0xFF000000u, [](CChooseColorDialog& dialog) { dialog.accept(); }));
  // These are the 21 entries left by the loop's last case. The colour was passed with its top byte
  // restored because the grid matches on 32 bits.
  EXPECT_EQ(g_colorList->Count(), 21u);
}

TEST_F(ColorsDialogTest, TheLastColourCannotBeDeleted) {
  RegisterPanelStrings();
  auto one = ListOf(1);
  // The dialog is built directly on a list of one, so the program's list plays no part and the
  // selection can only be that entry.
  CChooseColorDialog dialog(0x00FF, *one, true);
  QTest::mouseClick(&dialog.DeleteButton(), Qt::LeftButton);
  EXPECT_EQ(prompts.messages, std::vector<std::string>{"You cannot delete the last color."});
  // TakeList hands over the dialog's own list, which shows that the refused delete left the entry
  // in place.
  auto kept = dialog.TakeList();
  EXPECT_EQ(kept->Count(), 1u);
}

class ColorGridTest : public testing::Test {
 protected:
  // The list is made first because the grid is built on it. The height is four rows of 22 plus the
  // 5-pixel border above and below, 98 in all, so exactly four rows show.
  void Fill(std::size_t count) {
    list = ListOf(count);
    grid = std::make_unique<CColorGrid>(*list, true, nullptr);
    grid->FitInto(QRect(0, 0, 360, 4 * 22 + 10));
    grid->show();
  }
  // Declared before the grid so that it is destroyed after it; the grid is constructed on this
  // list.
  std::unique_ptr<CColorList> list;
  std::unique_ptr<CColorGrid> grid;
  ScriptedPrompts prompts;
};

TEST_F(ColorGridTest, OpeningOnAColourNotInTheListSelectsTheLast) {
  Fill(20);
  grid->SelectColor(list->GetDef(5)->Colour());
  EXPECT_EQ(grid->SelectedIndex(), 5u);
  // Entry 5 is selected at this point, so ending on 19 shows a real move to the last entry and not
  // a selection left alone.
  grid->SelectColor(0xFF123456);
  EXPECT_EQ(grid->SelectedIndex(), 19u);
  grid->SelectColor(list->GetDef(5)->Colour() & 0xFFFFFF) ;  // all 32 bits must match
  EXPECT_EQ(grid->SelectedIndex(), 19u);
}

TEST_F(ColorGridTest, TheBorderFollowsTheThreeDSetting) {
  list = ListOf(3);
  // The border is 5 pixels with the 3D setting and 2 without, and the first cell starts right
  // inside it.
  const struct {
    bool threeD;
    int32_t border;
    QRgb corner;  // the outer edge's top-left pixel
  } cases[] = {{true, 5, qRgb(128, 128, 128)}, {false, 2, qRgb(0, 0, 0)}};
  for (const auto& c : cases) {
    CColorGrid grid(*list, c.threeD, nullptr);
    grid.FitInto(QRect(0, 0, 360, 100));
    EXPECT_EQ(grid.Border(), c.border);
    EXPECT_EQ(grid.CellRect({0, 0}).topLeft(), QPoint(c.border, c.border));
    EXPECT_EQ(grid.grab().toImage().pixel(0, 0), c.corner) << c.threeD;
    EXPECT_LE(grid.width(), 360) << "whole cells within the area";
  }
}

TEST_F(ColorGridTest, AFullLastRowLeavesAnEmptyRowBelowForNew) {
  // With 16 columns this is 63 entries: four rows with one free cell at the end, so New still has
  // room and there is nothing to scroll.
  Fill(4 * kGridColumns - 1);
  ASSERT_EQ(grid->VisibleRows(), 4);
  EXPECT_EQ(grid->ScrollBar().maximum(), 0);
  // The 64th entry leaves no free cell, so a fifth, empty row is counted. Five rows with four
  // visible give a scroll maximum of 1.
  grid->AddColor(0x00FF00, true);  // completes the fourth row
  EXPECT_EQ(grid->SelectedIndex(), 4u * kGridColumns - 1);
  EXPECT_EQ(grid->FirstRow(), 1) << "the grid scrolled down one row";
  EXPECT_EQ(grid->ScrollBar().maximum(), 1);
  grid->Scroll(QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(grid->FirstRow(), 1);
  // The empty row shows at the bottom, and New puts the next colour there.
  EXPECT_FALSE(grid->HitTest(grid->CellRect({0, 3}).center()));
  grid->AddColor(0x0000FF, true);
  // The new colour has index 64, which is list row 4. With row 1 at the top it shows in visible
  // row 3, and both CellRect and HitTest count in visible rows.
  EXPECT_EQ(grid->HitTest(grid->CellRect({0, 3}).center())->row, 3);
  EXPECT_EQ(grid->GetSelectedColor(), 0x0000FFu);
}

TEST_F(ColorGridTest, ClicksAndScrollingKeepTheSelectedEntry) {
  // 160 entries fill ten rows, and the empty row for New makes eleven. Four are visible, so the
  // first row can go no further than 7.
  Fill(10 * kGridColumns);
  int changes = 0;
  int releases = 0;
  grid->onSelectionChanged = [&] { ++changes; };
  grid->onReleased = [&] { ++releases; };
  // The cell is given as column, then row: column 3 of row 1 is 16 + 3 = 19.
  QTest::mouseClick(grid.get(), Qt::LeftButton, {}, grid->CellRect({3, 1}).center());
  EXPECT_EQ(grid->SelectedIndex(), 19u);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(releases, 1);
  // The border belongs to no cell, so the selection stays and no change is told, but the release
  // is still reported.
  QTest::mouseClick(grid.get(), Qt::LeftButton, {}, QPoint(1, 1));  // on the border
  EXPECT_EQ(grid->SelectedIndex(), 19u);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(releases, 2);
  const struct {
    QAbstractSlider::SliderAction action;
    int32_t firstRow;
  } steps[] = {
      {QAbstractSlider::SliderSingleStepAdd, 1}, {QAbstractSlider::SliderPageStepAdd, 4},
      {QAbstractSlider::SliderPageStepAdd, 7},   {QAbstractSlider::SliderPageStepAdd, 7},
      {QAbstractSlider::SliderSingleStepSub, 6}, {QAbstractSlider::SliderToMinimum, 0},
      {QAbstractSlider::SliderToMaximum, 7},     {QAbstractSlider::SliderPageStepSub, 3},
  };
  // Going through the scroll bar tests both directions: the action moves the grid and the bar's
  // value agrees. The second page down asks for more than the maximum and stays at 7. Entry 19
  // stays selected even while its row is out of view.
  for (const auto& step : steps) {
    grid->ScrollBar().triggerAction(step.action);
    EXPECT_EQ(grid->FirstRow(), step.firstRow) << step.action;
    EXPECT_EQ(grid->ScrollBar().value(), step.firstRow) << "the thumb follows";
    EXPECT_EQ(grid->SelectedIndex(), 19u);
  }
  // A cell hit counts rows from the first visible one.
  QTest::mouseClick(grid.get(), Qt::LeftButton, {}, grid->CellRect({0, 0}).center());
  // The last step left row 3 at the top, so the first visible cell is entry 3 * 16 = 48.
  EXPECT_EQ(grid->SelectedIndex(), 3u * kGridColumns);
}

TEST(ColorMixerTest, FieldsMixTheColourOnBothScales) {
  // The mixer is given its conversions as functions, and these two adapt its own HLS type to the
  // colour code's. The narrowing to 16 bits loses nothing on a scale that ends at 239.
  HlsConversions scale{[](uint32_t c) {
                         const ColorHls h = RgbToHls(c);
                         return MixerHls{h.hue, h.saturation, h.lightness};
                       },
                       [](MixerHls h) {
                         return HlsToRgb({int16_t(h.hue), int16_t(h.saturation), int16_t(h.lightness)});
                       }};
  ColorMixer mixer(scale, nullptr);
  // Starts at a value none of the steps below produces, so a 1 still there means the callback has
  // not run.
  uint32_t told = 1;
  mixer.onChange = [&](uint32_t colour) { told = colour; };
  mixer.SetColour(0x0000FF);
  EXPECT_EQ(mixer.Field(MixerField::kHue).text(), "0");
  EXPECT_EQ(mixer.Field(MixerField::kSat).text(), "239");
  EXPECT_EQ(mixer.Field(MixerField::kLum).text(), "120");
  EXPECT_EQ(told, 1u) << "set by the owner: not told";
  // The hue circle has 240 steps, so a third of it, 80, leads from red to green. "8" is applied on
  // the way; told keeps the last colour.
  Type(mixer, MixerField::kHue, "80");  // green
  EXPECT_EQ(told, 0x00FF00u);
  EXPECT_EQ(mixer.Field(MixerField::kGreen).text(), "255");
  Type(mixer, MixerField::kRed, "x");  // not a number: nothing changes
  EXPECT_EQ(told, 0x00FF00u);
  // The bottom pixel of the bar stands for lightness 0, which is black whatever the hue and
  // saturation.
  QTest::mouseClick(&mixer.LightnessBar(), Qt::LeftButton, {}, QPoint(4, mixer.LightnessBar().height() - 1));
  EXPECT_EQ(told, 0u) << "the foot of the lightness bar is black";
}

TEST(ColorScaleTest, HlsToRgbInvertsRgbToHls) {
  // Two steps of tolerance per channel are needed because the HLS scales are whole numbers up to
  // 239, coarser than the 256 levels of a channel, so the way there and back rounds.
  for (uint32_t colour : {0x000000u, 0xFFFFFFu, 0x0000FFu, 0x00FF00u, 0xFF0000u, 0x808080u, 0x336699u, 0xC0FFEEu}) {
    const uint32_t back = HlsToRgb(RgbToHls(colour));
    for (int shift : {0, 8, 16}) {
      EXPECT_NEAR(int(back >> shift & 0xFF), int(colour >> shift & 0xFF), 2) << std::hex << colour;
    }
  }
}

TEST_F(ColorsDialogTest, ThePictureIsSaved) {
  CChooseColorDialog dialog(GetListColor(7), *g_colorList, true);
  dialog.show();
  // The picture is written for people to look at and is not compared with anything; the test fails
  // if it cannot be saved.
  EXPECT_TRUE(dialog.grab().save(PENMOOR_SCREENSHOT_FOLDER "/colors_dialog.png"));
}

}  // namespace
}  // namespace penmoor
