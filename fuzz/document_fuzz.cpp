// libFuzzer target for the document record ("Contents") and the page
// stream. The first byte picks the reader (even: the record, odd: a page
// stream) and the rest is the stream. Every input is either refused with
// an exception of the framework, leaving nothing on the read-objects
// chain, or loads into a consistent document or page; what loaded is
// written, read back and written again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "model/document/document_page.h"
#include "model/document/tablo_cntr_item.h"
#include "model/document/tablo_doc.h"
#include "model/objects/pic_bitmap.h"
#include "model/objects/pic_shape.h"
#include "platform/framework/archive.h"
#include "platform/framework/memory_stream.h"
#include "platform/storage/storage_error.h"

namespace penmoor {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr const char* kFuzzPageStream = "Page 1";
// Objects are read by class name: naming the bitmap class keeps it in
// the program, as the editor's import does.
[[maybe_unused]] const RuntimeClass& kBitmapClass = CPicBitmap::kClass;

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "document fuzz: %s\n", what);
  std::abort();
}

bool InChain(const CTabloDoc& doc, const CDocumentPage* page) {
  for (const CDocumentPage* p = doc.firstPage; p != nullptr; p = p->nextPage) {
    if (p == page) return true;
  }
  return false;
}

// What a loaded record promises: a well-linked chain of uniquely named
// pages of this document, a current page and item pages from the chain,
// settings in range and no read object left unowned.
void RequireConsistent(const CTabloDoc& doc) {
  const CDocumentPage* previous = nullptr;
  for (const CDocumentPage* p = doc.firstPage; p != nullptr; p = p->nextPage) {
    Require(p->previousPage == previous, "a page's back link is wrong");
    Require(p->document == &doc, "a page belongs to another document");
    Require(std::memchr(p->streamName, '\0', kPageNameSize) != nullptr, "a stream name lacks its terminator");
    Require(std::memchr(p->displayName, '\0', kPageNameSize) != nullptr, "a display name lacks its terminator");
    Require(p->streamName[0] != '\0', "a page without a stream name");
    Require((p->loaded != 0) == (p->root != nullptr), "a page loaded without a root, or the reverse");
    for (const CDocumentPage* q = doc.firstPage; q != p; q = q->nextPage) {
      Require(std::strcmp(p->streamName, q->streamName) != 0, "two pages share a stream");
    }
    previous = p;
  }
  Require(doc.currentPage == nullptr || InChain(doc, doc.currentPage), "the current page is not in the chain");
  for (const ClientItem* item : doc.Items()) {
    const auto* drawingItem = dynamic_cast<const CTabloCntrItem*>(item);
    Require(drawingItem != nullptr, "an item that is not a drawing item");
    Require(drawingItem->page == nullptr || InChain(doc, drawingItem->page), "an item's page is not in the chain");
  }
  Require(doc.bounds.xmin <= doc.bounds.xmax && doc.bounds.ymin <= doc.bounds.ymax, "inverted page area");
  Require(doc.displayQuality <= kQualitySmoothText, "display quality out of range");
  Require(doc.gridSpacing > 0, "grid spacing of 0 or less");
  Require(doc.printSettings.scale > 0, "print scale of 0 or less");
  Require(CPicObj::ReadChainEmpty(), "objects left on the read chain");
}

