// Writes the seed corpus of the clipboard fuzzer: each reader's selector
// byte, then data as Copy makes it: the picture format of a shape and a
// text, a text's runs, an object descriptor and a PNG.
#include <cstdint>
#include <vector>

#include "editing/clipboard/object_descriptor.h"
#include "editing/clipboard/picture_data.h"
#include "fuzz/seed_files.h"
#include "model/document/document_page.h"
#include "model/document/tablo_doc.h"
#include "model/objects/pic_shape.h"
#include "model/text/pic_text.h"
#include "platform/clipboard/picture_codec.h"
#include "platform/framework/archive.h"
#include "platform/framework/memory_stream.h"

namespace penmoor {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Seed(uint8_t reader, const Bytes& data) {
  Bytes seed{reader};
  seed.insert(seed.end(), data.begin(), data.end());
  return seed;
}

Bytes Picture() {
  CTabloDoc doc;
  auto* page = new CDocumentPage();
  page->Init(doc);
  doc.firstPage = page;
  CPicShape shape;
  CPicText text;
  text.InsertString("seed");
  return WritePictureData({&shape, &text}, true, &doc, page);
}

Bytes Runs() {
  CPicText text;
  text.InsertString("two words");
  text.SetSelection(0, 9);
  MemoryStream stream;
  Archive runs(stream, Archive::Mode::kStore);
  text.WriteSelectionRuns(runs);
  runs.Close();
  return stream.Bytes();
}

Bytes Png() {
  const std::vector<uint32_t> pixels{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
  return EncodePng(2, 2, 8, reinterpret_cast<const uint8_t*>(pixels.data()), 96);
}

}  // namespace
}  // namespace penmoor

int main(int argc, char** argv) {
  using namespace penmoor;
  return WriteSeedFiles(argc, argv,
                        {Seed(0, Picture()), Seed(1, Runs()), Seed(2, WriteObjectDescriptor({1440, 720}, {10, 20})),
                         Seed(3, Png())});
}
