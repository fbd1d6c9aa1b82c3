// The system colour dialog, opened fully with an initial colour and the
// caller's sixteen custom colours, which it updates. Colours are
// 0x00BBGGRR, as GDI gives them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

class QWidget;

namespace penmoor {

using CustomColours = std::array<uint32_t, 16>;

// The colour confirmed with OK; nothing on Cancel.
std::optional<uint32_t> ChooseColor(QWidget* owner, uint32_t initial, CustomColours& custom);

}  // namespace penmoor
