// Run-time class records: what the archive needs to store an object's
// class by name and to make an empty object of that class when loading.
#pragma once

#include <cstddef>
#include <cstdint>

namespace penmoor {

class PersistentObject;

// A stored class name is at most this many bytes. The document's names
// are far shorter; the bound lets a reader refuse a garbage length before
// reading it.
inline constexpr std::size_t kMaxClassNameLength = 64;

struct RuntimeClass {
  const char* name;  // as stored: no terminator in the file
  uint16_t schema;   // the record layout's version; loading demands the same
  // Null for a class that is never loaded on its own.
  PersistentObject* (*create)();
  const RuntimeClass* base;  // null for the root of a hierarchy

  bool IsDerivedFrom(const RuntimeClass& other) const;
};

// The factory of a default-constructible class, for RuntimeClass::create.
template <class T>
PersistentObject* CreateObject() {
  return new T();
}

}  // namespace penmoor
