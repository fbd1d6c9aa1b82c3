/*
 * Keeps command prompts in one shared table, which is built the first time either function needs
 * it.
 */
#include "platform/ui/command_prompts.h"

namespace penmoor {
namespace {

TextTable& Prompts() {
  static TextTable prompts;
  return prompts;
}

}  // namespace

void RegisterCommandPrompts(std::span<const StringEntry> prompts) { Prompts().Register(prompts); }

std::string CommandPrompt(uint32_t id) { return Prompts().Find(id); }

}  // namespace penmoor
