// The Dropper in a drawing view: a click picks up the style of the text,
// line or fill under it into the tool that paints with it, which becomes
// current; with Ctrl only the colour, for all three painting tools.
#include <memory>
#include <string>
#include <vector>

#include "editing/tools/pencil_modes.h"
#include "editing/tools/tool_ids.h"
#include "model/planar/colours.h"
#include "model/text/pic_text.h"
#include "tests/editing/toolbox/tool_view_fixture.h"
#include "tests/model/text/text_fixtures.h"
#include "tests/support/assistant_fixtures.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

// The fixture builds one drawing with a target of each kind, and the tests click on it and look at
// what the pencil, brush and text tools then hold. The edited group gets a stroked and filled
// square, and beside it come a separate shape and a text of two runs. Tools() takes a snapshot of
// the three painting tools and the current tool, so a test can check the one tool that changes or
// compare whole snapshots. A plain click on a style makes another tool current, so the Dropper
// must be made current again before the next plain click.
constexpr uint32_t kBlue = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
// Red is in the lowest byte and blue in the third, so yellow, red with green, is 0xFF00FFFF and
// not 0xFFFFFF00.
constexpr uint32_t kYellow = 0xFF00FFFF;

// The square's outline and its inside, the text's two runs, a picture
// object and the paper.
constexpr Point kOnTheLine{1000, 1500};
constexpr Point kInTheFill{1500, 1500};
constexpr Point kOnThePicture{4000, 1500};
constexpr Point kOnThePaper{4000, 4500};

LineStyle DashedBlue() {
  LineStyle line{};
  line.kind = kLineDashed;
  line.colour = kBlue;
  line.width = 40;
  line.params[0] = 60;
  line.params[1] = 30;
  return line;
}

FillStyle GreenToYellow() {
  FillStyle fill{};
  fill.kind = kFillLinearGradient;
  fill.colour = kGreen;
  fill.secondColour = kYellow;
  // No scaling, only a shift to (1500, 1500), the middle of the square from 1000 to 2000 and the
  // very point kInTheFill clicks.
  fill.matrix = {kFixedOne, 0, 0, kFixedOne, 1500, 1500};
  return fill;
}

TextStyle TextRun(uint32_t colour, int16_t size, bool bold) {
  TextStyle style;
  // The defaults fill in what is not set below; the comparisons use kStyleAll, so a field left
  // unset would count too.
  style.SetDefault();
  style.colour = colour;
  style.size = size;
  style.bold = bold ? 1 : 0;
  return style;
}

// What the three painting tools paint with, and who is current.
struct ToolState {
  LineStyle line;
  uint8_t pencilMode;
  FillStyle fill;
  uint8_t brushMode;
  GradientMode gradient;
  TextStyle text;
  CTool* current;
};

class DropperToolTest : public ToolViewTest {
 protected:
  void SetUp() override {
    ToolViewTest::SetUp();
    Change([&] {
      PlanarMap& map = Group().map;
      // The stroke names its styles by their index in this map, so both must be entered before
      // AddStroke runs.
      const uint16_t line = FindOrAddLineStyle(map, DashedBlue());
      const uint16_t fill = FindOrAddFillStyle(map, GreenToYellow());
      RequireSuccess(AddStroke(map, CounterclockwiseSquare(1000, 1000, 2000, 2000), {line, fill, 0}));
    });
    AddShape(CounterclockwiseSquare(3500, 1000, 4500, 2000));
    std::unique_ptr<CPicText> text = MakeText("aaaabbbb", firstRun_);
    // The range ends before 8: characters 0 to 3 keep the first run's style and 4 to 7 get the
    // second, which is why the tests click on 1 and 6.
    text->ApplyStyleToRange(secondRun_, kStyleAll, 4, 8);
    text->EnsureLayout();
    // The unique_ptr lets go because the object goes into the group below; the fixture keeps a
    // plain pointer and never deletes it.
    text_ = text.release();
    Change([&] {
      text_->Transform({kFixedOne, 0, 0, kFixedOne, 1000, 3000});
      Group().InsertChild(text_, InsertWhere::kFrontmost);
    });
    current = &tools.dropper;
  }

