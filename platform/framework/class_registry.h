// The classes a loading archive can make, looked up by their stored name.
// Classes register once, usually through a static ClassRegistration next
// to their RuntimeClass record.
#pragma once

#include <string_view>

#include "platform/framework/runtime_class.h"

namespace penmoor {

// The record must outlive every archive. A second class of the same name,
// or a name that is empty or over kMaxClassNameLength, is a program error
// (std::logic_error).
void RegisterClass(const RuntimeClass& c);
// Null when no class of that name is registered.
const RuntimeClass* FindClass(std::string_view name);

struct ClassRegistration {
  explicit ClassRegistration(const RuntimeClass& c) { RegisterClass(c); }
};

}  // namespace penmoor
