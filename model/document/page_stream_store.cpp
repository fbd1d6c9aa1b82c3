// Page streams read and written through the framework's archive.
#include "model/document/page_stream_store.h"

#include <cstdint>
#include <cstddef>
#include <string>
#include <utility>

#include "model/document/document_page.h"
#include "model/document/page_application.h"
#include "model/objects/pic_shape.h"
#include "platform/framework/archive.h"
#include "platform/framework/exceptions.h"
#include "platform/storage/storage_error.h"

namespace penmoor {
namespace {

constexpr uint8_t kPageStreamVersion = 0;

// A storage stream as the archive's ByteStream; storage failures become
// the framework's file exception.
class StorageByteStream : public ByteStream {
 public:
  StorageByteStream(Stream& stream, std::string fileName)
      : stream_(stream), fileName_(std::move(fileName)) {}

  std::size_t Read(void* data, std::size_t size) override {
    try {
      return stream_.Read(data, size);
    } catch (const StorageError&) {
      throw FileException(FileException::Cause::kGeneric, fileName_);
    }
  }
  void Write(const void* data, std::size_t size) override {
    try {
      stream_.Write(data, size);
    } catch (const StorageError&) {
      throw FileException(FileException::Cause::kGeneric, fileName_);
    }
  }

 private:
  Stream& stream_;
  std::string fileName_;
};

class WaitLevel {
 public:
  WaitLevel() { BeginWait(); }
  WaitLevel(const WaitLevel&) = delete;
  WaitLevel& operator=(const WaitLevel&) = delete;
  ~WaitLevel() { EndWait(); }
};

CPicObj* ReadRoot(Archive& archive) {
  archive.ReadU8();  // the version tells nothing yet
  PersistentObject* root = archive.ReadObject(&CPicShape::kClass, true);
  if (root == nullptr) {
    throw ArchiveException(ArchiveException::Cause::kGeneric, "page stream without a root");
  }
  return static_cast<CPicObj*>(root);
}

}  // namespace

void StoragePageStreamStore::LoadPage(CDocumentPage& page) {
  page.FreeContents();
  const std::string name = page.streamName;
  const WaitLevel wait;
  CPicObj::ResetReadObjects(false);
  try {
    Stream stream = [&] {
      try {
        // Reading needs no write access, so a read-only file loads too.
        return root_.OpenStream(name, Access::kRead);
      } catch (const StorageError&) {
        throw FileException(FileException::Cause::kFileNotFound, name);
      }
    }();
    StorageByteStream bytes(stream, name);
    Archive archive(bytes, Archive::Mode::kLoad);
    archive.SetDocument(document_);
    page.root = ReadRoot(archive);
    page.root->CommitChanges(nullptr);
    archive.Close();
    // The tree is the page's now; a later failure elsewhere must not
    // destroy it through the chain.
    CPicObj::ResetReadObjects(false);
    page.dirty = 0;
    page.loaded = 1;
  } catch (...) {
    page.FreeContents();
    CPicObj::ResetReadObjects(true);
    page.root = new CPicShape();
    throw;
  }
}

void StoragePageStreamStore::StorePage(CDocumentPage& page) {
  const std::string name = page.streamName;
  Stream stream = [&] {
    try {
      return root_.CreateStream(name);
    } catch (const StorageError&) {
      throw FileException(FileException::Cause::kGeneric, name);
    }
  }();
  StorageByteStream bytes(stream, name);
  Archive archive(bytes, Archive::Mode::kStore);
  archive.SetDocument(document_);
  archive.WriteU8(kPageStreamVersion);
  archive.WriteObject(page.root);
  archive.Close();
}

}  // namespace penmoor
