// The view's keys while no text is edited: tool letters, Tab and Space
// lending a tool while held, nudging the selection and going through the
// pages.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/application.h"
#include "tests/editing/view/key_view_fixture.h"

namespace penmoor {
namespace {

using ViewKeysTest = KeyViewTest;

// The application's tool commands, recorded.
class ToolCommandsApp : public Application {
 public:
  // Each handler holds its own copy of the id, since the loop variable is gone by the time a
  // command runs. It also holds this object, which therefore has to outlive the commands sent to
  // it.
  ToolCommandsApp() {
    for (const uint32_t id : {kCmdPencil, kCmdInkBottle, kCmdBrush, kCmdPaintBucket}) {
      MessageMap().On(id, [this, id] { commands.push_back(id); });
    }
  }
  std::vector<uint32_t> commands;
};

// Letters of tools without a mode select them; the others run the tool's
// command, which sets the mode first. Case does not matter; Ctrl makes a
// control code, which chooses nothing.
TEST_F(ViewKeysTest, LettersChooseTheirTools) {
  ToolCommandsApp app;
  std::vector<uint32_t>& commands = app.commands;
  struct Case {
    char letter;
    int32_t tool;  // -1: a command instead
    int32_t panel;
    uint32_t command;
  } cases[] = {
      {'a', kToolArrow, kArrowPanel, 0},       {'E', kToolEraser, kEraserPanel, 0},
      {'t', kToolText, kTextPanel, 0},         {'L', kToolLasso, kLassoPanel, 0},
      {'m', kToolMagnifier, kMagnifierPanel, 0}, {'d', kToolDropper, kDropperPanel, 0},
      {'p', -1, 0, kCmdPencil},                {'I', -1, 0, kCmdInkBottle},
      {'b', -1, 0, kCmdBrush},                 {'u', -1, 0, kCmdPaintBucket},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    // Every case starts from the Pencil, so a letter that runs a command can be seen to leave the
    // current tool alone.
    ChooseTool(kToolPencil);
    commands.clear();
    // The key code stays Key_A for every letter and only the text changes, so the tool has to be
    // chosen by the character typed.
    Type(Qt::Key_A, Qt::NoModifier, QString(QChar(c.letter)));
    if (c.tool >= 0) {
      EXPECT_EQ(CurrentNumber(), c.tool);
      EXPECT_EQ(currentPanel, c.panel);
      // The selection code is the tool's button index, so the toolbar has to follow a tool chosen
      // by letter.
      EXPECT_EQ(currentCode, ToolButtonIndex(c.tool));
      EXPECT_TRUE(commands.empty());
    } else {
      EXPECT_EQ(CurrentNumber(), kToolPencil);
      EXPECT_EQ(commands, std::vector<uint32_t>{c.command});
    }
  }
  commands.clear();
  // Ctrl+A arrives as character 1 and Ctrl+P as 16. Without Ctrl both would be tool letters, while
  // the plain x below belongs to no tool.
  Type(Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
  Type(Qt::Key_P, Qt::ControlModifier, QString(QChar(16)));
  Type(Qt::Key_X, Qt::NoModifier, "x");
  EXPECT_EQ(CurrentNumber(), kToolPencil);
  EXPECT_TRUE(commands.empty());
}

// Steps of a run: a key going down (auto-repeat or not) or up, a tool
// chosen from the toolbar, the focus lost; then the tool expected.
enum class Step { kDown, kRepeat, kUp, kToolbarBrush, kFocusLost };
// The expected tool is the one current after the step. Steps that involve no key, the toolbar
// choice and the loss of focus, carry 0 as their key.
struct Event {
  Step step;
  int key;
  int32_t expected;
};

// Releasing the key pressed last gives back the tool it replaced, while releasing the earlier key
// first changes nothing yet. With Tab, then Space, then Tab up, the tools run Lasso, Arrow, Arrow,
// and only Space up brings back the Pencil.
TEST_F(ViewKeysTest, TabAndSpaceLendTheirToolsWhileHeld) {
  constexpr int kTab = Qt::Key_Tab;
  constexpr int kSpace = Qt::Key_Space;
  struct Run {
    const char* name;
    int32_t start;
    std::vector<Event> events;
  } runs[] = {
      {"hold Tab",
       kToolPencil,
       {{Step::kDown, kTab, kToolLasso},
        {Step::kRepeat, kTab, kToolLasso},
        {Step::kRepeat, kTab, kToolLasso},
        {Step::kUp, kTab, kToolPencil}}},
      {"hold Space", kToolBrush, {{Step::kDown, kSpace, kToolArrow}, {Step::kUp, kSpace, kToolBrush}}},
      {"Space with the Arrow current", kToolArrow, {{Step::kDown, kSpace, kToolArrow}, {Step::kUp, kSpace, kToolArrow}}},
      {"Tab then Space, Tab up first",
       kToolPencil,
       {{Step::kDown, kTab, kToolLasso},
        {Step::kDown, kSpace, kToolArrow},
        {Step::kUp, kTab, kToolArrow},
        {Step::kUp, kSpace, kToolPencil}}},
      {"Space then Tab, Space up first",
       kToolPencil,
       {{Step::kDown, kSpace, kToolArrow},
        {Step::kDown, kTab, kToolLasso},
        {Step::kUp, kSpace, kToolLasso},
        {Step::kUp, kTab, kToolPencil}}},
      {"Tab then Space, Space up first",
       kToolPencil,
       {{Step::kDown, kTab, kToolLasso},
        {Step::kDown, kSpace, kToolArrow},
        {Step::kUp, kSpace, kToolLasso},
        {Step::kUp, kTab, kToolPencil}}},
      {"a toolbar choice while held stays",
       kToolPencil,
       {{Step::kDown, kTab, kToolLasso}, {Step::kToolbarBrush, 0, kToolBrush}, {Step::kUp, kTab, kToolBrush}}},
      {"the Lasso chosen before Tab stays", kToolLasso, {{Step::kDown, kTab, kToolLasso}, {Step::kUp, kTab, kToolLasso}}},
      {"losing the focus gives the tool back",
       kToolPencil,
       {{Step::kDown, kSpace, kToolArrow}, {Step::kFocusLost, 0, kToolPencil}, {Step::kUp, kSpace, kToolPencil}}},
      {"a release whose press came before stays alone", kToolPencil, {{Step::kUp, kTab, kToolPencil}}},
  };
  for (const Run& run : runs) {
    SCOPED_TRACE(run.name);
    ChooseTool(run.start);
    // The run that loses the focus leaves the view without it, so each run has to take it again
    // before its keys.
    view.setFocus();
    int index = 0;
    for (const Event& e : run.events) {
      const QString text = e.key == kTab ? "\t" : " ";
      switch (e.step) {
        case Step::kDown: PressKey(view, e.key, Qt::NoModifier, text); break;
        case Step::kRepeat:
          // An auto-repeat comes as a release and a press, both marked as repeats. If the view
          // took this release for a real one it would give the lent tool back while the key is
          // still down.
          ReleaseKey(view, e.key, Qt::NoModifier, text, true);
          PressKey(view, e.key, Qt::NoModifier, text, true);
          break;
        case Step::kUp: ReleaseKey(view, e.key, Qt::NoModifier, text); break;
        case Step::kToolbarBrush: ChooseTool(kToolBrush); break;
        case Step::kFocusLost: view.clearFocus(); break;
      }
      EXPECT_EQ(CurrentNumber(), e.expected) << "after event " << index;
      // Panel and toolbar button are checked after every event too, since lending a tool has to
      // switch all three together.
      EXPECT_EQ(currentPanel, kToolPanels[e.expected]) << "after event " << index;
      EXPECT_EQ(currentCode, ToolButtonIndex(e.expected)) << "after event " << index;
      ++index;
    }
  }
  // Tab never moves the focus on.
  EXPECT_TRUE(view.hasFocus());
}

TEST_F(ViewKeysTest, ArrowsNudgeTheSelectionByOneOrEightPixelsAsOneStep) {
  CPicShape* shape = AddShape(CounterclockwiseSquare(720, 720, 2160, 2160));
  // Only a selected shape can be nudged. This happens before the undo steps are counted, so the
  // count below covers the arrow keys alone.
  Change([&] { shape->SetSelected(true); });
  // With more than one unit to the pixel, a nudge by a pixel cannot be mistaken for a nudge by a
  // single document unit.
  ASSERT_GT(view.UnitsPerPixel(), 1);
  const int32_t pixel = view.UnitsPerPixel();
  auto origin = [&] {
    Rect bounds;
    view.GetSelectionBounds(bounds);
    return Point{bounds.xmin, bounds.ymin};
  };
  const Point start = origin();
  const int steps = UndoSteps();
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    int32_t dx, dy;  // pixels
  } cases[] = {
      {Qt::Key_Right, Qt::NoModifier, 1, 0},   {Qt::Key_Down, Qt::NoModifier, 0, 1},
      {Qt::Key_Left, Qt::ControlModifier, -8, 0}, {Qt::Key_Up, Qt::ControlModifier, 0, -8},
      {Qt::Key_Right, Qt::ControlModifier, 8, 0},
  };
  // The expected origin adds up over the keys. After all five it is 1 pixel right of the start and
  // 7 above it: 1 - 8 + 8 across and 1 - 8 down.
  Point expected = start;
  for (const Case& c : cases) {
    Type(c.key, c.modifiers);
    expected.x += c.dx * pixel;
    expected.y += c.dy * pixel;
    EXPECT_EQ(origin(), expected) << c.key;
  }
  EXPECT_EQ(UndoSteps(), steps + 1) << "successive nudges are one step";
  // A single undo has to take back all five nudges, which it can only do if they were joined into
  // one step.
  view.OnEditUndo();
  EXPECT_EQ(origin(), start);
}

// An arrow or Delete with nothing selected changes nothing: no step, no
// modified mark, and what could be redone stays.
TEST_F(ViewKeysTest, KeysWithNothingSelectedOpenNoChange) {
  AddShape(CounterclockwiseSquare(720, 720, 2160, 2160));
  // Undoing the new shape leaves an empty page with one step to redo. Opening a change would drop
  // that step, so it serves as a witness for the keys below.
  view.OnEditUndo();
  ASSERT_EQ(RedoSteps(), 1);
  const int32_t changes = Page().changeCount;
  // Adding and undoing the shape may have marked the document, so the mark is cleared to let the
  // last check see the keys alone.
  drawing.SetModifiedFlag(false);
  for (const int key : {Qt::Key_Left, Qt::Key_Down, Qt::Key_Delete, Qt::Key_Backspace}) {
    Type(key);
    // Each key is tried with Ctrl as well, because Ctrl turns an arrow into the larger nudge.
    Type(key, Qt::ControlModifier);
  }
  EXPECT_EQ(Page().changeCount, changes);
  EXPECT_EQ(RedoSteps(), 1);
  EXPECT_FALSE(drawing.IsModified());
}

TEST_F(ViewKeysTest, PageKeysGoThroughThePageChain) {
  CDocumentPage* pages[3] = {drawing.firstPage};
  for (int i = 1; i < 3; ++i) {
    pages[i] = new CDocumentPage();  // the drawing's once linked
    pages[i]->Init(drawing);
    // Each page goes in after the one made before it, so the chain reads first, second, third.
    drawing.InsertPageAfter(pages[i], pages[i - 1]);
  }
  CDocumentPage* first = pages[0];
  CDocumentPage* second = pages[1];
  CDocumentPage* third = pages[2];
  struct Case {
    int key;
    CDocumentPage* shown;
  } cases[] = {
      {Qt::Key_PageUp, first},   // none before the first
      {Qt::Key_PageDown, second}, {Qt::Key_PageDown, third},
      {Qt::Key_PageDown, third},  // none after the last
      {Qt::Key_PageUp, second},  {Qt::Key_Home, first},
      {Qt::Key_End, third},
  };
  // The cases build on each other, each key starting from the page the last one left shown. End
  // follows Home so that it has to jump from the first page past the second to the third.
  for (const Case& c : cases) {
    Type(c.key);
    EXPECT_EQ(view.ShownPage(), c.shown) << c.key;
  }
}

}  // namespace
}  // namespace penmoor