  // The middle of the character, in twips.
  Point OnChar(int32_t index) {
    text_->EnsureLayout();
    const TextLine& line = text_->lines.front();
    const Point inText{(text_->CaretX(index) + text_->CaretX(index + 1)) / 2, line.baseline - line.ascent / 3};
    Point doc;
    Matrix::TransformPoint(text_->matrix, inText, doc);
    return doc;
  }

  // The fields are copies, so a snapshot keeps its values when a later click changes the tools.
  ToolState Tools() {
    return {tools.pencil.Line(), tools.pencil.Mode(), tools.brush.Fill(), tools.brush.Mode(),
            tools.brush.GetGradientMode(), tools.text.Style(), current};
  }

  void Click(Point at, Qt::KeyboardModifiers keys) { Stroke({{at}}, PointerKind::Mouse, keys); }

  const TextStyle firstRun_ = TextRun(kBlue, 480, false);
  const TextStyle secondRun_ = TextRun(kGreen, 720, true);
  CPicText* text_ = nullptr;
  NormalAssistant assistant_;
  tooltest::FakeHost host_;
};

void ExpectSameTools(const ToolState& a, const ToolState& b) {
  EXPECT_TRUE(LineStylesEqual(a.line, b.line));
  EXPECT_EQ(a.pencilMode, b.pencilMode);
  EXPECT_TRUE(FillStylesEqual(a.fill, b.fill));
  EXPECT_EQ(a.brushMode, b.brushMode);
  EXPECT_EQ(a.gradient, b.gradient);
  EXPECT_EQ(a.text.CompareMask(b.text), kStyleAll);
  EXPECT_EQ(a.current, b.current);
}

TEST_F(DropperToolTest, AClickGivesTheStyleUnderItToItsToolWhichBecomesCurrent) {
  const ToolState before = Tools();
  {
    SCOPED_TRACE("a line: the Ink Bottle");
    Click(kOnTheLine, Qt::NoModifier);
    EXPECT_TRUE(LineStylesEqual(tools.pencil.Line(), DashedBlue()));
    EXPECT_EQ(tools.pencil.Mode(), kPencilInkBottle);
    EXPECT_EQ(current, &tools.pencil);
    EXPECT_EQ(currentPanel, kPencilPanel);
    EXPECT_EQ(currentCode, ToolButtonIndex(kToolInkBottle));
  }
  {
    SCOPED_TRACE("a fill: the Paint Bucket with Lock Gradient");
    current = &tools.dropper;
    Click(kInTheFill, Qt::NoModifier);
    EXPECT_TRUE(FillStylesEqual(tools.brush.Fill(), GreenToYellow()));
    // The matrix is compared by itself, so the test does not depend on whether FillStylesEqual
    // looks at it.
    EXPECT_EQ(tools.brush.Fill().matrix, GreenToYellow().matrix);
    EXPECT_EQ(tools.brush.GetGradientMode(), GradientMode::kLockGradient);
    EXPECT_EQ(tools.brush.Mode(), kBrushBucketMode);
    EXPECT_EQ(current, &tools.brush);
    EXPECT_EQ(currentPanel, kBrushPanel);
    EXPECT_EQ(currentCode, ToolButtonIndex(kToolPaintBucket));
  }
  struct TextCase {
    int32_t index;
    const TextStyle& style;
  };
  for (const TextCase& c : {TextCase{1, firstRun_}, TextCase{6, secondRun_}}) {
    SCOPED_TRACE(testing::Message() << "text: the style of character " << c.index);
    current = &tools.dropper;
    Click(OnChar(c.index), Qt::NoModifier);
    EXPECT_EQ(tools.text.Style().CompareMask(c.style), kStyleAll);
    EXPECT_EQ(current, &tools.text);
    EXPECT_EQ(currentPanel, kTextPanel);
    EXPECT_EQ(currentCode, ToolButtonIndex(kToolText));
  }
  // The checks above would also pass if the pencil had held the dashed line from the start; the
  // first snapshot rules that out.
  EXPECT_FALSE(LineStylesEqual(before.line, DashedBlue())) << "the tools did change";
}

