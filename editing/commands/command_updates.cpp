// Whether the menus offer the editing commands: each command's rule,
// asked of the active view before a menu opens and while idle. The
// clipboard's commands have theirs in editing/clipboard; the rulers and
// the page tabs have no handler here yet, so the route disables them.
#include <array>
#include <functional>

#include "editing/commands/editing_command_ids.h"
#include "editing/commands/editing_commands.h"
#include "editing/commands/exact_inverse.h"
#include "editing/commands/view_change.h"
#include "editing/tools/tool.h"
#include "editing/tools/tool_ids.h"
#include "editing/view/view_tools.h"
#include "model/document/pic_ole.h"
#include "model/objects/pic_shape.h"
#include "model/planar/map_ops.h"
#include "model/text/pic_text.h"

namespace penmoor {

namespace {

// The Text panel's controls refreshed after its style follows the text.
constexpr uint32_t kTextColourControl = 32979;
constexpr uint32_t kBoldControl = 124;
constexpr uint32_t kItalicControl = 125;

using Rule = bool (*)(const CTabloView&);

bool Selection(const CTabloView& view) { return view.HasSelection(); }
bool DrawingParts(const CTabloView& view) { return view.HasSelectedDrawingParts(); }
bool Objects(const CTabloView& view) { return view.HasSelectedObjects(); }
bool Always(const CTabloView&) { return true; }

// Looks at the direct children of the edited group only, from the front, and stops at the first
// match. No edited group counts as no match.
bool AnyChild(const CTabloView& view, const std::function<bool(const CPicObj&)>& test) {
  const CPicShape* group = view.EditedShape();
  if (group == nullptr) return false;
  for (const CPicObj* child = group->frontmost; child != nullptr; child = child->back) {
    if (test(*child)) return true;
  }
  return false;
}

// Offered when at least one selected child is a group, a text or an embedded object; other
// selected children do not prevent it. While a text is being edited the selection concerns its
// characters, so the answer is no.
bool CanBreakApart(const CTabloView& view) {
  return view.EditedText() == nullptr && AnyChild(view, [](const CPicObj& child) {
           return IsSelected(child) && (IsGroup(child) || dynamic_cast<const CPicText*>(&child) != nullptr ||
                                        dynamic_cast<const CPicOle*>(&child) != nullptr);
         });
}

bool CanEditObject(const CTabloView& view) {
  CPicShape* group = view.EditedShape();
  // Selected parts of the drawing rule the command out, as the object to edit would no longer be
  // the only thing selected.
  if (view.EditedText() != nullptr || group == nullptr || MapHasSelection(group->map)) return false;
  const CPicObj* only = nullptr;
  for (const CPicObj* child = group->frontmost; child != nullptr; child = child->back) {
    if (!IsSelected(*child)) continue;
    // A second selected child ends the search, because exactly one object can be opened.
    if (only != nullptr) return false;
    only = child;
  }
  // An embedded object does not qualify here, unlike in CanBreakApart.
  return only != nullptr && (IsGroup(*only) || dynamic_cast<const CPicText*>(only) != nullptr);
}

// One selected child whose matrix passes HasLinearTransform is enough; a child that yields no
// matrix is passed over.
bool CanRemoveTransform(const CTabloView& view) {
  return view.EditedText() == nullptr && AnyChild(view, [](const CPicObj& child) {
           Matrix m;
           return IsSelected(child) && child.GetMatrix(m) && HasLinearTransform(m);
         });
}

// Ignores the selection: a single locked child anywhere in the edited group enables the command.
bool CanUnlockAll(const CTabloView& view) { return AnyChild(view, IsLocked); }

struct EnableRule {
  uint32_t id;
  Rule rule;
};

// The count has to match the list. Too many entries do not compile, but a count set too high would
// add entries with a null rule, which the update handler would call. Align is offered for any
// selection, though AlignSelection moves nothing with fewer than two objects.
constexpr std::array<EnableRule, 19> kEnableRules{{
    {kCmdSmoothStroke, DrawingParts},    {kCmdStraighten, DrawingParts},  {kCmdRemoveColor, Selection},
    {kCmdBreakApart, CanBreakApart},     {kCmdMoveToBack, Objects},       {kCmdMoveToFront, Objects},
    {kCmdFlipHorizontal, Selection},     {kCmdFlipVertical, Selection},   {kCmdRotateLeft, Selection},
    {kCmdRotateRight, Selection},        {kCmdEditObject, CanEditObject}, {kCmdRemoveTransform, CanRemoveTransform},
    {kCmdScaleByPercent, Selection},     {kCmdAlign, Selection},          {kCmdParagraph, Always},
    {kCmdFont, Always},                  {kCmdLock, Objects},             {kCmdLockAsBackground, Objects},
    {kCmdUnlockAll, CanUnlockAll},
}};

struct AlignmentCheck {
  uint32_t id;
  uint8_t alignment;
};

// Commands that show a check mark for the alignment they stand for; they get no enable rule from
// the table above.
constexpr std::array<AlignmentCheck, 4> kAlignmentChecks{{
    {kCmdAlignLeft, kAlignLeft},
    {kCmdAlignRight, kAlignRight},
    {kCmdAlignCenter, kAlignCentre},
    {kCmdJustify, kAlignJustify},
}};

// The Text tool takes the attribute when the selection agrees on it
// (Bold, Italic and Alignment then take every attribute it agrees on),
// and its panel shows it.
enum class Take { kOwn, kAllUniform };

// Copies attributes from the selected text to the Text tool, so that the next text starts out like
// it. own is the attribute that must be uniform for anything to happen, and control is the panel
// control to refresh.
void FollowText(CTabloView& view, TextStyleMask own, Take take, uint32_t control) {
  ViewToolSource* source = GetViewToolSource();
  // Without a tool source there is no Text tool to update.
  if (source == nullptr) return;
  TextStyle style;
  const TextStyleMask uniform = view.GetSelectionTextStyle(style);
  // A mixed attribute leaves the tool's style and panel as they were.
  if ((uniform & own) == 0) return;
  // If the selection agrees on bold and size, following bold with kAllUniform sets both, while
  // following size with kOwn sets the size alone.
  source->SetTextToolStyle(style, take == Take::kOwn ? own : uniform);
  source->ToolByNumber(kToolText).UpdatePanel(static_cast<int32_t>(control));
}

// These update handlers leave the CommandUI alone; they use the regular update calls as the moment
// to bring the tool in line with the text.
void FollowTextPanel(CTabloView& view, CommandMap& map) {
  auto alignment = [&view] { FollowText(view, kStyleAlignment, Take::kAllUniform, kCmdTextAlignment); };
  auto bold = [&view] { FollowText(view, kStyleBold, Take::kAllUniform, kBoldControl); };
  auto italic = [&view] { FollowText(view, kStyleItalic, Take::kAllUniform, kItalicControl); };
  map.OnUpdate(kCmdTextFont, [&view](CommandUI&) { FollowText(view, kStyleFace, Take::kOwn, kCmdTextFont); });
  // The helpers are captured by copy because they are locals of this function, gone by the time
  // the handler runs. The font size update also carries the colour, which has no handler of its
  // own here, and repeats the three attributes that do.
  map.OnUpdate(kCmdTextFontSize, [=, &view](CommandUI&) {
    FollowText(view, kStyleSize, Take::kOwn, kCmdTextFontSize);
    FollowText(view, kStyleColour, Take::kOwn, kTextColourControl);
    alignment();
    bold();
    italic();
  });
  map.OnUpdate(kCmdTextAlignment, [=](CommandUI&) { alignment(); });
  map.OnUpdate(kCmdBold, [=](CommandUI&) { bold(); });
  map.OnUpdate(kCmdItalic, [=](CommandUI&) { italic(); });
}

}  // namespace

void AddCommandUpdates(CTabloView& view) {
  CommandMap& map = view.Commands();
  for (const EnableRule& rule : kEnableRules) {
    // The rule is copied into the handler and asked afresh at each update, so the menu follows the
    // selection of the moment.
    map.OnUpdate(rule.id, [&view, test = rule.rule](CommandUI& ui) { ui.Enable(test(view)); });
  }
  for (const AlignmentCheck& check : kAlignmentChecks) {
    map.OnUpdate(check.id, [&view, check](CommandUI& ui) {
      TextStyle style;
      // The mask tells whether style.alignment means anything. With left and right aligned
      // paragraphs selected together the bit is clear, and all four commands show unchecked.
      const bool uniform = (view.GetSelectionTextStyle(style) & kStyleAlignment) != 0;
      ui.SetCheck(uniform && style.alignment == check.alignment ? kChecked : kUnchecked);
    });
  }
  FollowTextPanel(view, map);
}

}  // namespace penmoor
