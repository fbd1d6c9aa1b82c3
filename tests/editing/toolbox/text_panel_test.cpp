// The Text tool's option panel on fake toolbars: which attributes each
// control's command gives the tool's style, how the font and size boxes
// are read (typed sizes checked, long names cut) and shown, the font
// list, and the layout.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <string>

#include "editing/toolbox/text_tool.h"
#include "editing/view/view_tools.h"
#include "model/planar/colours.h"
#include "tests/editing/toolbox/tool_fakes.h"

namespace penmoor {
namespace {

using tooltest::FakeControl;
using tooltest::FakeFrame;
using tooltest::FakeHost;
using tooltest::FakeToolBar;

// Keys the tests use to look up the controls on the fake bars. Font, size, colour and alignment
// take effect through commands of the same number, but bold and italic do so through commands 124
// and 125.
constexpr uint32_t kFont = 32975;
constexpr uint32_t kSize = 32976;
constexpr uint32_t kColour = 32979;
constexpr uint32_t kBold = 32898;
constexpr uint32_t kItalic = 32899;
constexpr uint32_t kAlignment = 32981;
constexpr uint32_t kParagraph = 32919;
// In left-to-right order: the row test walks this array and expects each control to start beyond
// the one before it.
constexpr uint32_t kPanelKeys[] = {kFont, kSize, kColour, kBold, kItalic, kAlignment, kParagraph};
// Size box entries: 8, 9, 10, 11, 12, 14, ... 36 is entry 13.
constexpr int32_t kTwelvePoints = 4;
constexpr int32_t kThirtySixPoints = 13;

// The panel in the active frame's bar, where the user chooses, and in a
// second frame's bar, which follows. No drawing view is active.
class TextPanelTest : public testing::Test {
 protected:
  void SetUp() override {
    SetActiveView(nullptr);
    host.main = host.current = &active;
    host.frames = {&active, &other};
    // Layout comes first because it makes the controls that the updates below fill in. Key 0 names
    // no single control and refreshes the boxes together, where a control's own key refreshes that
    // one.
    tool.LayoutPanel(active.toolbar, true);
    tool.LayoutPanel(other.toolbar, true);
    tool.UpdatePanelControls(active.toolbar, 0);
    tool.UpdatePanelControls(other.toolbar, 0);
  }

  FakeControl& Active(uint32_t key) { return active.toolbar.Control(tool, key); }
  FakeControl& Other(uint32_t key) { return other.toolbar.Control(tool, key); }
  // Every control shows something other than the default style.
  void ChangeEveryControl() {
    // Each value has to differ from the default style. One that matched it would leave its
    // CompareMask bit set, and a working command would look as if it had done nothing.
    Active(kFont).SetText("Typed Face");
    Active(kSize).SetText("7");
    Active(kColour).SetValue(static_cast<int32_t>(kRed));
    Active(kBold).SetValue(1);
    Active(kItalic).SetValue(1);
    Active(kAlignment).SetValue(kAlignCentre);
  }

