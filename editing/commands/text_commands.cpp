// Bold, Italic, the alignments, Font..., Paragraph... and the style
// commands of the Brush and the Pencil.
#include "editing/commands/text_commands.h"

#include <array>

#include "editing/commands/command_prompts.h"
#include "editing/commands/editing_command_ids.h"
#include "editing/commands/editing_commands.h"
#include "editing/commands/remove_color.h"
#include "editing/commands/view_change.h"
#include "editing/toolbox/brush_tool.h"
#include "editing/toolbox/line_style_prompt.h"
#include "editing/toolbox/pencil_tool.h"
#include "editing/tools/tool_ids.h"
#include "editing/view/keep_text_edit.h"
#include "editing/view/view_tools.h"
#include "model/objects/pic_shape.h"
#include "model/text/pic_text.h"

namespace penmoor {

namespace {

// A sample cut at the caret's word keeps at least this many characters.
constexpr size_t kMinSampleFromCaret = 3;
// UpdatePanel's flag that refreshes every control.
constexpr int32_t kFullPanelRefresh = 0;

// Ties a command id to the alignment it sets, so that AddTextCommands can register all the entries
// in one loop.
struct AlignmentCommand {
  uint32_t id;
  uint8_t alignment;
};

constexpr std::array<AlignmentCommand, 4> kAlignmentCommands{{
    {kCmdAlignLeft, kAlignLeft},
    {kCmdAlignRight, kAlignRight},
    {kCmdAlignCenter, kAlignCentre},
    {kCmdJustify, kAlignJustify},
}};

// Bold or italic: toggled where the selection agrees, else set.
void ToggleStyleFlag(CTabloView& view, uint8_t TextStyle::*flag, TextStyleMask bit) {
  // The mask returned tells which attributes are the same throughout the selection; only for those
  // does the value in style speak for all of it.
  TextStyle style;
  const TextStyleMask uniform = view.GetSelectionTextStyle(style);
  // With the bit in the mask, 0 becomes 1 and any other value becomes 0. Without it the value read
  // is ignored and the result is 1, so a partly bold selection turns wholly bold first and plain
  // on the next use.
  style.*flag = (uniform & bit) != 0 ? static_cast<uint8_t>(style.*flag == 0) : 1;
  view.ApplyTextStyle(style, bit);
}

// The mask of GetSelectionTextStyle is dropped here, since the new alignment does not depend on
// the old one.
void SetAlignment(CTabloView& view, uint8_t alignment) {
  TextStyle style;
  view.GetSelectionTextStyle(style);
  style.alignment = alignment;
  view.ApplyTextStyle(style, kStyleAlignment);
}

void Paragraph(CTabloView& view) {
  TextStyle style;
  view.GetSelectionTextStyle(style);
  // Declared outside the block so that the answer outlives the guard, which is gone again before
  // the style is applied.
  std::optional<ParagraphValues> values;
  {
    const KeepTextEdit keep(&view);
    values = CurrentCommandPrompts().AskParagraph(
        {double(style.lineSpacing), double(style.firstIndent), double(style.leftIndent), double(style.rightIndent)});
  }
  // An empty answer leaves the text as it was.
  if (!values) return;
  // The conversions drop any fraction, so 12.75 is stored as 12; the values have to fit int16_t.
  style.lineSpacing = static_cast<int16_t>(values->lineSpacing);
  style.firstIndent = static_cast<int16_t>(values->firstIndent);
  style.leftIndent = static_cast<int16_t>(values->leftIndent);
  style.rightIndent = static_cast<int16_t>(values->rightIndent);
  // All four bits are passed, whichever values the user altered, so the dialog's values are
  // applied together.
  view.ApplyTextStyle(style, kStyleFirstIndent | kStyleLeftIndent | kStyleRightIndent | kStyleLineSpacing);
}

// Unlike Paragraph, this hands the mask to the prompt along with the style and takes a new mask
// back, so what gets applied is decided by the prompt's answer.
void Font(CTabloView& view) {
  MaskedTextStyle current;
  current.mask = view.GetSelectionTextStyle(current.style);
  std::optional<MaskedTextStyle> chosen;
  {
    const KeepTextEdit keep(&view);
    chosen = CurrentCommandPrompts().AskFont(current, FontSampleText(view));
  }
  if (chosen) view.ApplyTextStyle(chosen->style, chosen->mask);
}

// Gives null when there is no tool source or when the tool under that number is of another class;
// the commands below then do nothing.
template <class Tool>
Tool* ToolOf(int32_t number) {
  ViewToolSource* source = GetViewToolSource();
  // The cast is made on the address because a failed pointer cast yields null, while a failed
  // reference cast would throw.
  return source != nullptr ? dynamic_cast<Tool*>(&source->ToolByNumber(number)) : nullptr;
}

void FillStyleCommand() {
  auto* brush = ToolOf<CBrushTool>(kToolBrush);
  if (brush == nullptr) return;
  const std::optional<FillStyleChoice> choice =
      CurrentCommandPrompts().AskFillStyle({brush->Fill().kind, brush->GetGradientMode()});
  if (!choice) return;
  // Copied from the brush so that the fields the prompt does not cover keep their values.
  FillStyle fill = brush->Fill();
  fill.kind = static_cast<uint8_t>(choice->kind);
  // Each confirmed choice resets the second colour, even when the kind stays the same, so a colour
  // set by BrushSecondColour lasts only until the next one.
  fill.secondColour = kOpaqueBlack;
  brush->SetFill(fill);
  brush->SetGradientMode(choice->mode);
}

void BrushSecondColour() {
  auto* brush = ToolOf<CBrushTool>(kToolBrush);
  if (brush == nullptr) return;
  FillStyle fill = brush->Fill();
  // The prompt is given the lower 24 bits only: a stored 0xFF336699 is offered as 0x336699.
  const std::optional<uint32_t> colour = CurrentCommandPrompts().AskColour(fill.secondColour & 0xFFFFFF);
  if (!colour) return;
  // The bits of kOpaqueBlack are set again over the answer, since the top byte was masked off for
  // the prompt.
  fill.secondColour = *colour | kOpaqueBlack;
  brush->SetFill(fill);
}

void PencilLineStyle() {
  auto* pencil = ToolOf<CPencilTool>(kToolPencil);
  if (pencil == nullptr) return;
  const std::optional<LineStyle> line = CurrentLineStylePrompt().EditLineStyle(pencil->Line());
  if (!line) return;
  pencil->SetLine(*line);
  ViewToolSource* source = GetViewToolSource();
  // The panel is refreshed only while the Pencil is the current tool; otherwise the new line style
  // is just kept in the tool.
  if (&source->CurrentTool() == pencil) pencil->UpdatePanel(kFullPanelRefresh);
}

}  // namespace

// A text being edited takes precedence, even when it yields an empty sample; the selected children
// are searched only when no text is edited.
std::string FontSampleText(CTabloView& view) {
  std::string sample;
  if (auto* text = dynamic_cast<CPicText*>(view.EditedText())) {
    int32_t start = 0;
    int32_t end = 0;
    text->GetSelection(start, end);
    // With a caret the whole text is fetched, because the cut below needs the characters on both
    // sides of it.
    text->GetText(sample, start != end);
    if (start != end) return sample;
    // Limits the caret to the length of the sample, so that the search below starts inside the
    // string.
    const size_t caret = std::min<size_t>(static_cast<size_t>(start), sample.size());
    // The search runs backwards from the character before the caret, so a space right at the caret
    // does not count. At caret 0 it is skipped, as caret - 1 would wrap round.
    const size_t breakAt = caret == 0 ? std::string::npos : sample.find_last_of(" \r", caret - 1);
    const size_t word = breakAt == std::string::npos ? 0 : breakAt + 1;
    // In "red blue sky" with the caret at 6, the break is at 3 and the sample becomes "blue sky".
    // In "red blue up" with the caret at 10, only two characters would remain, so the whole text
    // stays.
    if (sample.size() - word >= kMinSampleFromCaret) sample.erase(0, word);
    return sample;
  }
  CPicShape* group = view.EditedShape();
  if (group == nullptr) return sample;
  // Only direct children of the edited group are looked at; a text inside a nested group is not
  // found.
  for (CPicObj* child = group->backmost; child != nullptr; child = child->front) {
    auto* text = dynamic_cast<CPicText*>(child);
    if (text != nullptr && IsSelected(*text)) {
      text->GetText(sample, false);
      break;
    }
  }
  return sample;
}

// The text handlers hold a reference to the view, so the view must outlive them. The Brush and
// Pencil handlers hold nothing and look their tool up on each run.
void AddTextCommands(CTabloView& view) {
  CommandMap& map = view.Commands();
  map.On(kCmdBold, [&view] { ToggleStyleFlag(view, &TextStyle::bold, kStyleBold); });
  map.On(kCmdItalic, [&view] { ToggleStyleFlag(view, &TextStyle::italic, kStyleItalic); });
  for (const AlignmentCommand& command : kAlignmentCommands) {
    map.On(command.id, [&view, command] { SetAlignment(view, command.alignment); });
  }
  map.On(kCmdParagraph, [&view] { Paragraph(view); });
  map.On(kCmdFont, [&view] { Font(view); });
  map.On(kCmdFillStyle, [] { FillStyleCommand(); });
  map.On(kCmdBrushSecondColour, [] { BrushSecondColour(); });
  map.On(kCmdPencilLineStyle, [] { PencilLineStyle(); });
}

}  // namespace penmoor
