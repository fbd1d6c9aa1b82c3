// The base of every object the archive stores with its class: the record
// is the object's own Serialize, the class comes from its RuntimeClass.
#pragma once

#include "platform/framework/runtime_class.h"

namespace penmoor {

class Archive;

class PersistentObject {
 public:
  virtual ~PersistentObject() = default;

  virtual const RuntimeClass& GetRuntimeClass() const = 0;
  // Writes or reads the object's record, as archive.IsStoring() says.
  virtual void Serialize(Archive& archive) = 0;

  bool IsKindOf(const RuntimeClass& c) const { return GetRuntimeClass().IsDerivedFrom(c); }
};

}  // namespace penmoor
