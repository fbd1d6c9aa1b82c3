// The line the status bar shows while the pointer rests on a command's
// menu item or toolbar button. Each part of the program registers the
// prompts of its own commands.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/ui/string_table.h"

namespace penmoor {

// A later prompt for the same id replaces the earlier one.
void RegisterCommandPrompts(std::span<const StringEntry> prompts);
// Empty for a command without a prompt.
std::string CommandPrompt(uint32_t id);

}  // namespace penmoor