TEST_F(DropperToolTest, WithCtrlOnlyTheColourGoesToAllThreePaintingToolsAndTheToolStays) {
  struct Case {
    const char* what;
    Point at;
    uint32_t colour;
  };
  const Case cases[] = {
      {"a line", kOnTheLine, kBlue},
      {"a fill", kInTheFill, kGreen},
      {"text", OnChar(6), kGreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Red is the colour of none of the targets. Without this reset the green left by the fill case
    // would let the text case, green as well, pass even if its click did nothing.
    tools.pencil.SetColor(kRed);
    tools.brush.SetColor(kRed);
    tools.text.SetTextStyle(TextRun(kRed, 240, false), kStyleAll);
    // Starting from the snapshot and changing three colours makes the comparison cover widths,
    // modes, sizes and the current tool too, which must stay as they are. For the gradient the
    // colour expected is its first, green, not yellow.
    ToolState expected = Tools();
    expected.line.colour = c.colour;
    expected.fill.colour = c.colour;
    expected.text.colour = c.colour;
    Click(c.at, Qt::ControlModifier);
    ExpectSameTools(Tools(), expected);
  }
}

TEST_F(DropperToolTest, ThePaperOrAnObjectWithoutStyleChangesNoToolAndTheRedoStepSurvives) {
  // Drawing and undoing leaves one redo step. A newly recorded change would drop it, so its
  // survival shows that the clicks record nothing.
  DrawInGroup(CounterclockwiseSquare(200, 4800, 500, 5200));
  Page().Undo();
  ASSERT_EQ(RedoSteps(), 1);
  const int undo = UndoSteps();
  for (const Point at : {kOnThePaper, kOnThePicture}) {
    for (const Qt::KeyboardModifiers keys : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
      SCOPED_TRACE(testing::Message() << "at " << at.x << "," << at.y << ", keys " << keys.toInt());
      const ToolState before = Tools();
      Click(at, keys);
      ExpectSameTools(Tools(), before);
    }
  }
  // Unlike the clicks above, this one does pick up a colour, but that changes the tools and not
  // the document.
  Click(kInTheFill, Qt::ControlModifier);
  EXPECT_EQ(RedoSteps(), 1) << "nothing was floating: no change";
  EXPECT_EQ(UndoSteps(), undo);
}

TEST_F(DropperToolTest, TheCursorNamesWhatAClickWouldPickUp) {
  struct Case {
    const char* what;
    Point at;
    Qt::KeyboardModifiers keys;
    int32_t cursor;
  };
  const Case cases[] = {
      {"text", OnChar(1), Qt::NoModifier, kCursorDropperText},
      {"a line", kOnTheLine, Qt::NoModifier, kCursorDropperLine},
      {"a fill", kInTheFill, Qt::NoModifier, kCursorDropperFill},
      {"a picture", kOnThePicture, Qt::NoModifier, kCursorDropperNothing},
      {"the paper", kOnThePaper, Qt::NoModifier, kCursorDropperNothing},
      {"a line with Ctrl", kOnTheLine, Qt::ControlModifier, kCursorDropperColour},
      {"text with Ctrl", OnChar(1), Qt::ControlModifier, kCursorDropperColour},
      {"the paper with Ctrl", kOnThePaper, Qt::ControlModifier, kCursorDropperNothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CursorOf(tools.dropper, c.at, c.keys, host_), c.cursor);
  }
}

}  // namespace
}  // namespace penmoor