  FakeHost host;
  FakeFrame active;
  FakeFrame other;
  CTextTool tool;
};

// CompareMask gives the attributes that two styles have in common. Since all the controls differ
// from the defaults, a command that read more than its own control would clear extra bits and fail
// the comparison.
TEST_F(TextPanelTest, EachCommandGivesTheToolsStyleOnlyItsAttribute) {
  struct Case {
    uint32_t key;
    TextStyleMask changed;
  };
  const Case cases[] = {
      {124, kStyleBold},         {125, kStyleItalic},  {32975, kStyleFace},   {32976, kStyleSize},
      {32978, kStyleColour},     {32979, kStyleColour}, {32981, kStyleAlignment}, {32919, 0},
      {32898, 0},  // the bold button's id is not what it reports
  };
  TextStyle defaults;
  defaults.SetDefault();
  for (const Case& c : cases) {
    // Starting each round from the defaults keeps one command's change out of the next comparison.
    tool.SetTextStyle(defaults, kStyleAll);
    ChangeEveryControl();
    tool.OnPanelCommand(c.key);
    EXPECT_EQ(tool.Style().CompareMask(defaults), kStyleAll & ~c.changed) << c.key;
  }
  // The last case changed nothing, so the style is back at its defaults while the controls still
  // hold their changed values. The commands below then pick those up one at a time.
  EXPECT_STREQ(tool.Style().faceName, "Times New Roman");
  tool.OnPanelCommand(32975);
  EXPECT_STREQ(tool.Style().faceName, "Typed Face");
  EXPECT_EQ(tool.Style().charSet, 0);
  tool.OnPanelCommand(32976);
  // Sizes are kept in twips, 20 to a point, so the typed 7 becomes 140.
  EXPECT_EQ(tool.Style().size, 140);
  tool.OnPanelCommand(32979);
  uint32_t colour = 0;
  EXPECT_EQ(tool.GetColor(colour), kRed) << "the panel's colour is kept";
}

TEST_F(TextPanelTest, TheOtherFramesShowTheChoice) {
  Active(kBold).SetValue(1);
  tool.OnPanelCommand(124);
  EXPECT_EQ(Other(kBold).value, 1);
  // Chosen by its place in the list instead of typed. The command has to turn entry 13 into 36
  // points, or 720 twips, and the other frame must show both the entry and its text.
  Active(kSize).SetValue(kThirtySixPoints);
  tool.OnPanelCommand(32976);
  EXPECT_EQ(tool.Style().size, 720);
  EXPECT_EQ(Other(kSize).value, kThirtySixPoints);
  EXPECT_EQ(Other(kSize).text, "36");
}

TEST_F(TextPanelTest, TypedSizesThatAreTooLongOrNotPositiveGiveWayToThePreviousSize) {
  struct Case {
    const char* typed;
    int16_t twips;
    const char* shown;  // afterwards
  };
  // 999 points are 19980 twips and are accepted. 1000 would be 20000, which still fits in int16_t,
  // so it is refused for its length and not for overflow.
  const Case cases[] = {
      {"7", 140, "7"},     {"999", 19980, "999"}, {"1000", 240, "12"}, {"abc", 240, "12"},
      {"0", 240, "12"},    {"-5", 240, "12"},     {"", 240, "12"},
  };
  for (const Case& c : cases) {
    // Setting 12 points each round fixes the size to fall back to. Without it, 1000 would fall
    // back to the 999 accepted just before.
    TextStyle twelve;
    twelve.size = 240;
    tool.SetTextStyle(twelve, kStyleSize);
    Active(kSize).SetText(c.typed);
    tool.OnPanelCommand(kSize);
    EXPECT_EQ(tool.Style().size, c.twips) << c.typed;
    EXPECT_EQ(Active(kSize).text, c.shown) << c.typed;
  }
}

TEST_F(TextPanelTest, AChosenFamilyBringsItsItemDataAndATypedNameIsCutTo31Bytes) {
  const std::vector<ComboItem>& fonts = FontBoxItems();
  ASSERT_FALSE(fonts.empty());
  const ComboItem& last = fonts.back();
  Active(kFont).SetValue(static_cast<int32_t>(fonts.size() - 1));
  tool.OnPanelCommand(kFont);
  EXPECT_EQ(tool.Style().faceName, last.text);
  // The item data packs two bytes, the character set in the high one and pitch and family in the
  // low one.
  EXPECT_EQ(tool.Style().charSet << 8 | tool.Style().pitchAndFamily, last.data);

  const std::string longName(40, 'x');
  Active(kFont).SetText(longName);
  tool.OnPanelCommand(kFont);
  EXPECT_EQ(std::string(tool.Style().faceName), longName.substr(0, 31));
  EXPECT_EQ(Active(kFont).desc.editLimit, 31) << "the box takes no more than the style keeps";
}

TEST_F(TextPanelTest, TheFontListHoldsOnlyNamesAStyleCanKeepEachOnce) {
  const std::vector<ComboItem>& fonts = FontBoxItems();
  for (size_t i = 0; i < fonts.size(); ++i) {
    EXPECT_LE(fonts[i].text.size(), 31u) << fonts[i].text;
    EXPECT_FALSE(fonts[i].text.empty());
    if (i > 0) {
      // Only neighbours are compared, so this counts on equal names standing side by side in the
      // list.
      EXPECT_NE(fonts[i].text, fonts[i - 1].text);
    }
  }
  EXPECT_EQ(Active(kFont).desc.items.size(), fonts.size());
}

TEST_F(TextPanelTest, BoxesShowTheStyleUnlessTheUserIsAtThem) {
  TextStyle style;
  style.size = 140;
  style.SetFaceName("No Such Family Anywhere");
  tool.SetTextStyle(style, kStyleSize | kStyleFace);
  tool.UpdatePanelControls(active.toolbar, 0);
  EXPECT_EQ(Active(kSize).text, "7");
  EXPECT_EQ(Active(kSize).value, -1) << "no entry is 7 points";
  EXPECT_EQ(Active(kFont).text, "No Such Family Anywhere");

  style.size = 240;
  // SetTextStyle changes the style but not the box, which goes on showing 7 until an update
  // reaches it.
  tool.SetTextStyle(style, kStyleSize);
  Active(kSize).busy = true;
  tool.UpdatePanelControls(active.toolbar, kSize);
  EXPECT_EQ(Active(kSize).text, "7") << "a dropped-down or focused box is left alone";
  Active(kSize).busy = false;
  tool.UpdatePanelControls(active.toolbar, kFont);
  EXPECT_EQ(Active(kSize).text, "7") << "a refresh of another control";
  tool.UpdatePanelControls(active.toolbar, kSize);
  EXPECT_EQ(Active(kSize).value, kTwelvePoints);
  EXPECT_EQ(Active(kSize).text, "12");
}

TEST_F(TextPanelTest, ParagraphIsOfferedOnlyWithSomethingToRunIt) {
  EXPECT_FALSE(Active(kParagraph).enabled) << "no view, nothing answers";
}

TEST_F(TextPanelTest, ARowOfSevenControlsWithTheBoxesWideEnoughForTheirSamples) {
  FakeToolBar bar(true);
  const int extent = tool.LayoutPanel(bar, true);
  const QFontMetrics metrics(QGuiApplication::font());
  EXPECT_GE(bar.Control(tool, kFont).rect.width(), metrics.horizontalAdvance("Times New Roman") + 16);
  EXPECT_GE(bar.Control(tool, kSize).rect.width(), metrics.horizontalAdvance("8888") + 16);
  EXPECT_EQ(bar.Control(tool, kFont).desc.dropDownItems, 9);
  int right = 0;
  for (uint32_t key : kPanelKeys) {
    const QRect r = bar.Control(tool, key).rect;
    EXPECT_GT(r.x(), right) << key;
    right = r.x() + r.width();
  }
  // The extent returned is the last control's right edge plus a margin of 10.
  EXPECT_EQ(extent, right + 10);

  FakeToolBar column(false);
  const int bottom = tool.LayoutPanel(column, true);
  EXPECT_EQ(column.Control(tool, kFont).rect.width(), 60 - 4) << "boxes span a vertical bar";
  // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the edge before the
  // same margin of 10.
  EXPECT_EQ(bottom, column.Control(tool, kParagraph).rect.bottom() + 1 + 10);
}

TEST_F(TextPanelTest, ABoxMadeAgainKeepsItsVisibility) {
  Active(kSize).visible = false;
  tool.LayoutPanel(active.toolbar, true);
  // Looked up again after the layout, so the check reads the control the bar holds now.
  EXPECT_FALSE(Active(kSize).visible);
  EXPECT_TRUE(Active(kBold).visible);
}

}  // namespace
}  // namespace penmoor
