#include "platform/framework/class_registry.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace penmoor {

namespace {

// A function-local table, so registrations from other files' static
// initialisers find it built whatever their order.
std::unordered_map<std::string_view, const RuntimeClass*>& Registry() {
  static std::unordered_map<std::string_view, const RuntimeClass*> registry;
  return registry;
}

}  // namespace

void RegisterClass(const RuntimeClass& c) {
  const std::string_view name(c.name);
  if (name.empty() || name.size() > kMaxClassNameLength) {
    throw std::logic_error("class name must be 1 to 64 bytes: \"" + std::string(name) + "\"");
  }
  if (!Registry().emplace(name, &c).second) {
    throw std::logic_error("class registered twice: " + std::string(name));
  }
}

const RuntimeClass* FindClass(std::string_view name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : found->second;
}

}  // namespace penmoor
