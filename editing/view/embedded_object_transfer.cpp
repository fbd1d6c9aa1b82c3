/*
 * Carries one embedded object through the clipboard or a drag as bytes. Going out, the lone
 * selected object is written as a flat item and a descriptor. Coming in, the descriptor's class is
 * checked, the flat item is unpacked, the storage's own class is checked, and a new object is
 * embedded and placed inside one page change. The clipboard layer reaches both directions through
 * the hooks set by InstallEmbeddedObjectTransfer.
 */
#include "editing/view/embedded_object_transfer.h"

#include <QString>

#include "editing/view/embedded_object_place.h"
#include "editing/view/tablo_view.h"
#include "model/document/drawing_class_id.h"
#include "model/document/embed_object.h"
#include "model/document/page_edit.h"
#include "model/document/pic_ole.h"
#include "model/document/tablo_cntr_item.h"
#include "model/document/tablo_doc.h"
#include "platform/embedding/object_descriptor.h"
#include "platform/embedding/object_server.h"
#include "platform/framework/archive.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/memory_stream.h"
#include "platform/storage/storage_error.h"
#include "platform/ui/user_prompts.h"

namespace penmoor {
namespace {

std::vector<uint8_t> FlatItemBytes(CTabloCntrItem& item) {
  MemoryStream stream;
  Archive archive(stream, Archive::Mode::kStore);
  item.WriteFlat(archive);
  // Closed before the bytes are taken, so that nothing the archive still holds is left out.
  archive.Close();
  return stream.Bytes();
}

ObjectDescriptor DescriptorOf(CPicOle& pic) {
  ObjectDescriptor d;
  d.classId = pic.item->GetClassId();
  d.drawAspect = pic.item->drawAspect;
  // An item without an extent leaves the descriptor's default size in place.
  if (const std::optional<ItemExtent> extent = pic.item->GetExtent()) {
    d.cx = extent->cx;
    d.cy = extent->cy;
  }
  const ObjectServer* server = FindObjectServer(d.classId);
  // A class with no server still gets a readable type name.
  d.typeName = QString::fromStdString(server != nullptr ? server->TypeName() : "Object").toStdU16String();
  const CTabloDoc* doc = dynamic_cast<const CTabloDoc*>(pic.item->document);
  if (doc != nullptr) d.sourceName = QString::fromStdString(doc->GetTitle()).toStdU16String();
  return d;
}

// Turns an ArchiveException from malformed bytes into nullopt, which InsertEmbeddedObject reports
// as an object that could not be created. Other exceptions pass through.
std::optional<CompoundFile> ReadCarried(const std::vector<uint8_t>& bytes) {
  MemoryStream stream(bytes);
  Archive archive(stream, Archive::Mode::kLoad);
  uint16_t aspect = 0;
  try {
    return ClientItem::ReadFlat(archive, aspect);
  } catch (const ArchiveException&) {
    return std::nullopt;
  }
}

}  // namespace

CPicOle* LoneSelectedObject(const CTabloView& view) {
  const CPicObj* group = view.EditedGroup();
  if (group == nullptr) return nullptr;
  CPicOle* lone = nullptr;
  for (CPicObj* child = group->frontmost; child != nullptr; child = child->back) {
    if ((child->flags & kObjSelected) == 0) continue;
    if (lone != nullptr) return nullptr;
    lone = dynamic_cast<CPicOle*>(child);
    // A selected child of another kind ends the search, so a shape and an object selected together
    // give null whichever lies in front.
    if (lone == nullptr || lone->item == nullptr) return nullptr;
  }
  return lone;
}

void AddEmbeddedObjectFormats(CTabloView& view, DataObject& data) {
  CPicOle* pic = LoneSelectedObject(view);
  if (pic == nullptr) return;
  try {
    // The item's bytes go first: if reading them throws, no descriptor is left announcing an
    // object that is not in the data.
    data.Set(kEmbeddedObjectFormat, FlatItemBytes(*pic->item));
    data.Set(kObjectDescriptorFormat, DescriptorBytes(DescriptorOf(*pic)));
  } catch (const StorageError&) {
    // An object whose storage cannot be read travels as a picture only.
  }
}

bool InsertEmbeddedObject(CTabloView& view, const DataObject& data, const Point* where) {
  const std::vector<uint8_t>* flat = data.Get(kEmbeddedObjectFormat);
  if (flat == nullptr) return false;
  // The descriptor is optional. When it is absent or unreadable the insertion goes on, and the
  // storage's class decides below.
  if (const std::vector<uint8_t>* bytes = data.Get(kObjectDescriptorFormat)) {
    const std::optional<ObjectDescriptor> descriptor = ReadDescriptor(*bytes);
    if (descriptor && descriptor->classId == kDrawingClassId) {
      ShowMessageText(kOwnObjectRefusedText, MessageBoxIcon::kExclamation);
      // True means the data has been dealt with, even by refusal, so the caller can tell this from
      // data without an object.
      return true;
    }
  }
  std::optional<CompoundFile> carried = ReadCarried(*flat);
  CDocumentPage* page = view.ShownPage();
  CTabloDoc* doc = view.TabloDoc();
  bool made = false;
  // The class is checked again on the storage itself, since the descriptor travels as a separate
  // format and may be missing or name another class.
  if (carried && carried->Root().GetClassId() == kDrawingClassId) {
    ShowMessageText(kOwnObjectRefusedText, MessageBoxIcon::kExclamation);
    return true;
  }
  if (carried && page != nullptr && doc != nullptr && view.EditedGroup() != nullptr) {
    Storage source = carried->Root();
    RunPageChange(*page, kChangeEdit, [&] {
      CPicOle* pic = EmbedStorage(*doc, *page, source);
      if (pic == nullptr) return;
      PlaceNewObject(view, *pic, where);
      made = true;
    });
  }
  // Reached with made still false after unreadable bytes, a view lacking a page, document or
  // edited group, or a failed embedding; all three show the same message.
  if (!made) ShowMessageText(kObjectNotCreatedText, MessageBoxIcon::kExclamation);
  return true;
}

void InstallEmbeddedObjectTransfer() { SetEmbeddedTransfer({AddEmbeddedObjectFormats, InsertEmbeddedObject}); }

}  // namespace penmoor
