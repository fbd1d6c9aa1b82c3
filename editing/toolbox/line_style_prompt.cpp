/*
 * Holds the one installed prompt and falls back to a cancelling one.
 */
#include "editing/toolbox/line_style_prompt.h"

namespace penmoor {

namespace {

class CancellingLineStylePrompt final : public LineStylePrompt {
 public:
  std::optional<LineStyle> EditLineStyle(const LineStyle&) override { return std::nullopt; }
};

// Not owned: an installed prompt must stay alive until it is replaced or cleared.
LineStylePrompt* g_lineStylePrompt = nullptr;

}  // namespace

void SetLineStylePrompt(LineStylePrompt* prompt) { g_lineStylePrompt = prompt; }

LineStylePrompt& CurrentLineStylePrompt() {
  static CancellingLineStylePrompt cancelling;
  return g_lineStylePrompt != nullptr ? *g_lineStylePrompt : cancelling;
}

}  // namespace penmoor
