// The Text tool in a drawing view: making texts by a click or a drag,
// ending an edit by a click on paper, placing the caret and selecting by
// characters and words, moving a text by its band and sizing it by its
// width handle, the cursor over each, and the end of the edit when the
// tool goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editing/toolbox/text_tool_geometry.h"
#include "model/planar/colours.h"
#include "model/text/pic_text.h"
#include "tests/editing/toolbox/tool_fakes.h"
#include "tests/editing/toolbox/tool_view_fixture.h"

namespace penmoor {
namespace {

// The tests play pointer strokes through the view's press handlers with the Text tool current,
// then read the page's texts, the edited text and the undo count. Helpers turn places in a text's
// own coordinates (characters, baseline, band) into document points to press at. A stroke is
// rounded to whole client pixels on its way in, so expected positions go through Seen instead of
// using the raw points. The panel tests add a fake host and frame and make the view active, so
// that a panel command can reach the edited text.
constexpr Point kClick{1440, 2000};

class TextToolTest : public ToolViewTest {
 protected:
  void SetUp() override {
    ToolViewTest::SetUp();
    // Presses in the view go to whatever `current` names, and the fixture starts it at the pencil.
    current = &tools.text;
  }

  // Where the tool sees a point: the pointer is on whole client pixels.
  Point Seen(Point p) const { return ClientToDocPoint(view, ClientOf(p)); }

  // Follows the front links from the backmost child, so the result runs back to front and back()
  // is the frontmost text. Other kinds of object are skipped, and groups are not searched.
  std::vector<CPicText*> Texts() {
    std::vector<CPicText*> texts;
    for (CPicObj* child = Group().backmost; child != nullptr; child = child->front) {
      if (auto* text = dynamic_cast<CPicText*>(child)) texts.push_back(text);
    }
    return texts;
  }
  // Null when no text is being edited, which is how the tests see that an edit has ended.
  CPicText* Edited() { return dynamic_cast<CPicText*>(view.EditedText()); }

  // A text with auto width whose first baseline starts at p, not edited.
  CPicText* AddText(const char* content, Point p) {
    auto* text = new CPicText();
    Change([&] {
      Group().InsertChild(text, InsertWhere::kFrontmost);
      text->SetAutoWidth(true);
      text->SetText(content);
      // Moves by the baseline anchor, so p becomes the start of the baseline and not a corner of
      // the frame.
      text->MoveAnchorTo(p, kAnchorBaseline);
    });
    return text;
  }

  // Applies the text's own matrix and no other, which suits texts placed directly in the page's
  // group.
  static Point ToDoc(const CPicText& text, Point inText) {
    Point doc;
    Matrix::TransformPoint(text.matrix, inText, doc);
    return doc;
  }
  // The left end of the first baseline.
  static Point BaselineStart(const CPicText& text) {
    // The layout has to be current before lines[0] is read, as nothing here checks that a line
    // exists.
    text.EnsureLayout();
    return ToDoc(text, {text.lines[0].x, text.lines[0].baseline});
  }
  // A point over the left half of the character, halfway up its line.
  static Point OverChar(const CPicText& text, int32_t index) {
    text.EnsureLayout();
    const TextLine& line = text.lines[0];
    // One unit right of the caret position keeps the point on the character's left half, so a
    // click there puts the caret before index and not after it. Only the first line is looked at,
    // so index must lie on it.
    return ToDoc(text, {text.CaretX(index) + 1, line.baseline - line.ascent / 2});
  }
  // With true, GetText gives just the selected characters, so a bare caret yields an empty string.
  static std::string Selected(const CPicText& text) {
    std::string selected;
    text.GetText(selected, true);
    return selected;
  }
  // Measured in the text's own coordinates; it can be compared with a distance on the page only
  // while the matrix does not scale.
  static int32_t FrameWidth(const CPicText& text) { return text.frame.xmax - text.frame.xmin; }
  static Point Handle(const CPicText& text) {
    Point handle;
    text.GetFrameHandlePoint(handle);
    return handle;
  }

