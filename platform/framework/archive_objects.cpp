// Persistent objects in the archive: the tags, the shared index counter
// and the checks a loaded tag must pass before anything is made from it.
#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/framework/archive.h"
#include "platform/framework/class_registry.h"
#include "platform/framework/exceptions.h"

namespace penmoor {

namespace {

using Cause = ArchiveException::Cause;

std::string TagText(uint16_t tag) { return "tag " + std::to_string(tag); }

}  // namespace

uint16_t Archive::TakeIndices(int count) {
  // Tests the last index the request would use. At 32766 a request for one index still passes; a
  // request for two would reach 32767 and throws, leaving the counter unchanged.
  if (nextIndex_ + count - 1 > kMaxArchiveIndex) {
    throw ArchiveException(Cause::kBadIndex, "more than 32766 classes and objects");
  }
  const auto first = static_cast<uint16_t>(nextIndex_);
  nextIndex_ += count;
  return first;
}

void Archive::WriteObject(PersistentObject* object) {
  if (object == nullptr) {
    WriteU16(kNullObjectTag);
    return;
  }
  // Objects are recognised by address, so each one written must stay alive until the archive is
  // finished. Another object at a reused address would be written as a reference to the old one.
  if (const auto seen = storedObjects_.find(object); seen != storedObjects_.end()) {
    WriteU16(seen->second);
    return;
  }
  const RuntimeClass& cls = object->GetRuntimeClass();
  const auto knownClass = storedClasses_.find(&cls);
  const bool newClass = knownClass == storedClasses_.end();
  // Both indices are taken before a byte is written, so a full counter
  // leaves no half-written tag behind.
  const uint16_t first = TakeIndices(newClass ? 2 : 1);
  if (newClass) {
    const std::string_view name(cls.name);
    assert(!name.empty() && name.size() <= kMaxClassNameLength && "class names are 1 to 64 bytes");
    storedClasses_.emplace(&cls, first);
    WriteU16(kNewClassTag);
    WriteU16(cls.schema);
    WriteU16(static_cast<uint16_t>(name.size()));
    WriteBytes(name.data(), name.size());
  } else {
    WriteU16(kClassTagFlag | knownClass->second);
  }
  // Entered before Serialize, so a record that leads back to its own object writes a reference
  // instead of recursing for ever. In a fresh archive the first class gets index 1 and its object
  // 2; if that record nests no objects, a second object of the class is tagged 0x8001 and gets 3.
  storedObjects_.emplace(object, newClass ? first + 1 : first);
  object->Serialize(*this);
}

const RuntimeClass& Archive::ReadNewClass() {
  const uint16_t schema = ReadU16();
  const uint16_t length = ReadU16();
  // The length must be checked before the name is read, because the bytes go into a fixed array on
  // the stack. They carry no terminator, so the view takes its length from the record.
  if (length == 0 || length > kMaxClassNameLength) {
    throw ArchiveException(Cause::kBadClass, "class name of " + std::to_string(length) + " bytes");
  }
  char name[kMaxClassNameLength];
  ReadBytes(name, length);
  const std::string_view stored(name, length);
  const RuntimeClass* cls = FindClass(stored);
  if (cls == nullptr || cls->create == nullptr) {
    throw ArchiveException(Cause::kBadClass, "unknown class " + std::string(stored));
  }
  if (cls->schema != schema) {
    throw ArchiveException(Cause::kBadSchema, std::string(stored) + " schema " +
                                                  std::to_string(schema));
  }
  // Each index taken while loading is matched by one entry in loaded_, which keeps entry i at
  // index i + 1. The class takes its index here and the object takes the next one in ReadObject,
  // matching the pair WriteObject takes at once.
  TakeIndices(1);
  loaded_.push_back({cls, nullptr});
  return *cls;
}

const RuntimeClass& Archive::LoadedClass(uint16_t tag) const {
  const uint16_t index = tag & ~kClassTagFlag;
  // Tag 0x8003 gives index 3, which is entry 2. Zero is refused first because index - 1 would
  // wrap, and an entry that holds an object cannot serve as a class.
  if (index == 0 || index > loaded_.size() || loaded_[index - 1].object != nullptr) {
    throw ArchiveException(Cause::kBadIndex, TagText(tag) + " names no class");
  }
  return *loaded_[index - 1].cls;
}

PersistentObject* Archive::ReadObject(const RuntimeClass* expected, bool newRequired) {
  const uint16_t tag = ReadU16();
  if (tag == kNullObjectTag) return nullptr;

  if ((tag & kClassTagFlag) == 0) {
    // The tag is at least 1 here, since the null tag has already returned, so tag - 1 is a valid
    // subtraction.
    if (tag > loaded_.size() || loaded_[tag - 1].object == nullptr) {
      throw ArchiveException(Cause::kBadIndex, TagText(tag) + " names no object");
    }
    if (newRequired) {
      throw ArchiveException(Cause::kBadIndex,
                             TagText(tag) + " refers back where a new object is required");
    }
    // The object may still be in the middle of its own Serialize when a nested record refers to
    // it, so a caller cannot count on its fields being loaded yet.
    PersistentObject* object = loaded_[tag - 1].object;
    if (expected != nullptr && !object->IsKindOf(*expected)) {
      throw ArchiveException(Cause::kBadClass, TagText(tag) + " refers to a " +
                                                   object->GetRuntimeClass().name);
    }
    return object;
  }

  const RuntimeClass& cls = tag == kNewClassTag ? ReadNewClass() : LoadedClass(tag);
  // The class is checked before an object is made, so a refused tag
  // leaves nothing to clean up.
  if (expected != nullptr && !cls.IsDerivedFrom(*expected)) {
    throw ArchiveException(Cause::kBadClass, std::string("a ") + cls.name + " where a " +
                                                 expected->name + " belongs");
  }
  // Taken before create, so a full counter throws while there is no object yet that loaded_ would
  // fail to list.
  TakeIndices(1);
  PersistentObject* object = cls.create();
  // Registered before its record, so references inside the record to the
  // object itself resolve, as the writer numbered it.
  loaded_.push_back({&cls, object});
  object->Serialize(*this);
  return object;
}

std::vector<PersistentObject*> Archive::LoadedObjects() const {
  std::vector<PersistentObject*> objects;
  for (const LoadedEntry& entry : loaded_) {
    if (entry.object != nullptr) objects.push_back(entry.object);
  }
  return objects;
}

}  // namespace penmoor
