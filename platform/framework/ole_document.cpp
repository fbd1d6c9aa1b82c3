/*
 * Keeps the embedded items a document owns and the links to its copies elsewhere, which it only
 * points to. Each item has a storage number that leads to its own sub-storage under the root, so
 * adding, deleting, loading and saving items must keep numbers and sub-storages in step. Saving
 * relies on RootStorage returning the target's root while a save runs.
 */
#include "platform/framework/ole_document.h"

#include <algorithm>
#include <string>

#include "platform/framework/archive.h"
#include "platform/framework/exceptions.h"
#include "platform/storage/storage_error.h"

namespace penmoor {
// The base destructor can no longer reach this override, so the items are deleted here.
OleDocument::~OleDocument() { OleDocument::DeleteContents(); }

void OleDocument::AddItem(ClientItem* item) {
  item->document = this;
  if (item->carriedStorage_) {
    // The item is not in items_ yet, so the number it arrived with does not count. It joins the
    // list only after the copy, so a copy that throws leaves it out.
    item->storageNumber = NextStorageNumber();
    Storage carried = item->carriedStorage_->Root();
    item->ItemStorage().ReplaceContentsWith(carried);
    item->carriedStorage_.reset();
  }
  items_.push_back(item);
}

// Items 1 and 4 give 5, and an empty list gives 1; gaps are not refilled.
uint32_t OleDocument::NextStorageNumber() const {
  uint32_t highest = 0;
  for (const ClientItem* item : items_) highest = std::max(highest, item->storageNumber);
  return highest + 1;
}

void OleDocument::DeleteItem(ClientItem* item) {
  std::erase(items_, item);
  // Taken before the delete, since the name comes from the item.
  const std::string name = item->StorageName();
  delete item;
  Storage root = RootStorage();
  if (root.HasElement(name)) root.DestroyElement(name);
}

void OleDocument::AddServerItem(ServerItemLink& item) { serverItems_.push_back(&item); }

void OleDocument::RemoveServerItem(ServerItemLink& item) { std::erase(serverItems_, &item); }

// A null sender reaches every link. OnUpdate must not add or remove links, as that would upset
// this loop over the list.
void OleDocument::UpdateAllItems(ServerItemLink* sender, intptr_t hint, DrawAspect aspect) {
  for (ServerItemLink* item : serverItems_) {
    if (item != sender) item->OnUpdate(sender, hint, aspect);
  }
}

void OleDocument::OnShowViews(bool visible) {
  for (ServerItemLink* item : serverItems_) item->OnShowWindow(visible);
}

void OleDocument::DeleteContents() {
  for (ClientItem* item : items_) delete item;
  items_.clear();
}

void OleDocument::SerializeItems(Archive& archive, Storage* source) {
  if (archive.IsStoring()) {
    Storage target = RootStorage();
    for (ClientItem* item : items_) {
      archive.WriteObject(item);
      const std::string name = item->StorageName();
      // An item whose data never reached the file has nothing to copy.
      if (SavingIntoSameStorage() || source == nullptr || !source->HasElement(name)) continue;
      try {
        target.CopyElementFrom(*source, name);
      } catch (const StorageError&) {
        throw OleException(kResultStorageFailure);
      }
    }
    // The null object ends the list; the loading loop below stops on it.
    archive.WriteObject(nullptr);
    return;
  }

  while (PersistentObject* read = archive.ReadObject(&ClientItem::kClass, true)) {
    auto* item = static_cast<ClientItem*>(read);
    // Items with the same number would use one sub-storage, and deleting either would destroy the
    // other's data. The test runs before AddItem, so the item is not compared with itself.
    const bool shared = std::any_of(items_.begin(), items_.end(), [&](const ClientItem* other) {
      return other->storageNumber == item->storageNumber;
    });
    // Left to the reader's cleanup, which destroys what no owner took.
    if (shared) throw ArchiveException(ArchiveException::Cause::kGeneric, "two items share one storage");
    AddItem(item);
  }
}

}  // namespace penmoor
