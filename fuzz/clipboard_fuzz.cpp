// libFuzzer target for the readers of pasted and dropped data. The first
// byte picks the reader: the drawing's own picture format (flat objects,
// embedded items attached to a page), the formatted text's runs, the
// object descriptor, or a picture decoded for the bitmap reader. Every
// input is read or refused with the framework's exception; the flat
// archive page is always cleared and no read object is left unowned.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <vector>

#include "editing/clipboard/object_descriptor.h"
#include "editing/clipboard/picture_data.h"
#include "model/document/document_page.h"
#include "model/document/tablo_cntr_item.h"
#include "model/document/tablo_doc.h"
#include "model/objects/pic_bitmap.h"
#include "model/objects/pic_shape.h"
#include "model/text/pic_text.h"
#include "platform/clipboard/picture_codec.h"
#include "platform/framework/archive.h"
#include "platform/framework/memory_stream.h"
#include "render/interchange/bitmap_import.h"

namespace penmoor {
namespace {

using Bytes = std::vector<uint8_t>;

// Objects are read by class name: naming the classes keeps them in the
// program.
[[maybe_unused]] const RuntimeClass& kBitmapClass = CPicBitmap::kClass;
[[maybe_unused]] const RuntimeClass& kTextClass = CPicText::kClass;

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "clipboard fuzz: %s\n", what);
  std::abort();
}

void ReadPicture(const Bytes& bytes) {
  CTabloDoc doc;
  auto* page = new CDocumentPage();
  page->Init(doc);
  doc.firstPage = page;
  const std::unique_ptr<CPicShape> group = ReadPictureSnapshot(bytes, &doc, page);
  Require(g_flatArchivePage == nullptr, "flat archive page left set");
  Require(CPicObj::ReadChainEmpty(), "read objects left on the chain");
  if (group != nullptr) {
    Rect bounds;
    Rect::SetEmpty(bounds);
    group->GetBounds(bounds, false);
  }
}

void ReadRuns(const Bytes& bytes) {
  CPicText text;
  MemoryStream stream(bytes);
  Archive runs(stream, Archive::Mode::kLoad);
  try {
    text.PasteRuns(runs);
  } catch (const std::exception&) {
    return;
  }
  text.EnsureLayout();
}

void ReadBitmap(const Bytes& bytes) {
  const Bytes bmp = DecodeToBmpFile(bytes);
  if (!bmp.empty()) Require(ImportBitmapBytes(bmp, nullptr), "a decoded picture refused as a bitmap");
}

}  // namespace
}  // namespace penmoor

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace penmoor;
  if (size == 0) return 0;
  const Bytes bytes(data + 1, data + size);
  switch (data[0] % 4) {
    case 0: ReadPicture(bytes); break;
    case 1: ReadRuns(bytes); break;
    case 2: ReadObjectDescriptor(bytes); break;
    default: ReadBitmap(bytes); break;
  }
  return 0;
}
