// Which editing commands the real menus offer, situation by situation:
// one row per command, one column per situation, '+' enabled.
#include <functional>

#include "editing/commands/editing_command_ids.h"
#include "editing/view/view_command_ids.h"
#include "model/planar/map_ops.h"
#include "platform/ui/command_ids.h"
#include "shell/frames/editor_commands.h"
#include "tests/editing/commands/editor_fixture.h"

namespace penmoor {
namespace {

// Builds a table of which menu items are enabled and compares it with the expected one. For each
// situation the test empties the page with Clear, lets the situation's function set up its state
// through the fixture, and then reads the item of each row without choosing it. Position s of a
// row's string belongs to situation s, so adding, removing or moving a situation means changing
// each row's string in the same way.
class CommandStatesTest : public EditorCommandsTest {
 public:
  // Brings the editor back to the first situation, "nothing", whatever the last one left. Text
  // editing ends and the group is left before the deletion, so that the view is not still editing
  // something that is about to go.
  void Clear() {
    View().BeginTextEdit(nullptr);
    View().LeaveGroup();
    Change([&] {
      while (Group().frontmost != nullptr) Group().frontmost->Delete();
      // The page's own drawing is no child object, so the loop above misses it; its parts are
      // selected and deleted in the map itself.
      RequireSuccess(SelectAllInMap(Group().map, true));
      RequireSuccess(DeleteSelectionInMap(Group().map));
    });
  }
  void DrawnParts() { DrawSelected({"4320,4320 5760,4320 5760,5760 4320,4320"}); }
  CPicText* EditedText(bool withSelection) {
    CPicText* text = AddText("hello", false);
    View().BeginTextEdit(text);
    // Positions 1 to 3 select the "el" of "hello"; 1 to 1 is a bare caret. Copy is expected only
    // for the former.
    Change([&] { text->SetSelection(1, withSelection ? 3 : 1); });
    return text;
  }
};

struct Situation {
  const char* name;
  std::function<void(CommandStatesTest&)> make;
};

struct Row {
  const char* menu;
  uint32_t id;
  const char* enabled;  // a character per situation
};

TEST_F(CommandStatesTest, EachCommandIsOfferedByItsRule) {
  const std::vector<Situation> situations = {
      {"nothing", [](CommandStatesTest&) {}},
      {"one shape", [](CommandStatesTest& t) { t.AddSquare(720, 720, 720); }},
      {"two objects",
       [](CommandStatesTest& t) {
         // One object of each kind. Edit Object, on for a single shape, is expected off here.
         t.AddSquare(720, 720, 720);
         t.AddText("abc");
       }},
      {"drawing parts", [](CommandStatesTest& t) { t.DrawnParts(); }},
      {"a floating part",
       [](CommandStatesTest& t) {
         t.DrawnParts();
         t.View().FloatSelectedParts();
       }},
      {"text edited, caret", [](CommandStatesTest& t) { t.EditedText(false); }},
      {"text edited, selection", [](CommandStatesTest& t) { t.EditedText(true); }},
      {"a locked child",
       [](CommandStatesTest& t) {
         // Select All stays on beside a locked child, while the commands that act on a selection
         // go off.
         CPicShape* shape = t.AddSquare(720, 720, 720);
         t.Change([&] { shape->SetLocked(true, false); });
       }},
      {"inside a group",
       [](CommandStatesTest& t) {
         CPicShape* outer = t.AddSquare(720, 720, 720, false);
         auto* inner = ShapeWithStrokes({"0,0 720,0 720,720 0,0"});
         t.Change([&] { outer->InsertChild(inner, InsertWhere::kFrontmost); });
         t.View().EditGroup(*outer);
         // Selected inside the entered group, so the commands act on the inner shape while Edit
         // Page is on as well.
         t.Change([&] { inner->SetSelected(true); });
       }},
      {"a turned child",
       [](CommandStatesTest& t) {
         CPicText* text = t.AddText("abc");
         Matrix turn;
         Matrix::SetRotation(30 * kDegree, turn);
         t.Change([&] { text->Transform(turn); });
       }},
  };
  // Situations: nothing, shape, two, parts, floating, caret, selection,
  // locked, in a group, turned.
  const std::vector<Row> rows = {
      {"&Edit", kCmdEditCopy, "-++++-+-++"},
      {"&Edit", kCmdEditCut, "-++++-+-++"},
      {"&Edit", kCmdEditPaste, "----------"},  // the clipboard holds nothing
      {"&Edit", kCmdEditClear, "-++++-+-++"},
      {"&Edit", kCmdDuplicate, "-++++---++"},
      {"&Edit", kCmdEditSelectAll, "-+++++++++"},
      {"&Edit", kCmdDeselectAll, "-++++---++"},
      {"&Tools", kCmdRotate, "-++++---++"},
      {"&Tools", kCmdScale, "-++++---++"},
      {"&Tools", kCmdScaleByPercent, "-++++---++"},
      {"&Tools", kCmdSmoothStroke, "---++-----"},
      {"&Tools", kCmdStraighten, "---++-----"},
      {"&Tools", kCmdRemoveColor, "-++++---++"},
      {"&Tools", kCmdFlipVertical, "-++++---++"},
      {"&Tools", kCmdFlipHorizontal, "-++++---++"},
      {"&Tools", kCmdRotateLeft, "-++++---++"},
      {"&Tools", kCmdRotateRight, "-++++---++"},
      {"O&bject", kCmdCreateGroup, "++++++++++"},
      {"O&bject", kCmdBreakApart, "-++-----++"},
      {"O&bject", kCmdEditObject, "-+------++"},
      {"O&bject", kCmdEditPage, "--------+-"},
      {"O&bject", kCmdMoveToFront, "-++-----++"},
      {"O&bject", kCmdMoveToBack, "-++-----++"},
      {"O&bject", kCmdRemoveTransform, "---------+"},
      {"O&bject", kCmdLock, "-++-----++"},
      {"O&bject", kCmdLockAsBackground, "-++-----++"},
      {"O&bject", kCmdUnlockAll, "-------+--"},
      {"F&ormat", kCmdFont, "++++++++++"},
      {"F&ormat", kCmdParagraph, "++++++++++"},
      {"F&ormat", kCmdAlign, "-++++---++"},
      {"F&ormat", kCmdDeletePage, "----------"},  // one page only
      {"&View", kCmdRulers, "++++++++++"},
      {"&View", kCmdPageTabs, "++++++++++"},
  };
  // A '?' matches neither state, so a cell that was never filled shows up as a difference.
  std::vector<std::string> shown(rows.size(), std::string(situations.size(), '?'));
  for (size_t s = 0; s < situations.size(); ++s) {
    Clear();
    situations[s].make(*this);
    for (size_t r = 0; r < rows.size(); ++r) {
      const ItemState item = ItemIn(rows[r].menu, rows[r].id);
      // A missing item is reported without ending the test, so the rest of the table is still
      // compared.
      EXPECT_TRUE(item.found) << rows[r].id;
      shown[r][s] = item.enabled ? '+' : '-';
    }
  }
  // Whole rows are compared, so a failure prints both strings and the differing position names the
  // situation.
  for (size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(shown[r], rows[r].enabled) << "command " << rows[r].id;
}

}  // namespace
}  // namespace penmoor