  // Plays only the second press, through the view's double-click handler. No single click comes
  // before it to move the caret or change the selection.
  void DoubleClick(Point p) { Stroke({{p}}, PointerKind::Mouse, Qt::NoModifier, true); }
  void ShiftClick(Point p) { Stroke({{p}}, PointerKind::Mouse, Qt::ShiftModifier); }
  // A press at from, moved in ten steps to to.
  void Drag(Point from, Point to, bool doubleClick = false) {
    std::vector<StrokePoint> points;
    // Gives eleven points, both ends exact despite the integer division: a dx of 300 moves 30
    // twips a step and ends at 300.
    for (int i = 0; i <= 10; ++i) {
      points.push_back({{from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10}});
    }
    Stroke(points, PointerKind::Mouse, Qt::NoModifier, doubleClick);
  }
};

TEST_F(TextToolTest, AClickMakesAnAutoWidthTextWhoseBaselineStartsThere) {
  Click(kClick);
  const std::vector<CPicText*> texts = Texts();
  ASSERT_EQ(texts.size(), 1u);
  CPicText& text = *texts[0];
  EXPECT_TRUE(text.autoWidth);
  EXPECT_EQ(Edited(), &text);
  EXPECT_EQ(BaselineStart(text), Seen(kClick));
  EXPECT_EQ(text.selStart, 0);
  EXPECT_EQ(text.selEnd, 0);
  EXPECT_EQ(text.StyleOf(0).size, tools.text.Style().size);
  // Making the text and opening it for editing count as one undo step together.
  EXPECT_EQ(UndoSteps(), 1);
}

TEST_F(TextToolTest, ADragSetsTheWidthUnlessShortOrLeftward) {
  struct Case {
    const char* what;
    int32_t dx;
    bool autoWidth;
  };
  // Twice the default 12 points is 480 twips.
  const Case cases[] = {
      {"long drag", 2000, false}, {"shorter than twice the size", 300, true}, {"leftward", -1000, true}};
  for (const Case& c : cases) {
    // Ends the edit left by the case before; otherwise the next press on paper would only end that
    // edit and make no text.
    view.BeginTextEdit(nullptr);
    // Counted after the edit has ended, because a blank text goes with its edit and would make the
    // count one too high.
    const size_t before = Texts().size();
    const Point from{500, 500 + static_cast<int32_t>(before) * 1000};
    const Point to{from.x + c.dx, from.y + 200};
    Drag(from, to);
    ASSERT_EQ(Texts().size(), before + 1) << c.what;
    CPicText& text = *Texts().back();
    EXPECT_EQ(text.autoWidth, c.autoWidth) << c.what;
    if (!c.autoWidth) {
      // The width is the distance between the two pixel-rounded ends, which need not be exactly
      // 2000.
      EXPECT_EQ(FrameWidth(text), Seen(to).x - Seen(from).x) << c.what;
    }
    // Holds for the leftward drag too: the baseline starts at the press, not at the leftmost point
    // reached.
    EXPECT_EQ(BaselineStart(text), Seen(from)) << c.what;
    EXPECT_EQ(Edited(), &text) << c.what;
  }
}

// The same point is clicked twice. While an edit is open the press is spent on ending it; with
// none open it makes a text.
TEST_F(TextToolTest, AClickOnPaperWhileEditingOnlyEndsTheEdit) {
  Click(kClick);
  ASSERT_EQ(Texts().size(), 1u);
  Click({3000, 3000});
  EXPECT_TRUE(Texts().empty()) << "the blank text went";
  EXPECT_EQ(Edited(), nullptr);

  Click({3000, 3000});
  ASSERT_EQ(Texts().size(), 1u) << "the next click makes a text";
  EXPECT_EQ(BaselineStart(*Texts()[0]), Seen({3000, 3000}));
}

TEST_F(TextToolTest, AClickInATextPutsTheCaretThereAndShiftExtends) {
  CPicText* text = AddText("hello world again", kClick);
  Click(OverChar(*text, 3));
  EXPECT_EQ(Edited(), text);
  EXPECT_EQ(text->selStart, 3);
  EXPECT_EQ(text->selEnd, 3);
  EXPECT_EQ(Texts().size(), 1u) << "no new text";

  // The caret at 3 is the fixed end. Shift at 8 selects characters 3 to 7, "lo wo"; Shift at 1
  // then selects 1 and 2, "el", on the other side of it.
  ShiftClick(OverChar(*text, 8));
  EXPECT_EQ(Selected(*text), "lo wo");
  ShiftClick(OverChar(*text, 1));
  EXPECT_EQ(Selected(*text), "el") << "the caret's end stays fixed";
}

TEST_F(TextToolTest, DoubleClickSelectsAWordAndItsDragExtendsByWords) {
  CPicText* text = AddText("hello world again", kClick);
  // Character 8 is the r of "world", which covers 6 to 10, so a press inside a word takes the
  // whole of it.
  DoubleClick(OverChar(*text, 8));
  EXPECT_EQ(Selected(*text), "world");

  // Starts in "hello" and ends at 13, inside "again". Both end words are taken whole, so the
  // selection runs past the two points pressed.
  Drag(OverChar(*text, 2), OverChar(*text, 13), true);
  EXPECT_EQ(Selected(*text), "hello world again");

  // Without the double click the same kind of drag goes from caret 1 to caret 4, characters 1 to
  // 3. It also shows that word selection does not outlast its own drag.
  Drag(OverChar(*text, 1), OverChar(*text, 4));
  EXPECT_EQ(Selected(*text), "ell") << "a plain drag selects by characters";
}

TEST_F(TextToolTest, TheBandMovesTheEditedTextInOneStep) {
  CPicText* text = AddText("hello", kClick);
  view.BeginTextEdit(text);
  const int steps = UndoSteps();
  // Ten units left of the box at half its height; the assertion below confirms that this counts as
  // the band before the drag relies on it.
  const Point onBand = ToDoc(*text, {text->box.xmin - 10, (text->box.ymin + text->box.ymax) / 2});
  ASSERT_TRUE(OnBorderBand(view, *text, onBand));
  const Point to{onBand.x + 300, onBand.y + 200};
  Drag(onBand, to);
  // The text moves by the distance between the pixel-rounded ends of the drag. kClick itself is
  // not rounded, since AddText placed the text there directly.
  EXPECT_EQ(BaselineStart(*text), (Point{kClick.x + Seen(to).x - Seen(onBand).x, kClick.y + Seen(to).y - Seen(onBand).y}));
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(Selected(*text), "") << "moving selects nothing";
}

TEST_F(TextToolTest, TheWidthHandleSizesTheFrameToAtLeast120Twips) {
  for (const int32_t dx : {1500, -3000}) {
    // The second text lies 2000 twips lower, at 2500, so that the first one is not under its
    // handle.
    CPicText* text = AddText("hello", {500, 500 + (dx > 0 ? 0 : 2000)});
    view.BeginTextEdit(text);
    const Point handle = Handle(*text);
    // Read before the drag, as the width is measured from the left edge the box had at the press.
    const int32_t boxLeft = text->box.xmin;
    Drag(handle, {handle.x + dx, handle.y});
    EXPECT_FALSE(text->autoWidth) << dx;
    Matrix inverse;
    Matrix::Invert(text->matrix, inverse);
    Point released;
    Matrix::TransformPoint(inverse, Seen({handle.x + dx, handle.y}), released);
    // At 1500 the released position sets the width. At -3000 the pointer ends left of the box, the
    // difference is negative and the minimum wins.
    EXPECT_EQ(FrameWidth(*text), std::max(released.x - boxLeft, kMinFrameWidth)) << dx;
  }
}

TEST_F(TextToolTest, TheWidthHandleDoubleClickedTurnsAutoWidthOnAndClickedChangesNothing) {
  CPicText* text = AddText("hello", kClick);
  // AddText leaves auto width on, so it is turned off first to let the double click show its
  // effect.
  Change([&] { text->SetAutoWidth(false); });
  view.BeginTextEdit(text);
  const int steps = UndoSteps();
  Click(Handle(*text));
  EXPECT_FALSE(text->autoWidth);
  EXPECT_EQ(UndoSteps(), steps) << "a quick click is no step";
  DoubleClick(Handle(*text));
  EXPECT_TRUE(text->autoWidth);
  EXPECT_EQ(UndoSteps(), steps + 1);
}

TEST_F(TextToolTest, TheCursorShowsWhatAPressThereWouldDo) {
  // Its constructor makes it the tools' host, so the cursors set below are recorded in it.
  tooltest::FakeHost host;
  CPicText* edited = AddText("hello", kClick);
  CPicText* other = AddText("world", {1440, 4000});
  view.BeginTextEdit(edited);
  struct Case {
    const char* what;
    Point at;
    int32_t cursor;
  };
  // The edited text and the other one expect the same id: inside a text the cursor does not tell
  // which is being edited.
  const Case cases[] = {
      {"width handle", Handle(*edited), 1211},
      {"band", ToDoc(*edited, {edited->box.xmin - 10, (edited->box.ymin + edited->box.ymax) / 2}), 1208},
      {"inside the edited text", OverChar(*edited, 2), 32513},
      {"another text's box", OverChar(*other, 2), 32513},
      {"paper", {4000, 300}, 32632},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(tools.text.OnSetCursor(&view, c.at)) << c.what;
    EXPECT_EQ(host.cursors.back(), c.cursor) << c.what;
  }
}

TEST_F(TextToolTest, DeactivatingTheToolEndsTheActiveViewsEdit) {
  // Activate is given no view, so the tool can find the edit to end only through the active view.
  SetActiveView(&view);
  Click(kClick);
  ASSERT_NE(Edited(), nullptr);
  tools.text.Activate(false, false, 0, 0, 0);
  EXPECT_EQ(Edited(), nullptr);
  EXPECT_TRUE(Texts().empty()) << "the blank text went with its edit";
  // The view goes with the fixture, so the global must not keep pointing at it.
  SetActiveView(nullptr);
}

// The Text panel in the active frame, with this view active.
class TextPanelInViewTest : public TextToolTest {
 protected:
  void SetUp() override {
    TextToolTest::SetUp();
    host.main = host.current = &frame;
    host.frames = {&frame};
    // Creates the controls that Choose looks up; Control dereferences its result unchecked.
    tools.text.LayoutPanel(frame.toolbar, true);
    SetActiveView(&view);
  }
  void TearDown() override {
    // Cleared before the base fixture takes down the page that the view shows.
    SetActiveView(nullptr);
    TextToolTest::TearDown();
  }
  // Setting the fake control only stores the value; the command makes the tool act on it. The two
  // ids can differ, as they do for bold.
  void Choose(uint32_t control, int32_t value, uint32_t command) {
    frame.toolbar.Control(tools.text, control).SetValue(value);
    tools.text.OnPanelCommand(command);
  }

