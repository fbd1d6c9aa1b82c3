// The Colors dialog as the colour palette runs it: it mixes a colour
// from a starting one. Until the dialog exists it answers "cancelled";
// a program or a test may install its own.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace penmoor {

// The colour the user confirmed; none when cancelled.
using ColorsDialogRunner = std::function<std::optional<uint32_t>(uint32_t colour)>;

std::optional<uint32_t> RunColorsDialog(uint32_t colour);
// An empty runner restores "cancelled".
void SetColorsDialogRunner(ColorsDialogRunner runner);

}  // namespace penmoor
