// OleDocument: a document that holds embedded items (a container) and can
// itself be embedded in other applications (a server), whose copies it
// updates through ServerItemLink.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/framework/client_item.h"
#include "platform/framework/document.h"

namespace penmoor {

// A copy of the document shown in another application.
class ServerItemLink {
 public:
  virtual void OnUpdate(ServerItemLink* sender, intptr_t hint, DrawAspect aspect) = 0;
  // The document's own window showed or hid.
  virtual void OnShowWindow(bool shown) { (void)shown; }

 protected:
  ~ServerItemLink() = default;
};

class OleDocument : public Document {
 public:
  ~OleDocument() override;

  const std::vector<ClientItem*>& Items() const { return items_; }
  // The document owns the item from now on. An item read from a flat
  // archive gets the next storage number and its carried storage there.
  void AddItem(ClientItem* item);
  // The storage number a new item takes: one past the highest in use.
  uint32_t NextStorageNumber() const;
  // Deletes the item and destroys its sub-storage in the root storage.
  void DeleteItem(ClientItem* item);

  void AddServerItem(ServerItemLink& item);
  void RemoveServerItem(ServerItemLink& item);
  void UpdateAllItems(ServerItemLink* sender, intptr_t hint, DrawAspect aspect);
  // The document's window showed or hid: its copies are told.
  virtual void OnShowViews(bool visible);
  // Open for editing inside a container's window.
  virtual bool IsInPlaceActive() const { return inPlaceActive_; }
  void SetInPlaceActive(bool active) { inPlaceActive_ = active; }

  void DeleteContents() override;

 protected:
  // The container's part of the document record: every item as an object,
  // then a null object. Saving into another storage copies each item's
  // sub-storage from source; loading refuses two items sharing one.
  void SerializeItems(Archive& archive, Storage* source);

 private:
  std::vector<ClientItem*> items_;
  std::vector<ServerItemLink*> serverItems_;
  bool inPlaceActive_ = false;
};

}  // namespace penmoor
