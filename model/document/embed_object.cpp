/*
 * Creates an item in the document, lets the caller's function fill its storage, and only then
 * attaches a new CPicOle sized from the item's extent. The file and storage variants differ just
 * in that fill function, and a failed fill deletes the item and yields null.
 */
#include "model/document/embed_object.h"

#include <functional>

#include "model/document/pic_ole.h"
#include "model/document/tablo_cntr_item.h"
#include "model/document/tablo_doc.h"
#include "platform/embedding/object_server.h"
#include "platform/storage/storage_error.h"

namespace penmoor {
namespace {

// fill makes the item's storage; false throws the new item away.
CPicOle* Embed(CTabloDoc& doc, CDocumentPage& page, const std::function<bool(Storage&)>& fill) {
  auto* item = new CTabloCntrItem(doc, &page);
  bool filled = false;
  try {
    Storage storage = item->ItemStorage();
    // A StorageError leaves filled false, so it ends like a refusal by the server.
    filled = fill(storage);
  } catch (const StorageError&) {
  }
  if (!filled) {
    doc.DeleteItem(item);
    return nullptr;
  }
  auto* pic = new CPicOle();
  item->AttachPicOle(*pic);
  const std::optional<ItemExtent> extent = item->GetExtent();
  pic->rect = extent ? ItemRectFromExtent(*extent, 0, 0) : Rect{0, kDefaultObjectSize, 0, kDefaultObjectSize};
  return pic;
}

}  // namespace

CPicOle* EmbedFile(CTabloDoc& doc, CDocumentPage& page, ObjectServer& server, const std::string& path) {
  return Embed(doc, page, [&](Storage& storage) { return server.CreateFromFile(path, storage); });
}

CPicOle* EmbedStorage(CTabloDoc& doc, CDocumentPage& page, Storage& source) {
  return Embed(doc, page, [&](Storage& storage) {
    storage.ReplaceContentsWith(source);
    // The copy gives no result to test; failure arrives as an exception.
    return true;
  });
}

}  // namespace penmoor
