#include "platform/ui/command_prompts.h"

#include <unordered_map>

namespace penmoor {
namespace {

std::unordered_map<uint32_t, std::string>& Prompts() {
  static std::unordered_map<uint32_t, std::string> prompts;
  return prompts;
}

}  // namespace

void RegisterCommandPrompts(std::span<const StringEntry> prompts) {
  for (const StringEntry& entry : prompts) Prompts()[entry.id] = entry.text;
}

std::string CommandPrompt(uint32_t id) {
  auto it = Prompts().find(id);
  return it == Prompts().end() ? std::string() : it->second;
}

}  // namespace penmoor
