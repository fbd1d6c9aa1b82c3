// The editing commands in the running editor: each chosen from its real
// menu or typed as its key leaves one undo step, which Undo reverts and
// Redo repeats; and the cases of each command worth a table.
#include <QMenu>
#include <functional>
#include <sstream>

#include "editing/commands/align_rects.h"
#include "editing/commands/command_prompts.h"
#include "editing/commands/editing_command_ids.h"
#include "editing/view/view_command_ids.h"
#include "model/document/trim_undo_list.h"
#include "model/planar/map_ops.h"
#include "platform/ui/command_ids.h"
#include "tests/editing/commands/editor_fixture.h"
#include "tests/editing/commands/wave_stroke.h"

namespace penmoor {
namespace {

// The page as the tests compare it: each child of the edited group,
// back to front, with its kind, flags, bounds and matrix, and the
// group's own drawing.
std::string Fingerprint(CPicShape& group) {
  std::ostringstream out;
  for (const CPicObj* child = group.backmost; child != nullptr; child = child->front) {
    const Rect r = BoundsOf(*child);
    Matrix m;
    child->GetMatrix(m);
    out << (dynamic_cast<const CPicText*>(child) ? "text" : "shape") << " flags " << int(child->flags & kObjSavedFlags)
        << " " << r.xmin << "," << r.ymin << "-" << r.xmax << "," << r.ymax << " m " << m.a << " " << m.b << " "
        << m.c << " " << m.d;
    if (auto* shape = dynamic_cast<const CPicShape*>(child)) out << " edges " << shape->map.edgeCount;
    out << "; ";
  }
  // The drawing's curves, summed: a refit moves some of them.
  int64_t sum = 0;
  IndexScan scan;
  StartIndexScan(scan, group.map.index, kQuadEdgeItems, nullptr);
  while (Edge* edge = NextEdge(scan)) {
    const Curve& c = edge->curve;
    sum += int64_t{c.start.x} + c.start.y + 3 * (int64_t{c.control.x} + c.control.y) + 7 * (int64_t{c.end.x} + c.end.y);
  }
  out << "drawing " << group.map.edgeCount << " " << sum;
  return out.str();
}

struct MenuCommand {
  const char* menu;
  uint32_t id;
  std::function<void(EditorCommandsTest&)> answer;  // the dialog's answer, when it asks
};

class CommandsProgramTest : public EditorCommandsTest {
 protected:
  // Two squares and a turned text, all selected, and a selected square
  // of the page's own drawing.
  void Populate() {
    AddSquare(720, 720, 1440);
    AddSquare(2880, 1440, 720);
    CPicText* text = AddText("Turned");
    Matrix turn;
    Matrix::SetRotation(30 * kDegree, turn);
    Change([&] { text->Transform(turn); });
    // A square and a wavering line that Smooth and Straighten refit.
    DrawSelected({"4320,4320 5760,4320 5760,5760 4320,5760 4320,4320", WaveStroke(720, 6000)});
  }
};

TEST_F(CommandsProgramTest, EachMenuCommandIsOneStepThatUndoRevertsAndRedoRepeats) {
  const std::vector<MenuCommand> commands = {
      {"&Tools", kCmdFlipHorizontal, nullptr},
      {"&Tools", kCmdFlipVertical, nullptr},
      {"&Tools", kCmdRotateLeft, nullptr},
      {"&Tools", kCmdRotateRight, nullptr},
      {"&Tools", kCmdScaleByPercent, [](EditorCommandsTest& t) { t.commandPrompts->percents.push_back(50.0); }},
      {"&Tools", kCmdSmoothStroke, nullptr},
      {"&Tools", kCmdStraighten, nullptr},
      {"&Tools", kCmdRemoveColor, nullptr},
      {"O&bject", kCmdCreateGroup, nullptr},
      {"O&bject", kCmdBreakApart, nullptr},
      {"O&bject", kCmdMoveToFront, nullptr},
      {"O&bject", kCmdMoveToBack, nullptr},
      {"O&bject", kCmdRemoveTransform, nullptr},
      {"O&bject", kCmdLock, nullptr},
      {"O&bject", kCmdLockAsBackground, nullptr},
      {"F&ormat", kCmdAlign,
       [](EditorCommandsTest& t) { t.commandPrompts->aligns.push_back(AlignChoices{1, 1, 0}); }},
      {"&Edit", kCmdDeselectAll, nullptr},
  };
  for (const MenuCommand& command : commands) {
    SCOPED_TRACE(command.id);
    View().BeginTextEdit(nullptr);
    Change([&] {
      while (Group().frontmost != nullptr) Group().frontmost->Delete();
      RequireSuccess(SelectAllInMap(Group().map, true));
      RequireSuccess(DeleteSelectionInMap(Group().map));
    });
    Populate();
    if (command.id == kCmdMoveToBack) {
      // Something unselected in front, so that the order changes.
      AddSquare(6000, 720, 720, false);
      Change([&] { Group().backmost->SetSelected(false); });
    }
    if (command.id == kCmdMoveToFront) {
      Change([&] { Group().frontmost->SetSelected(false); });
    }
    // The list keeps a limited number of steps, so it starts empty.
    TrimUndoList(Page().undoList, 0);
    const std::string before = Fingerprint(Group());
    const int steps = UndoSteps();
    if (command.answer) command.answer(*this);
    ASSERT_TRUE(Choose(command.menu, command.id));
    EXPECT_EQ(UndoSteps(), steps + 1);
    const std::string after = Fingerprint(Group());
    EXPECT_NE(after, before);
    ASSERT_TRUE(Choose("&Edit", kCmdEditUndo));
    EXPECT_EQ(Fingerprint(Group()), before);
    ASSERT_TRUE(Choose("&Edit", kCmdEditRedo));
    EXPECT_EQ(Fingerprint(Group()), after);
  }
  EXPECT_TRUE(prompts.messages.empty()) << prompts.messages.front();
}

TEST_F(CommandsProgramTest, TheCommandKeysReachTheirCommands) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    std::function<void()> check;
  };
  AddSquare(720, 720, 1440);
  AddSquare(2880, 720, 1440);
  CPicShape* back = dynamic_cast<CPicShape*>(Group().backmost);
  CPicShape* front = dynamic_cast<CPicShape*>(Group().frontmost);
  const std::vector<Case> cases = {
      {Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, [&] { EXPECT_FALSE(View().HasSelection()); }},
      {Qt::Key_A, Qt::ControlModifier, [&] { EXPECT_TRUE(back->flags & kObjSelected); }},
      {Qt::Key_F, Qt::ControlModifier, [&] { EXPECT_EQ(Group().frontmost, front) << "the order among them stays"; }},
      {Qt::Key_G, Qt::ControlModifier, [&] {
         ASSERT_NE(Group().frontmost, nullptr);
         EXPECT_EQ(Group().frontmost, Group().backmost);  // one group holds both
         EXPECT_NE(dynamic_cast<CPicShape*>(Group().frontmost)->frontmost, nullptr);
       }},
      {Qt::Key_K, Qt::ControlModifier, [&] {
         int children = 0;
         for (CPicObj* c = Group().frontmost; c != nullptr; c = c->back) ++children;
         EXPECT_EQ(children, 3);  // the two squares and the group's own (empty) drawing
       }},
      {Qt::Key_B, Qt::ControlModifier, [&] { EXPECT_TRUE(Group().backmost->flags & kObjSelected); }},
  };
  for (const Case& c : cases) {
    TrimUndoList(Page().undoList, 0);
    const int steps = UndoSteps();
    TypeKey(View(), c.key, c.modifiers);
    DeliverDeferredDeletes();
    EXPECT_EQ(UndoSteps(), steps + 1) << c.key;
    c.check();
  }
  // Ctrl+T opens the Font dialog, which answers Cancel for now.
  TypeKey(View(), Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(commandPrompts->samples.size(), 1u);
}

TEST_F(CommandsProgramTest, RotateRightTurnsClockwiseAboutTheCentreAndFlipsMirror) {
  // A small square in the corner of a large one shows which way they
  // turned; the centre of both stays.
  CPicShape* shape = AddSquare(1440, 1440, 2880);
  CPicShape* marker = AddSquare(1440, 1440, 720);  // in the top-left corner of the square
  const Rect square = BoundsOf(*shape);
  struct Case {
    uint32_t id;
    Rect marker;  // where the corner square goes
  } cases[] = {
      // Clockwise on the screen (y down): the top-left corner goes to the top right.
      {kCmdRotateRight, {3600, 4320, 1440, 2160}},
      {kCmdRotateLeft, {1440, 2160, 1440, 2160}},
      {kCmdFlipHorizontal, {3600, 4320, 1440, 2160}},
      {kCmdFlipVertical, {3600, 4320, 3600, 4320}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ASSERT_TRUE(Choose("&Tools", c.id));
    const Rect both = [&] {
      Rect r = BoundsOf(*shape);
      Rect::Union(r, BoundsOf(*marker), r);
      return r;
    }();
    EXPECT_TRUE(Rect::NearlyEqual(both, square, 2)) << "the centre stays: " << both.xmin << "," << both.ymin << "-" << both.xmax << "," << both.ymax;
    EXPECT_TRUE(Rect::NearlyEqual(BoundsOf(*marker), c.marker, 2))
        << BoundsOf(*marker).xmin << "," << BoundsOf(*marker).ymin;
  }
}

TEST_F(CommandsProgramTest, ScaleByPercentOpensWithTheLastConfirmedValue) {
  CPicShape* shape = AddSquare(1440, 1440, 1440);
  commandPrompts->percents = {200.0, std::nullopt, 50.0};
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Choose("&Tools", kCmdScaleByPercent));
  EXPECT_EQ(commandPrompts->shownPercents, (std::vector<double>{100.0, 200.0, 200.0}));
  // 200 % then 50 % about the centre: back to the start.
  const Rect scaled = BoundsOf(*shape);
  EXPECT_TRUE(Rect::NearlyEqual(scaled, Rect{1440, 2880, 1440, 2880}, 2)) << scaled.xmin << "," << scaled.xmax << " " << scaled.ymin << "," << scaled.ymax;
  EXPECT_EQ(LastScalePercent(), 50.0);
}

// A turned object loses its turn exactly, so the command is off after
// it; the centre of its bounds stays.
TEST_F(CommandsProgramTest, RemoveTransformLeavesExactlyTheIdentityForEveryAngle) {
  for (int32_t degrees : {30, 45, 60, 90, 135, 200, 317}) {
    SCOPED_TRACE(degrees);
    CPicText* text = AddText("abc");
    Matrix turn;
    Matrix::SetRotation(degrees * kDegree, turn);
    Change([&] { text->Transform(turn); });
    Point centre;
    Rect::HandlePoint(BoundsOf(*text), kCentreHandle, centre);
    ASSERT_TRUE(Choose("O&bject", kCmdRemoveTransform));
    Matrix m;
    text->GetMatrix(m);
    EXPECT_EQ(m.a, kFixedOne);
    EXPECT_EQ(m.b, 0);
    EXPECT_EQ(m.c, 0);
    EXPECT_EQ(m.d, kFixedOne);
    Point after;
    Rect::HandlePoint(BoundsOf(*text), kCentreHandle, after);
    EXPECT_NEAR(after.x, centre.x, 2);
    EXPECT_NEAR(after.y, centre.y, 2);
    EXPECT_FALSE(ItemIn("O&bject", kCmdRemoveTransform).enabled);
    Change([&] { text->Delete(); });
  }
}

TEST_F(CommandsProgramTest, CreateGroupOfNothingEntersAnEmptyGroupThatEditPageDeletes) {
  AddSquare(720, 720, 720, false);
  ASSERT_TRUE(Choose("O&bject", kCmdCreateGroup));
  CPicObj* made = View().EditedGroup();
  ASSERT_NE(made, View().RootObject());
  EXPECT_TRUE(ItemIn("O&bject", kCmdEditPage).enabled);
  ASSERT_TRUE(Choose("O&bject", kCmdEditPage));
  EXPECT_EQ(View().EditedGroup(), View().RootObject());
  int children = 0;
  for (CPicObj* c = Group().frontmost; c != nullptr; c = c->back) ++children;
  EXPECT_EQ(children, 1);

  // A group with content is only left.
  ASSERT_TRUE(Choose("O&bject", kCmdCreateGroup));
  CPicObj* full = View().EditedGroup();
  Change([&] { full->InsertChild(ShapeWithStrokes({"0,0 720,720"}), InsertWhere::kFrontmost); });
  ASSERT_TRUE(Choose("O&bject", kCmdEditPage));
  EXPECT_EQ(Group().frontmost, full);
}

TEST_F(CommandsProgramTest, CreateGroupGathersObjectsAndBakesDrawingPartsIntoTheGroup) {
  CPicText* text = AddText("abc");
  DrawSelected({"4320,4320 5760,4320 5760,5760 4320,4320"});
  ASSERT_TRUE(Choose("O&bject", kCmdCreateGroup));
  auto* group = dynamic_cast<CPicShape*>(Group().frontmost);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->back, nullptr);  // the only child
  EXPECT_EQ(group->frontmost, text);
  EXPECT_EQ(group->backmost, text);
  EXPECT_GT(group->map.edgeCount, 0u);
  EXPECT_EQ(Group().map.edgeCount, 0u);
  EXPECT_TRUE(group->flags & kObjSelected);
}

