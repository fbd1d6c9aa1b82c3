/*
 * Answers the editing commands' questions by running modal dialogs. A prompt copies the caller's
 * values into a dialog on the stack, runs it, and returns the edited values on OK or an empty
 * optional otherwise. One static DialogPrompts object serves both prompt interfaces, and
 * InstallCommandDialogs registers the dialogs' texts before it hands that object out. The Colors
 * dialog and the About box are reached apart from it, through CommandColorsDialog and
 * AddAboutCommand.
 */
#include "shell/dialogs/command_dialogs.h"

#include <QApplication>

#include "editing/commands/command_prompts.h"
#include "editing/toolbox/line_style_prompt.h"
#include "editing/view/tablo_view.h"
#include "editing/view/view_tools.h"
#include "model/document/measurement_units.h"
#include "model/document/tablo_doc.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/command_target.h"
#include "shell/app/current_tool_commands.h"
#include "shell/controls/colors_dialog.h"
#include "shell/dialogs/about_dialog.h"
#include "shell/dialogs/align_dialog.h"
#include "shell/dialogs/dialog_strings.h"
#include "shell/dialogs/fill_style_dialog.h"
#include "shell/dialogs/font_dialog.h"
#include "shell/dialogs/line_style_dialog.h"
#include "shell/dialogs/paragraph_dialog.h"
#include "shell/dialogs/scale_dialog.h"

namespace penmoor {

namespace {

// The ruler unit of the drawing being edited; inches without one.
int32_t ActiveRulerUnit() {
  // Either step can yield null: there may be no active view, or a view without a drawing.
  CTabloView* view = ActiveView();
  CTabloDoc* drawing = view != nullptr ? view->TabloDoc() : nullptr;
  return drawing != nullptr ? drawing->rulerUnit : kUnitInches;
}

// Holds no state between questions, so one object can serve both interfaces. The dialogs are
// parented to the window active at the time of the call.
class DialogPrompts final : public CommandPrompts, public LineStylePrompt {
 public:
  std::optional<double> AskScalePercent(double percent) override {
    CScaleDialog dialog(QApplication::activeWindow());
    dialog.percent = percent;
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.percent;
  }

  std::optional<AlignChoices> AskAlign(const AlignChoices& choices) override {
    CAlignDialog dialog(QApplication::activeWindow());
    dialog.firstChoice = choices.vertical;
    dialog.secondChoice = choices.horizontal;
    dialog.thirdChoice = choices.match;
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Filled by position, so the order has to match the fields of AlignChoices.
    return AlignChoices{dialog.firstChoice, dialog.secondChoice, dialog.thirdChoice};
  }

  std::optional<MaskedTextStyle> AskFont(const MaskedTextStyle& style, const std::string& sample) override {
    CTextFontDialog dialog(style.style, style.mask, sample, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The mask returned is the dialog's own, naming the attributes it sets, and can differ from
    // the mask passed in.
    return MaskedTextStyle{dialog.style, dialog.mask};
  }

  std::optional<ParagraphValues> AskParagraph(const ParagraphValues& values) override {
    // The ruler unit is fixed when the dialog is made; the values follow before exec loads them
    // into the fields.
    CParagraphDialog dialog(ActiveRulerUnit(), QApplication::activeWindow());
    dialog.lineSpacing = values.lineSpacing;
    dialog.indent = values.firstIndent;
    dialog.leftMargin = values.leftIndent;
    dialog.rightMargin = values.rightIndent;
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return ParagraphValues{dialog.lineSpacing, dialog.indent, dialog.leftMargin, dialog.rightMargin};
  }

  std::optional<FillStyleChoice> AskFillStyle(const FillStyleChoice& choice) override {
    CFillStyleDialog dialog(QApplication::activeWindow());
    dialog.fillKind = choice.kind;
    // The mode travels as a list index, so the GradientMode values have to follow the order of the
    // dialog's list.
    dialog.gradientMode = static_cast<int32_t>(choice.mode);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // A list left without a choice keeps what the Brush has.
    return FillStyleChoice{dialog.fillKind >= 0 ? dialog.fillKind : choice.kind,
                           dialog.gradientMode >= 0 ? static_cast<GradientMode>(dialog.gradientMode) : choice.mode};
  }

  std::optional<LineStyle> EditLineStyle(const LineStyle& style) override {
    CLineStyleDialog dialog(style, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.style;
  }
};

class CommandColors final : public ColorsDialog {
 public:
  bool EditColor(uint32_t& colour) override {
    const std::optional<uint32_t> mixed = RunColorsDialog(colour);
    // Without a mixed colour the caller's colour keeps its value and the result is false.
    if (mixed) colour = *mixed;
    return mixed.has_value();
  }
};

}  // namespace

ColorsDialog& CommandColorsDialog() {
  static CommandColors colors;
  return colors;
}

void AddAboutCommand(CommandMap& map) { map.On(kCmdAppAbout, RunAboutDialog); }

void InstallCommandDialogs() {
  // Static, so that the pointers handed out below stay valid after this function returns.
  static DialogPrompts prompts;
  RegisterDialogStrings();
  SetCommandPrompts(&prompts);
  SetLineStylePrompt(&prompts);
}

}  // namespace penmoor
