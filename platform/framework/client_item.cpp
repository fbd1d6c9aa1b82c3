#include "platform/framework/client_item.h"

#include <cstdio>

#include "platform/framework/archive.h"
#include "platform/framework/ole_document.h"

namespace penmoor {

const RuntimeClass ClientItem::kClass{"ClientItem", 0, nullptr, nullptr};

void ClientItem::Serialize(Archive& archive) {
  if (archive.IsStoring()) {
    archive.WriteU32(storageNumber);
    archive.WriteU16(drawAspect);
  } else {
    storageNumber = archive.ReadU32();
    drawAspect = archive.ReadU16();
  }
}

std::string ClientItem::StorageName() const {
  char name[32];
  std::snprintf(name, sizeof name, "Embedding %lu", static_cast<unsigned long>(storageNumber));
  return name;
}

Storage ClientItem::ItemStorage() {
  Storage root = document->RootStorage();
  const std::string name = StorageName();
  return root.HasElement(name) ? root.OpenStorage(name) : root.CreateStorage(name);
}

}  // namespace penmoor
