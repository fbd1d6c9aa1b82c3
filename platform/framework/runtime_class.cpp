/*
 * Follows the base links from a class, itself included, comparing records by address, not name.
 */
#include "platform/framework/runtime_class.h"

namespace penmoor {

bool RuntimeClass::IsDerivedFrom(const RuntimeClass& other) const {
  for (const RuntimeClass* c = this; c != nullptr; c = c->base) {
    if (c == &other) return true;
  }
  return false;
}

}  // namespace penmoor
