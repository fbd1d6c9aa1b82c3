// CTabloCntrItem: an embedded item of a drawing. Beyond the framework's
// item record it stores
//
//   uint8 0   then, outside flat streams:   uint16 item number   the owning page (object)
//
// A flat stream (clipboard, drag data) has no item numbers and no pages:
// its items belong to g_flatArchivePage.
#pragma once

#include <cstdint>

#include "platform/framework/client_item.h"

namespace penmoor {

class CDocumentPage;

// While a flat stream is read or written: the page embedded items attach
// to. Null otherwise.
extern CDocumentPage* g_flatArchivePage;

class CTabloCntrItem : public ClientItem {
 public:
  static const RuntimeClass kClass;
  const RuntimeClass& GetRuntimeClass() const override { return kClass; }
  void Serialize(Archive& archive) override;

  // Links the item with the pictures that show it (0 in a flat stream).
  uint16_t itemNumber = 0;
  CDocumentPage* page = nullptr;
};

}  // namespace penmoor
