// The text and style commands in the running editor: Bold on partly bold
// text, the alignments on paragraphs, the Text tool's style when no text
// is there, the text dialogs' sample and style with the edit kept while
// they are open, and the Brush's and the Pencil's styles.
#include "editing/commands/editing_command_ids.h"
#include "editing/commands/remove_color.h"
#include "editing/commands/text_commands.h"
#include "editing/toolbox/line_style_prompt.h"
#include "shell/app/current_tool.h"
#include "tests/editing/commands/editor_fixture.h"

namespace penmoor {
namespace {

using TextCommandsTest = EditorCommandsTest;

bool RunCommand(CTabloView& view, uint32_t id) { return ExecuteCommand(view, id); }

TEST_F(TextCommandsTest, BoldOnPartlyBoldTextMakesItAllBoldThenAllPlain) {
  CPicText* text = AddText("hello world");
  View().BeginTextEdit(text);
  Change([&] {
    TextStyle bold;
    text->GetCharStyle(0, bold);
    bold.bold = 1;
    text->ApplyStyleToRange(bold, kStyleBold, 0, 3);
    text->SetSelection(0, 8);
  });
  for (uint8_t expected : {1, 0}) {
    ASSERT_TRUE(RunCommand(View(), kCmdBold));
    for (int32_t i = 0; i < 8; ++i) {
      TextStyle style;
      text->GetCharStyle(i, style);
      EXPECT_EQ(style.bold, expected) << i;
    }
  }
}

TEST_F(TextCommandsTest, AlignmentsChangeWholeParagraphsAndAreChecked) {
  CPicText* text = AddText("one two\rthree");
  View().BeginTextEdit(text);
  Change([&] { text->SetSelection(2, 3); });  // inside the first paragraph
  ASSERT_TRUE(RunCommand(View(), kCmdAlignCenter));
  TextStyle first, last, second;
  text->GetCharStyle(0, first);
  text->GetCharStyle(6, last);
  text->GetCharStyle(9, second);
  EXPECT_EQ(first.alignment, kAlignCentre);
  EXPECT_EQ(last.alignment, kAlignCentre);
  EXPECT_EQ(second.alignment, kAlignLeft);
  CommandState state(kCmdAlignCenter);
  UpdateCommandUI(View(), state);
  EXPECT_EQ(state.check, kChecked);
  CommandState left(kCmdAlignLeft);
  UpdateCommandUI(View(), left);
  EXPECT_EQ(left.check, kUnchecked);
}

// The Text panel's commands, asked whether they are enabled, copy the
// selection's style into the Text tool: the font its face alone, the
// others every attribute the selection agrees on, and none of them an
// attribute it is mixed on.
TEST_F(TextCommandsTest, TheTextPanelsUpdatesCopyTheSelectionsStyleIntoTheTextTool) {
  CTextTool& tool = app->Current().Tools().text;
  const TextStyle toolBefore = tool.Style();
  CPicText* text = AddText("hello world");
  View().BeginTextEdit(text);
  TextStyle chosen = StyleWith("Liberation Serif", 480);
  chosen.colour = 0xFFFF0000;
  chosen.bold = 1;
  chosen.italic = 1;
  chosen.alignment = kAlignCentre;
  Change([&] {
    text->ApplyStyleToRange(chosen, kStyleFace | kStyleSize | kStyleColour | kStyleBold | kStyleItalic, 0, 11);
    text->ApplyStyleToRange(chosen, kStyleAlignment, 0, 11);
  });
  struct Expected {
    bool face, size, colour, bold, italic, alignment;
  };
  struct Case {
    uint32_t id;
    bool mixedBold;  // "hello" plain, " world" bold
    Expected taken;
  } cases[] = {
      {kCmdTextFont, false, {true, false, false, false, false, false}},
      {kCmdTextFontSize, false, {true, true, true, true, true, true}},
      {kCmdTextAlignment, false, {true, true, true, true, true, true}},
      {kCmdBold, false, {true, true, true, true, true, true}},
      {kCmdItalic, false, {true, true, true, true, true, true}},
      // Bold mixed: Bold takes nothing, Italic all but the weight.
      {kCmdBold, true, {false, false, false, false, false, false}},
      {kCmdItalic, true, {true, true, true, false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << (c.mixedBold ? " mixed" : ""));
    tool.SetTextStyle(toolBefore, kStyleAll);
    Change([&] {
      TextStyle weight = chosen;
      weight.bold = c.mixedBold ? 0 : 1;
      text->ApplyStyleToRange(weight, kStyleBold, 0, 5);
      text->SetSelection(0, 11);
    });
    CommandState state(c.id);
    UpdateCommandUI(View(), state);
    const TextStyle& after = tool.Style();
    EXPECT_EQ(std::string(after.faceName) == "Liberation Serif", c.taken.face);
    EXPECT_EQ(after.size == 480, c.taken.size);
    EXPECT_EQ(after.colour == chosen.colour, c.taken.colour);
    EXPECT_EQ(after.bold == 1, c.taken.bold);
    EXPECT_EQ(after.italic == 1, c.taken.italic);
    EXPECT_EQ(after.alignment == kAlignCentre, c.taken.alignment);
  }
}

TEST_F(TextCommandsTest, WithoutTextTheCommandsChangeTheTextToolsStyle) {
  const TextStyle before = app->Current().Tools().text.Style();
  ASSERT_TRUE(RunCommand(View(), kCmdItalic));
  ASSERT_TRUE(RunCommand(View(), kCmdJustify));
  const TextStyle& after = app->Current().Tools().text.Style();
  EXPECT_EQ(after.italic, before.italic == 0 ? 1 : 0);
  EXPECT_EQ(after.alignment, kAlignJustify);
}

TEST_F(TextCommandsTest, TheTextDialogsGetTheSampleAndStyleAndKeepTheEdit) {
  CPicText* text = AddText("alpha beta gamma ox");
  View().BeginTextEdit(text);
  bool keptWhileOpen = false;
  commandPrompts->whileOpen = [&] { keptWhileOpen = View().KeepTextEdit(); };
  struct Case {
    int32_t start, end;
    const char* sample;
  } cases[] = {
      {6, 10, "beta"},               // the selection
      {8, 8, "beta gamma ox"},          // from the caret's word on
      {18, 18, "alpha beta gamma ox"},  // fewer than three from the word: all
  };
  for (const Case& c : cases) {
    Change([&] { text->SetSelection(c.start, c.end); });
    TypeKey(View(), Qt::Key_T, Qt::ControlModifier);
    ASSERT_FALSE(commandPrompts->samples.empty());
    EXPECT_EQ(commandPrompts->samples.back(), c.sample);
  }
  EXPECT_TRUE(keptWhileOpen);
  EXPECT_FALSE(View().KeepTextEdit());
  EXPECT_EQ(std::string(commandPrompts->shownFonts.back().style.faceName), "Courier New");

  // The font confirmed is applied with the dialog's mask.
  MaskedTextStyle larger = commandPrompts->shownFonts.back();
  larger.style.size = 480;
  larger.mask = kStyleSize;
  commandPrompts->fonts.push_back(larger);
  Change([&] { text->SetSelection(0, 5); });
  ASSERT_TRUE(Choose("F&ormat", kCmdFont));
  TextStyle style;
  text->GetCharStyle(2, style);
  EXPECT_EQ(style.size, 480);
  text->GetCharStyle(7, style);
  EXPECT_EQ(style.size, 240);

  // Paragraph: the four values shown, the confirmed ones applied.
  keptWhileOpen = false;
  commandPrompts->paragraphs.push_back(ParagraphValues{100, 200.7, 300, 50});
  ASSERT_TRUE(Choose("F&ormat", kCmdParagraph));
  EXPECT_TRUE(keptWhileOpen);
  text->GetCharStyle(0, style);
  EXPECT_EQ(style.lineSpacing, 100);
  EXPECT_EQ(style.firstIndent, 200);  // truncated to whole twips
  EXPECT_EQ(style.leftIndent, 300);
  EXPECT_EQ(style.rightIndent, 50);

  // Without an edited text, the backmost selected text's.
  View().BeginTextEdit(nullptr);
  AddText("second");
  Change([&] { text->SetSelected(true); });
  EXPECT_EQ(FontSampleText(View()), "alpha beta gamma ox");
}

TEST_F(TextCommandsTest, FillStyleAndTheSecondColourSetTheBrushsFill) {
  CBrushTool& brush = app->Current().Tools().brush;
  FillStyle fill = brush.Fill();
  fill.secondColour = 0xFF00FF00;
  brush.SetFill(fill);
  // Only the gradient mode changes; the second colour still goes black.
  commandPrompts->fills.push_back(FillStyleChoice{fill.kind, GradientMode::kLockGradient});
  ASSERT_TRUE(RunCommand(View(), kCmdFillStyle));
  EXPECT_EQ(brush.Fill().secondColour, kOpaqueBlack);
  EXPECT_EQ(brush.GetGradientMode(), GradientMode::kLockGradient);
  commandPrompts->fills.push_back(FillStyleChoice{kFillRadialGradient, GradientMode::kClickPosition});
  ASSERT_TRUE(RunCommand(View(), kCmdFillStyle));
  EXPECT_EQ(brush.Fill().kind, kFillRadialGradient);
  // Cancel changes nothing.
  ASSERT_TRUE(RunCommand(View(), kCmdFillStyle));
  EXPECT_EQ(brush.Fill().kind, kFillRadialGradient);

  commandPrompts->colours.push_back(0x123456);
  ASSERT_TRUE(RunCommand(View(), kCmdBrushSecondColour));
  EXPECT_EQ(commandPrompts->shownColours.back(), 0x000000u);
  EXPECT_EQ(brush.Fill().secondColour, 0xFF123456u);
}

class ThickerPencil final : public LineStylePrompt {
 public:
  std::optional<LineStyle> EditLineStyle(const LineStyle& style) override {
    LineStyle thicker = style;
    thicker.width = 90;
    return thicker;
  }
};

TEST_F(TextCommandsTest, ThePencilTakesTheConfirmedLineStyle) {
  ThickerPencil prompt;
  SetLineStylePrompt(&prompt);
  ASSERT_TRUE(RunCommand(View(), kCmdPencilLineStyle));
  SetLineStylePrompt(nullptr);
  EXPECT_EQ(app->Current().Tools().pencil.Line().width, 90);
}

}  // namespace
}  // namespace penmoor
