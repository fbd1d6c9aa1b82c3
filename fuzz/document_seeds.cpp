// Writes the seed corpus of the document fuzzer into the folder given on
// the command line, each seed a reader byte (0: the record, 1: a page
// stream) and the stream: a new document, two pages with shapes and
// bitmaps, an item and printer blocks with their page streams, and an
// older single-stream record with objects. All go through the writers, so the seeds follow
// the format and no opaque binaries live in the tree.
#include <cstdint>
#include <string>
#include <vector>

#include "model/document/document_page.h"
#include "model/document/tablo_cntr_item.h"
#include "model/document/tablo_doc.h"
#include "model/objects/pic_bitmap.h"
#include "model/objects/pic_shape.h"
#include "platform/framework/archive.h"
#include "platform/framework/memory_stream.h"
#include "fuzz/seed_files.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint8_t kRecordReader = 0;
constexpr uint8_t kPageReader = 1;
constexpr uint8_t kSingleStreamVersion = 1;
constexpr uint32_t kRed = 0xFF0000FF;
constexpr uint32_t kBlack = 0xFF000000;

CPicShape* ShapeOf(const std::vector<std::string>& strokes) {
  auto* shape = new CPicShape();
  const StrokeStyle style{SolidLine(shape->map, 20, kBlack), SolidFill(shape->map, kRed), 0};
  for (const std::string& s : strokes) AddStroke(shape->map, s, style);
  CommitEdit(shape->map);
  return shape;
}

void AddSeed(std::vector<Bytes>& seeds, uint8_t reader, const Bytes& stream) {
  seeds.push_back({reader});
  seeds.back().insert(seeds.back().end(), stream.begin(), stream.end());
}

Bytes RecordOf(CTabloDoc& doc) {
  MemoryStream stream;
  Archive archive(stream, Archive::Mode::kStore);
  archive.SetDocument(&doc);
  doc.Serialize(archive);
  archive.Close();
  return stream.Bytes();
}

Bytes PageStreamOf(CTabloDoc& doc, const CDocumentPage& page) {
  Stream stream = doc.RootStorage().OpenStream(page.streamName, Access::kRead);
  Bytes bytes(stream.Size());
  stream.Read(bytes.data(), bytes.size());
  return bytes;
}

// A 3 x 2 picture of the format with a pattern of bytes, moved.
CPicBitmap* BitmapOf(int16_t format) {
  auto* bitmap = new CPicBitmap();
  bitmap->image.Create(3, 2, format);
  for (std::size_t i = 0; i < bitmap->image.PixelBytes(); ++i) bitmap->image.bits[i] = static_cast<uint8_t>(i * 41 + 7);
  bitmap->image.frame = {0, 300, 0, 200};
  Matrix::SetTranslation(50, 60, bitmap->matrix);
  return bitmap;
}

// Two pages with shapes and bitmaps, the second current; an item on the first page;
// grid, printer blocks and the other settings away from their defaults.
void AddTwoPageDocument(std::vector<Bytes>& seeds) {
  CTabloDoc doc;
  doc.OnNewDocument();
  CDocumentPage* first = doc.firstPage;
  first->root->InsertChild(ShapeOf({"0,0 400,400", "0,400 400,0"}), InsertWhere::kFrontmost);
  first->root->InsertChild(BitmapOf(kImage8Bit), InsertWhere::kFrontmost);
  first->root->InsertChild(BitmapOf(kImage32Bit), InsertWhere::kFrontmost);
  auto* second = new CDocumentPage();
  second->Init(doc);
  second->root->InsertChild(ShapeOf({"0,0 c 100,-80 200,0 200,200 0,0"}), InsertWhere::kFrontmost);
  second->root->InsertChild(BitmapOf(kImage1Bit), InsertWhere::kFrontmost);
  second->root->InsertChild(BitmapOf(kImage16Bit), InsertWhere::kFrontmost);
  doc.InsertPageAfter(second, first);
  doc.currentPage = second;
  auto* item = new CTabloCntrItem();
  item->storageNumber = 1;
  item->itemNumber = 1;
  item->page = first;
  doc.AddItem(item);
  doc.gridFlags = kGridVertical | kGridHorizontal;
  doc.displayQuality = kQualitySmooth;
  doc.rulersShown = 1;
  doc.printSettings.devMode = {1, 2, 3, 4};
  doc.printSettings.devNames = {'p', 'r', 'n', 0};
  AddSeed(seeds, kRecordReader, RecordOf(doc));
  for (const CDocumentPage* p = doc.firstPage; p != nullptr; p = p->nextPage) {
    AddSeed(seeds, kPageReader, PageStreamOf(doc, *p));
  }
}

void AddNewDocument(std::vector<Bytes>& seeds) {
  CTabloDoc doc;
  doc.OnNewDocument();
  AddSeed(seeds, kRecordReader, RecordOf(doc));
}

// The older form: objects in one flat archive, a group among them.
void AddSingleStreamRecord(std::vector<Bytes>& seeds) {
  CPicShape* square = ShapeOf({"100,200 1000,200 1000,900 100,900 100,200"});
  auto* group = new CPicObj();
  group->InsertChild(ShapeOf({"300,300 600,600"}), InsertWhere::kFrontmost);
  MemoryStream stream;
  Archive archive(stream, Archive::Mode::kStore);
  archive.SetForceFlat(true);
  archive.WriteU8(kSingleStreamVersion);
  archive.WriteObject(square);
  archive.WriteObject(group);
  archive.WriteObject(nullptr);
  archive.Close();
  delete square;
  delete group;
  AddSeed(seeds, kRecordReader, stream.Bytes());
}

}  // namespace
}  // namespace penmoor

int main(int argc, char** argv) {
  using namespace penmoor;
  std::vector<Bytes> seeds;
  AddNewDocument(seeds);
  AddTwoPageDocument(seeds);
  AddSingleStreamRecord(seeds);
  return WriteSeedFiles(argc, argv, seeds);
}
