#include "model/document/tablo_cntr_item.h"

#include "model/document/document_page.h"
#include "platform/framework/archive.h"
#include "platform/framework/class_registry.h"

namespace penmoor {
namespace {

constexpr uint8_t kItemRecordVersion = 0;

}  // namespace

CDocumentPage* g_flatArchivePage = nullptr;

const RuntimeClass CTabloCntrItem::kClass{"CTabloCntrItem", 0, CreateObject<CTabloCntrItem>,
                                          &ClientItem::kClass};

namespace {
const ClassRegistration registration(CTabloCntrItem::kClass);
}  // namespace

void CTabloCntrItem::Serialize(Archive& archive) {
  ClientItem::Serialize(archive);
  if (archive.IsStoring()) {
    archive.WriteU8(kItemRecordVersion);
    if (g_flatArchivePage != nullptr) return;
    archive.WriteU16(itemNumber);
    archive.WriteObject(page);
    return;
  }
  archive.ReadU8();  // the version tells nothing yet
  if (g_flatArchivePage != nullptr) {
    itemNumber = 0;
    page = g_flatArchivePage;
    return;
  }
  itemNumber = archive.ReadU16();
  page = static_cast<CDocumentPage*>(archive.ReadObject(&CDocumentPage::kClass));
}

}  // namespace penmoor