  // Registers itself as the tools' host when constructed, so it is in place before SetUp runs.
  tooltest::FakeHost host;
  tooltest::FakeFrame frame;
};

TEST_F(TextPanelInViewTest, AColourWithNothingSelectedGoesOnlyToTheToolAndTheNextText) {
  // AddText opens no edit, so there is no selection the colour could go to.
  CPicText* old = AddText("hello", kClick);
  Choose(32979, static_cast<int32_t>(kRed), 32979);
  EXPECT_EQ(tools.text.Style().colour, kRed);
  EXPECT_EQ(old->StyleOf(0).colour, kBlack);
  Click({3000, 4000});
  ASSERT_EQ(Texts().size(), 2u);
  EXPECT_EQ(Texts().back()->StyleOf(0).colour, kRed);
}

TEST_F(TextPanelInViewTest, BoldGoesToTheEditedTextsSelectionAndToTheTool) {
  CPicText* text = AddText("hello world", kClick);
  DoubleClick(OverChar(*text, 8));
  ASSERT_EQ(Selected(*text), "world");
  Choose(32898, 1, 124);
  // "world" covers characters 6 to 10: both its ends must be bold, while 4, the o of "hello", must
  // not.
  EXPECT_EQ(text->StyleOf(6).bold, 1);
  EXPECT_EQ(text->StyleOf(10).bold, 1);
  EXPECT_EQ(text->StyleOf(4).bold, 0);
  EXPECT_EQ(tools.text.Style().bold, 1);
}

}  // namespace
}  // namespace penmoor