TEST_F(CommandsProgramTest, LockUnlockAndEditObject) {
  CPicShape* a = AddSquare(720, 720, 720);
  CPicShape* b = AddSquare(2160, 720, 720, false);
  ASSERT_TRUE(Choose("O&bject", kCmdLock));
  EXPECT_TRUE(a->flags & kObjLocked);
  EXPECT_FALSE(a->flags & kObjSelected);
  EXPECT_TRUE(ItemIn("O&bject", kCmdUnlockAll).enabled);
  Change([&] { b->SetSelected(true); });
  ASSERT_TRUE(Choose("O&bject", kCmdUnlockAll));
  EXPECT_FALSE(a->flags & kObjLocked);
  EXPECT_TRUE(a->flags & kObjSelected);
  EXPECT_FALSE(b->flags & kObjSelected) << "only what it unlocked is selected";

  ASSERT_TRUE(Choose("O&bject", kCmdEditObject));
  EXPECT_EQ(View().EditedGroup(), a);
}

TEST_F(CommandsProgramTest, SelectAllWhileATextIsEditedSelectsItsCharacters) {
  CPicText* text = AddText("hello world");
  AddSquare(4320, 720, 720, false);
  View().BeginTextEdit(text);
  Change([&] { text->SetSelection(2, 4); });
  ASSERT_TRUE(Choose("&Edit", kCmdEditSelectAll));
  int32_t start = 0, end = 0;
  text->GetSelection(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, text->CharCount() - 1);
  EXPECT_FALSE(Group().frontmost->flags & kObjSelected);
  // The menus offer Deselect All only for objects (it follows
  // HasSelection, false while a text is edited); its handler collapses a
  // text selection to its end.
  Change([&] { text->SetSelection(2, 4); });
  EXPECT_FALSE(ItemIn("&Edit", kCmdDeselectAll).enabled);
  ASSERT_TRUE(View().OnCmdMsg(kCmdDeselectAll, CommandCode::kCommand, nullptr));
  text->GetSelection(start, end);
  EXPECT_EQ(start, 4);
  EXPECT_EQ(end, 4);
}