bool LoadRecord(CTabloDoc& doc, Bytes bytes) {
  MemoryStream stream(std::move(bytes));
  Archive archive(stream, Archive::Mode::kLoad);
  archive.SetDocument(&doc);
  try {
    doc.Serialize(archive);
    archive.Close();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

Bytes StoreRecord(CTabloDoc& doc) {
  MemoryStream stream;
  Archive archive(stream, Archive::Mode::kStore);
  archive.SetDocument(&doc);
  try {
    doc.Serialize(archive);
    archive.Close();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "document fuzz: %s\n", e.what());
    Require(false, "writing a loaded document failed");
  }
  return stream.Bytes();
}

Bytes StreamBytes(CTabloDoc& doc, const std::string& name) {
  Stream stream = doc.RootStorage().OpenStream(name, Access::kRead);
  Bytes bytes(stream.Size());
  if (!bytes.empty()) Require(stream.Read(bytes.data(), bytes.size()) == bytes.size(), "a short stream");
  return bytes;
}

void ReplaceStream(CTabloDoc& doc, const std::string& name, const Bytes& bytes) {
  Stream stream = doc.RootStorage().CreateStream(name);
  if (!bytes.empty()) stream.Write(bytes.data(), bytes.size());
}

// A record names page streams its file holds; a page not loaded is copied
// from there when the record is written. False when a name is one the
// compound file cannot hold, so the document could never be saved.
bool ProvidePageStreams(CTabloDoc& doc) {
  try {
    for (CDocumentPage* p = doc.firstPage; p != nullptr; p = p->nextPage) {
      if (p->loaded == 0) ReplaceStream(doc, p->streamName, {});
    }
    return true;
  } catch (const StorageError&) {
    return false;
  }
}

// The reloaded document gets every stream the first one wrote, loads the
// pages the first had loaded and must then write the same record and the
// same page streams.
void CheckRecordRoundTrip(CTabloDoc& doc) {
  if (!ProvidePageStreams(doc)) return;
  const Bytes written = StoreRecord(doc);
  CTabloDoc again;
  Require(LoadRecord(again, written), "the record of a loaded document was refused");
  RequireConsistent(again);
  Storage from = doc.RootStorage();
  Storage to = again.RootStorage();
  for (const StorageElement& e : from.List()) to.CopyElementFrom(from, e.name);
  CDocumentPage* p = doc.firstPage;
  for (CDocumentPage* q = again.firstPage; q != nullptr; q = q->nextPage, p = p->nextPage) {
    Require(p != nullptr, "a reloaded document has more pages");
    if (p->loaded == 0) continue;
    try {
      again.LoadPage(*q);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "document fuzz: %s\n", e.what());
      Require(false, "a written page stream was refused");
    }
  }
  Require(p == nullptr, "a reloaded document has fewer pages");
  Require(StoreRecord(again) == written, "a reloaded document wrote another record");
  for (p = doc.firstPage; p != nullptr; p = p->nextPage) {
    if (p->loaded == 0) continue;
    Require(StreamBytes(again, p->streamName) == StreamBytes(doc, p->streamName),
            "a reloaded page wrote another stream");
  }
}

void FuzzRecord(const uint8_t* data, std::size_t size) {
  CTabloDoc doc;
  if (!LoadRecord(doc, Bytes(data, data + size))) {
    Require(CPicObj::ReadChainEmpty(), "a refused record left objects on the read chain");
    // As the framework does after a failed open.
    doc.DeleteContents();
    return;
  }
  RequireConsistent(doc);
  CheckRecordRoundTrip(doc);
}

bool IsEmptyRoot(const CPicObj* root) {
  return root != nullptr && root->IsKindOf(CPicShape::kClass) && root->backmost == nullptr &&
         static_cast<const CPicShape*>(root)->map.edgeCount == 0;
}

void StartPage(CDocumentPage& page, CTabloDoc& doc) {
  page.document = &doc;
  std::snprintf(page.streamName, sizeof page.streamName, "%s", kFuzzPageStream);
}

void FuzzPageStream(const uint8_t* data, std::size_t size) {
  CTabloDoc doc;
  CDocumentPage page;
  StartPage(page, doc);
  ReplaceStream(doc, kFuzzPageStream, Bytes(data, data + size));
  try {
    doc.LoadPage(page);
  } catch (const std::exception&) {
    Require(page.loaded == 0, "a refused page stream left the page loaded");
    Require(IsEmptyRoot(page.root), "a refused page stream left a root that is not empty");
    Require(CPicObj::ReadChainEmpty(), "a refused page stream left objects on the read chain");
    return;
  }
  Require(page.loaded != 0 && page.root != nullptr, "a loaded page without its root");
  Require(CPicObj::ReadChainEmpty(), "a loaded page left objects on the read chain");

  doc.StorePage(page);
  const Bytes written = StreamBytes(doc, kFuzzPageStream);
  CDocumentPage again;
  StartPage(again, doc);
  try {
    doc.LoadPage(again);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "document fuzz: %s\n", e.what());
    Require(false, "the stream of a loaded page was refused");
  }
  doc.StorePage(again);
  Require(StreamBytes(doc, kFuzzPageStream) == written, "a reloaded page wrote another stream");
}

}  // namespace
}  // namespace penmoor

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace penmoor;
  if (size == 0) return 0;
  if ((data[0] & 1) == 0) {
    FuzzRecord(data + 1, size - 1);
  } else {
    FuzzPageStream(data + 1, size - 1);
  }
  return 0;
}
