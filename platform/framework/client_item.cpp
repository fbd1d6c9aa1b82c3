/*
 * Stores and loads an embedded item in one of two forms, chosen by the archive's flat flag. The
 * ordinary form is just a number and an aspect, and the number leads through the storage name to a
 * sub-storage of the document. The flat form packs that sub-storage into a compound file in
 * memory, and loading it keeps the file in the item. Both storing the flat form and opening the
 * sub-storage need the document pointer to be set.
 */
#include "platform/framework/client_item.h"

#include <algorithm>
#include <cstdio>

#include "platform/framework/archive.h"
#include "model/geometry/byte_archive.h"
#include "platform/framework/ole_document.h"
#include "platform/storage/storage_error.h"

namespace penmoor {

const RuntimeClass ClientItem::kClass{"ClientItem", 0, nullptr, nullptr};

namespace {

// A carried storage is read in pieces, so a damaged length costs only the
// bytes that are really there.
constexpr std::size_t kCarriedChunk = 64 * 1024;

}  // namespace

void ClientItem::Serialize(Archive& archive) {
  if (archive.ForceFlat()) {
    if (archive.IsStoring()) {
      WriteFlat(archive);
    } else {
      carriedStorage_ = ReadFlat(archive, drawAspect);
      // The flat form holds no storage number, so any earlier one is cleared.
      storageNumber = 0;
    }
    return;
  }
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

void ClientItem::WriteFlat(ByteArchive& archive) {
  CompoundFile carried = CompoundFile::Create(StorageName());
  Storage root = carried.Root();
  Storage own = ItemStorage();
  root.ReplaceContentsWith(own);
  const std::vector<uint8_t> bytes = carried.Bytes();
  archive.WriteU32(static_cast<uint32_t>(bytes.size()));
  archive.WriteU16(drawAspect);
  archive.WriteBytes(bytes.data(), bytes.size());
}

CompoundFile ClientItem::ReadFlat(ByteArchive& archive, uint16_t& aspect) {
  const uint32_t size = archive.ReadU32();
  aspect = archive.ReadU16();
  std::vector<uint8_t> bytes;
  while (bytes.size() < size) {
    // A size of 150,000 is read as 65,536, 65,536 and 18,928 bytes. When the data runs out,
    // ReadBytes throws before the next piece is allocated.
    const std::size_t piece = std::min<std::size_t>(kCarriedChunk, size - bytes.size());
    bytes.resize(bytes.size() + piece);
    archive.ReadBytes(bytes.data() + bytes.size() - piece, piece);
  }
  std::optional<CompoundFile> carried;
  try {
    carried = CompoundFile::FromBytes(bytes, "embedded object");
  } catch (const StorageError&) {
  }
  // A storage error is turned into the archive's own format failure here, so callers handle one
  // kind of exception for bad data. FailBadFormat does not return, so the dereference below has a
  // value.
  if (!carried) archive.FailBadFormat("an embedded object that is no compound file");
  return *std::move(carried);
}

Storage ClientItem::ItemStorage() {
  Storage root = document->RootStorage();
  const std::string name = StorageName();
  return root.HasElement(name) ? root.OpenStorage(name) : root.CreateStorage(name);
}

}  // namespace penmoor