TEST_F(CommandsProgramTest, AlignUsesTheLastChoicesAndCountsOnlyObjectsWithBounds) {
  CPicShape* a = AddSquare(720, 720, 720);
  CPicShape* b = AddSquare(2880, 1440, 1440);
  commandPrompts->aligns = {AlignChoices{kAlignToMin, kAlignToMin, 0}, std::nullopt};
  ASSERT_TRUE(Choose("F&ormat", kCmdAlign));
  EXPECT_EQ(BoundsOf(*a).xmin, BoundsOf(*b).xmin);
  EXPECT_EQ(BoundsOf(*a).ymin, BoundsOf(*b).ymin);
  ASSERT_TRUE(Choose("F&ormat", kCmdAlign));
  EXPECT_EQ(commandPrompts->shownAlign, (std::vector<AlignChoices>{{0, 0, 0}, {kAlignToMin, kAlignToMin, 0}}));

  // One object with bounds and an empty group: a distribution has no gap
  // to share and leaves the object where it is.
  auto* empty = new CPicShape();
  Change([&] {
    Group().InsertChild(empty, InsertWhere::kFrontmost);
    empty->SetSelected(true);
    b->SetSelected(false);
  });
  const Rect before = BoundsOf(*a);
  commandPrompts->aligns = {AlignChoices{kSpaceGaps, kSpaceCentre, 0}};
  ASSERT_TRUE(Choose("F&ormat", kCmdAlign));
  EXPECT_EQ(BoundsOf(*a), before);
}

