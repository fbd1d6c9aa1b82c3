#include "shell/controls/colors_dialog.h"

#include <utility>

namespace penmoor {
namespace {

ColorsDialogRunner& Runner() {
  static ColorsDialogRunner runner;
  return runner;
}

}  // namespace

std::optional<uint32_t> RunColorsDialog(uint32_t colour) {
  return Runner() ? Runner()(colour) : std::nullopt;
}

void SetColorsDialogRunner(ColorsDialogRunner runner) { Runner() = std::move(runner); }

}  // namespace penmoor
