// Page streams read and written through the framework's archive.
#include "model/document/page_stream_store.h"

#include <string>

#include "model/document/document_page.h"
#include "model/document/page_application.h"
#include "model/objects/pic_shape.h"
#include "platform/framework/archive.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/memory_stream.h"
#include "platform/framework/storage_byte_stream.h"
#include "platform/storage/storage_error.h"

namespace penmoor {
void StoragePageStreamStore::LoadPage(CDocumentPage& page) {
  page.FreeContents();
  const std::string name = page.streamName;
  const WaitScope wait;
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
    page.SerializeContent(archive);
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
  // The whole record is made first, so a failure leaves the page's old
  // stream as it was.
  MemoryStream record;
  Archive archive(record, Archive::Mode::kStore);
  archive.SetDocument(document_);
  page.SerializeContent(archive);
  archive.Close();

  const std::string name = page.streamName;
  try {
    Stream stream = root_.CreateStream(name);
    stream.Write(record.Bytes().data(), record.Bytes().size());
  } catch (const StorageError&) {
    throw FileException(FileException::Cause::kGeneric, name);
  }
}

}  // namespace penmoor