// Undo is a change of the page of its own, so Smooth after it starts
// again at strength 0 and gives what the first Smooth gave.
TEST_F(CommandsProgramTest, SmoothAfterUndoStartsAgainAtTheFirstStrength) {
  DrawSelected({WaveStroke(720, 2000)});
  const std::string drawn = Fingerprint(Group());
  ASSERT_TRUE(Choose("&Tools", kCmdSmoothStroke));
  const std::string once = Fingerprint(Group());
  ASSERT_NE(once, drawn);
  ASSERT_TRUE(Choose("&Edit", kCmdEditUndo));
  ASSERT_EQ(Fingerprint(Group()), drawn);
  ASSERT_TRUE(Choose("&Tools", kCmdSmoothStroke));
  EXPECT_EQ(Fingerprint(Group()), once);
}

// Lines go black and fills white, black and white stay; drawing parts
// come out as a selected floating shape.
TEST_F(CommandsProgramTest, RemoveColorMakesTheSelectionBlackAndWhite) {
  struct Case {
    uint32_t colour;
    uint32_t line;  // what a line of that colour becomes
    uint32_t fill;  // and a fill
  } cases[] = {
      {0xFF0000FF, 0xFF000000, 0xFFFFFFFF},
      {0xFF808080, 0xFF000000, 0xFFFFFFFF},
      {0xFF000000, 0xFF000000, 0xFF000000},
      {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colour);
    Change([&] {
      while (Group().frontmost != nullptr) Group().frontmost->Delete();
    });
    auto* shape = new CPicShape();
    const uint16_t line = SolidLine(shape->map, 20, c.colour);
    const uint16_t fill = SolidFill(shape->map, c.colour);
    ASSERT_EQ(AddStroke(shape->map, "720,720 2160,720 2160,2160 720,2160 720,720", {line, fill, 0}), 0);
    CommitEdit(shape->map);
    Change([&] {
      Group().InsertChild(shape, InsertWhere::kFrontmost);
      shape->SetSelected(true);
    });
    ASSERT_TRUE(Choose("&Tools", kCmdRemoveColor));
    IndexScan scan;
    StartIndexScan(scan, shape->map.index, kQuadEdgeItems, nullptr);
    while (Edge* edge = NextEdge(scan)) {
      LineStyle style;
      GetLineStyle(shape->map, edge->line, style);
      EXPECT_EQ(style.colour, c.line);
      for (const HalfEdge& half : edge->half) {
        if (!HasStyle(half.fill)) continue;
        FillStyle f;
        GetFillStyle(shape->map, half.fill, f);
        EXPECT_EQ(f.colour, c.fill);
      }
    }
  }
  // Drawing parts are lifted into a selected floating shape first.
  DrawSelected({"4320,4320 5760,4320 5760,5760 4320,4320"});
  ASSERT_TRUE(Choose("&Tools", kCmdRemoveColor));
  EXPECT_EQ(Group().map.edgeCount, 0u);
  ASSERT_NE(Group().backmost, nullptr);
  EXPECT_EQ(Group().backmost->flags & (kObjFloating | kObjSelected), kObjFloating | kObjSelected);
}

}  // namespace
}  // namespace penmoor
