// ClientItem: an object of another application embedded in a document.
// Its own data lives in the document's sub-storage "Embedding N", which
// the document keeps and copies unchanged; the record holds only which
// sub-storage that is and how the item is shown:
//
//   uint32 storage number (the N)   uint16 draw aspect
//
// A flat archive (clipboard, drag data) has no storages beside it, so
// the item carries its storage as a compound file of its own:
//
//   uint32 n   uint16 draw aspect   n bytes of compound file
//
// and reading one gives the item a new "Embedding N" when its document
// takes it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/framework/persistent_object.h"
#include "platform/storage/compound_file.h"
#include "platform/storage/storage.h"

namespace penmoor {

class ByteArchive;

enum DrawAspect : uint16_t { kAspectContent = 1 };

// Loaded: shown by its picture. Open: edited in a window of its own.
// Active: edited in place; with its user interface (bars, menus) shown.
enum class ClientItemState : uint8_t { kLoaded, kOpen, kActive, kActiveUI };

// What an item's server tells it.
enum class ItemChange : uint8_t { kChanged, kSaved, kClosed };

class OleDocument;

// The window an item is edited in, in place: it follows the item.
class InPlaceSite {
 public:
  // The item's place in the container changed.
  virtual void SetItemRects() = 0;

 protected:
  ~InPlaceSite() = default;
};

class ClientItem : public PersistentObject {
 public:
  // Not stored on its own: only derived items are.
  static const RuntimeClass kClass;
  const RuntimeClass& GetRuntimeClass() const override { return kClass; }
  void Serialize(Archive& archive) override;

  std::string StorageName() const;
  // The item's sub-storage of the document's root storage, made when
  // missing.
  Storage ItemStorage();
  bool IsInPlaceActive() const { return state == ClientItemState::kActive || state == ClientItemState::kActiveUI; }

  // The flat form, and reading it back: the carried storage (in memory)
  // and the aspect. Reading fails with ArchiveException on a short or
  // damaged form.
  void WriteFlat(ByteArchive& archive);
  static CompoundFile ReadFlat(ByteArchive& archive, uint16_t& aspect);

  // The server changed, saved or closed the object.
  virtual void OnChange(ItemChange change) { (void)change; }

  uint32_t storageNumber = 0;
  uint16_t drawAspect = kAspectContent;
  // Set when the document takes the item.
  OleDocument* document = nullptr;
  ClientItemState state = ClientItemState::kLoaded;
  // While active in place.
  InPlaceSite* inPlaceSite = nullptr;

 private:
  friend class OleDocument;

  // Read from a flat archive; becomes the item's storage in AddItem.
  std::optional<CompoundFile> carriedStorage_;
};

}  // namespace penmoor
