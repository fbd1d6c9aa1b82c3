/*
 * Holds the default answers and the one pointer that decides who is asked. The base class answers
 * nothing to all but the colour, so a subclass overrides just the questions it can put to the
 * user.
 */
#include "editing/commands/command_prompts.h"

#include "editing/view/tablo_view.h"
#include "editing/view/view_tools.h"
#include "platform/ui/choose_color.h"

namespace penmoor {

namespace {

class DefaultCommandPrompts final : public CommandPrompts {};

CommandPrompts* g_commandPrompts = nullptr;

}  // namespace

std::optional<double> CommandPrompts::AskScalePercent(double) { return std::nullopt; }
std::optional<AlignChoices> CommandPrompts::AskAlign(const AlignChoices&) { return std::nullopt; }
std::optional<MaskedTextStyle> CommandPrompts::AskFont(const MaskedTextStyle&, const std::string&) {
  return std::nullopt;
}
std::optional<ParagraphValues> CommandPrompts::AskParagraph(const ParagraphValues&) { return std::nullopt; }
std::optional<FillStyleChoice> CommandPrompts::AskFillStyle(const FillStyleChoice&) { return std::nullopt; }

std::optional<uint32_t> CommandPrompts::AskColour(uint32_t initial) {
  // Local, so colours mixed in the dialog do not carry over to the next call.
  CustomColours custom;
  custom.fill(0xFFFFFF);
  QWidget* owner = ActiveView();
  return ChooseColor(owner, initial, custom);
}

// Keeps only the address: the object must stay alive until another, or null, is set.
void SetCommandPrompts(CommandPrompts* prompts) { g_commandPrompts = prompts; }

CommandPrompts& CurrentCommandPrompts() {
  static DefaultCommandPrompts defaults;
  return g_commandPrompts != nullptr ? *g_commandPrompts : defaults;
}

}  // namespace penmoor
