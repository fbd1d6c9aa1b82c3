// ClientItem: an object of another application embedded in a document.
// Its own data lives in the document's sub-storage "Embedding N", which
// the document keeps and copies unchanged; the record holds only which
// sub-storage that is and how the item is shown:
//
//   uint32 storage number (the N)   uint16 draw aspect
#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/persistent_object.h"

namespace penmoor {

enum DrawAspect : uint16_t { kAspectContent = 1 };

class ClientItem : public PersistentObject {
 public:
  // Not stored on its own: only derived items are.
  static const RuntimeClass kClass;
  const RuntimeClass& GetRuntimeClass() const override { return kClass; }
  void Serialize(Archive& archive) override;

  std::string StorageName() const;

  uint32_t storageNumber = 0;
  uint16_t drawAspect = kAspectContent;
};

}  // namespace penmoor
