// Page streams and the object records in them: a tree written into a
// compound file and read back, the exact bytes of the object part, and
// damaged streams refused without leaking what was read.
#include "model/document/page_stream_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "model/document/document_page.h"
#include "model/objects/pic_shape.h"
#include "model/planar/map_stream.h"
#include "platform/framework/archive.h"
#include "platform/framework/class_registry.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/memory_stream.h"
#include "platform/storage/compound_file.h"
#include "tests/support/byte_writer.h"
#include "tests/support/memory_archive.h"
#include "tests/support/page_fakes.h"
#include "tests/support/planar_fixtures.h"
#include "tests/support/shape_fixtures.h"
#include "tests/support/stored_map_compare.h"

namespace penmoor {
namespace {

constexpr const char* kStreamName = "Page 1";

// A stored class that is no drawing object.
class ForeignRecord : public PersistentObject {
 public:
  static const RuntimeClass kClass;
  const RuntimeClass& GetRuntimeClass() const override { return kClass; }
  void Serialize(Archive&) override {}
};
const RuntimeClass ForeignRecord::kClass{"ForeignRecord", 1, CreateObject<ForeignRecord>, nullptr};
const ClassRegistration kForeignRegistration{ForeignRecord::kClass};

Bytes EmptyMapStream() {
  CPicShape shape;
  MemoryArchive archive;
  EXPECT_EQ(WritePlanarMap(shape.map, archive), 0);
  return archive.Bytes();
}

// A page stream whose root shape holds the children written by children
// (tags after the root's flags byte); the root has object index 2.
Bytes PageWithRootChildren(const Bytes& children) {
  ByteWriter w;
  w.U8(0).NewClass("CPicShape").U8(0).U8(0).Append(children).U16(kNullObjectTag);
  w.U8(1);
  for (int32_t v : {0x10000, 0, 0, 0x10000, 0, 0}) w.U16(v & 0xFFFF).U16(v >> 16);
  return w.Append(EmptyMapStream()).bytes;
}

// Class, stored flags, matrix and children of the tree, back to front.
std::string Describe(const CPicObj& obj) {
  std::string text = obj.GetRuntimeClass().name;
  text += " flags " + std::to_string(obj.flags & kObjSavedFlags);
  Matrix m;
  if (obj.GetMatrix(m)) {
    text += " [" + std::to_string(m.a) + " " + std::to_string(m.b) + " " + std::to_string(m.c) +
            " " + std::to_string(m.d) + " " + std::to_string(m.tx) + " " + std::to_string(m.ty) +
            "]";
  }
  text += " (";
  for (const CPicObj* c = obj.backmost; c != nullptr; c = c->front) {
    text += Describe(*c) + (c->front != nullptr ? " " : "");
  }
  return text + ")";
}

// Every shape's map, in tree order.
void CollectMaps(const CPicObj& obj, std::vector<const PlanarMap*>& maps) {
  if (obj.IsKindOf(CPicShape::kClass)) maps.push_back(&static_cast<const CPicShape&>(obj).map);
  for (const CPicObj* c = obj.backmost; c != nullptr; c = c->front) CollectMaps(*c, maps);
}

// root shape: two crossing strokes and a square
//   shape moved by (300, -40)
//   group, every stored flag set
//     shape scaled by 2, locked
//   plain object, selected and background
CPicObj* SampleTree() {
  CPicShape* root = ShapeWithStrokes(
      {"0,0 400,400", "0,400 400,0", "500,500 900,500 900,900 500,900 500,500"});
  CPicShape* moved = ShapeWithStrokes({"0,0 c 100,-80 200,0"});
  Matrix::SetTranslation(300, -40, moved->matrix);
  root->InsertChild(moved, InsertWhere::kFrontmost);

  auto* group = new CPicObj();
  group->flags = kObjSelected | kObjLocked | kObjBackground | kObjFloating;
  CPicShape* scaled = ShapeWithStrokes({"10,10 20,10 20,20"});
  Matrix::SetScale(0x20000, 0x20000, scaled->matrix);
  scaled->flags = kObjLocked;
  group->InsertChild(scaled, InsertWhere::kFrontmost);
  root->InsertChild(group, InsertWhere::kFrontmost);

  auto* plain = new CPicObj();
  plain->flags = kObjSelected | kObjBackground;
  root->InsertChild(plain, InsertWhere::kFrontmost);
  return root;
}

class PageStreamTest : public ::testing::Test {
 protected:
  PageStreamTest() {
    page.document = &doc;
    std::snprintf(page.streamName, sizeof page.streamName, "%s", kStreamName);
  }
  ~PageStreamTest() override { std::remove(path.c_str()); }

  // What the page's stream holds in the file at path.
  Bytes StoredBytes() {
    CompoundFile file = CompoundFile::Open(path, Access::kRead);
    Stream stream = file.Root().OpenStream(kStreamName, Access::kRead);
    Bytes bytes(stream.Size());
    EXPECT_EQ(stream.Read(bytes.data(), bytes.size()), bytes.size());
    return bytes;
  }

  void StoreInNewFile(CDocumentPage& from) {
    CompoundFile file = CompoundFile::Create(path);
    Storage root = file.Root();
    StoragePageStreamStore(root).StorePage(from);
    file.Commit();
  }

  void LoadFromFile(CDocumentPage& into) {
    CompoundFile file = CompoundFile::Open(path, Access::kRead);
    Storage root = file.Root();
    StoragePageStreamStore(root).LoadPage(into);
  }

  // Loads bytes as the page's stream; expects an ArchiveException and a
  // page left with an empty shape and nothing on the read chain.
  void ExpectRefused(const Bytes& bytes) {
    CompoundFile file = CompoundFile::Create(path);
    Storage root = file.Root();
    Stream stream = root.CreateStream(kStreamName);
    if (!bytes.empty()) stream.Write(bytes.data(), bytes.size());
    EXPECT_THROW(StoragePageStreamStore(root).LoadPage(page), ArchiveException);
    ASSERT_NE(page.root, nullptr);
    EXPECT_EQ(Describe(*page.root), "CPicShape flags 0 [65536 0 0 65536 0 0] ()");
    EXPECT_EQ(page.loaded, 0);
    EXPECT_TRUE(CPicObj::ReadChainEmpty());
    EXPECT_EQ(app.waitLevel, 0);
  }

  FakeApplication app;
  FakePageDocument doc;
  CDocumentPage page;
  // One file per test, since ctest runs the tests side by side.
  std::string path = ::testing::TempDir() +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".pmr";
};

TEST_F(PageStreamTest, TreeComesBackFromTheFileAndWritesTheSameBytes) {
  page.root = SampleTree();
  StoreInNewFile(page);
  const Bytes first = StoredBytes();

  CDocumentPage loaded;
  loaded.document = &doc;
  std::snprintf(loaded.streamName, sizeof loaded.streamName, "%s", kStreamName);
  loaded.dirty = 1;
  LoadFromFile(loaded);

  EXPECT_EQ(loaded.loaded, 1);
  EXPECT_EQ(loaded.dirty, 0);
  EXPECT_TRUE(CPicObj::ReadChainEmpty());
  EXPECT_EQ(Describe(*loaded.root), Describe(*page.root));
  EXPECT_EQ(Describe(*loaded.root),
            "CPicShape flags 0 [65536 0 0 65536 0 0] ("
            "CPicShape flags 0 [65536 0 0 65536 300 -40] () "
            "CPicObj flags 15 (CPicShape flags 2 [131072 0 0 131072 0 0] ()) "
            "CPicObj flags 5 ())");
  std::vector<const PlanarMap*> written, read;
  CollectMaps(*page.root, written);
  CollectMaps(*loaded.root, read);
  ASSERT_EQ(read.size(), 3u);
  ASSERT_EQ(read.size(), written.size());
  for (size_t i = 0; i < read.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(UndirectedEdgeStates(*read[i]).empty());
    EXPECT_TRUE(SameStoredContent(*written[i], *read[i]));
  }

  StoreInNewFile(loaded);
  EXPECT_EQ(StoredBytes(), first);
}

TEST_F(PageStreamTest, MissingStreamIsAFileException) {
  {
    CompoundFile file = CompoundFile::Create(path);
    file.Commit();
  }
  EXPECT_THROW(LoadFromFile(page), FileException);
  ASSERT_NE(page.root, nullptr);
  EXPECT_EQ(page.loaded, 0);
}

// group (selected) holding one object (floating and background):
//   FFFF 0100 0700 "CPicObj"  00 02   0180 00 09 0000   0000
TEST(PicObjRecordTest, ObjectPartIsStoredByteForByte) {
  CPicObj group;
  group.flags = kObjSelected | kObjBoundsChanged | kObjRecorded;  // the last two are not stored
  auto* child = new CPicObj();
  child->flags = kObjFloating | kObjBackground;
  group.InsertChild(child, InsertWhere::kFrontmost);

  MemoryStream stream;
  Archive archive(stream, Archive::Mode::kStore);
  archive.WriteObject(&group);
  archive.Close();
  const Bytes expected = {0xFF, 0xFF, 0x01, 0x00, 0x07, 0x00, 'C', 'P', 'i', 'c', 'O', 'b',
                          'j',  0x00, 0x02, 0x01, 0x80, 0x00, 0x09, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(stream.Bytes(), expected);
}

// Reading sets the four stored bits and keeps every other in-memory bit.
TEST(PicObjRecordTest, StoredFlagsMapOntoTheObjectsFlags) {
  struct Case {
    uint8_t stored;
    uint8_t before;
    uint8_t after;
  };
  const Case cases[] = {
      {0x01, 0, kObjFloating},
      {0x02, 0, kObjSelected},
      {0x04, 0, kObjLocked},
      {0x08, 0, kObjBackground},
      {0x0F, 0, kObjSavedFlags},
      {0x00, kObjSavedFlags | kObjMovedMark, kObjMovedMark},
      {0x06, kObjFloating | kObjDescendantChanged, kObjSelected | kObjLocked | kObjDescendantChanged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.stored));
    MemoryStream stream({0x00, c.stored, 0x00, 0x00});
    Archive archive(stream, Archive::Mode::kLoad);
    CPicObj obj;
    obj.flags = c.before;
    obj.Serialize(archive);
    CPicObj::ResetReadObjects(false);
    EXPECT_EQ(obj.flags, c.after);
  }
}

TEST_F(PageStreamTest, EveryTruncationIsRefused) {
  page.root = SampleTree();
  StoreInNewFile(page);
  const Bytes whole = StoredBytes();
  for (size_t length = 0; length < whole.size(); ++length) {
    SCOPED_TRACE(length);
    ExpectRefused(Bytes(whole.begin(), whole.begin() + length));
  }
}

TEST_F(PageStreamTest, ChildrenThatAreNotNewDrawingObjectsAreRefused) {
  struct Case {
    const char* name;
    Bytes children;
  };
  const Case cases[] = {
      {"the root itself", ByteWriter{}.U16(2).bytes},
      {"an earlier child",
       ByteWriter{}.NewClass("CPicObj").U8(0).U8(0).U16(kNullObjectTag).U16(4).bytes},
      {"a foreign class", ByteWriter{}.NewClass("ForeignRecord").bytes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRefused(PageWithRootChildren(c.children));
  }
}

// The root is the first level; each nested plain object adds one.
TEST_F(PageStreamTest, NestingDeeperThanTheLimitIsRefused) {
  auto nested = [](int levels) {
    ByteWriter w;
    w.NewClass("CPicObj").U8(0).U8(0);
    for (int i = 2; i < levels; ++i) w.U16(kClassTagFlag | 3).U8(0).U8(0);
    for (int i = 1; i < levels; ++i) w.U16(kNullObjectTag);
    return PageWithRootChildren(w.bytes);
  };
  {
    CompoundFile file = CompoundFile::Create(path);
    Storage root = file.Root();
    const Bytes bytes = nested(kMaxReadNesting);
    root.CreateStream(kStreamName).Write(bytes.data(), bytes.size());
    StoragePageStreamStore(root).LoadPage(page);
    int depth = 0;
    for (const CPicObj* obj = page.root; obj != nullptr; obj = obj->frontmost) ++depth;
    EXPECT_EQ(depth, kMaxReadNesting);
  }
  ExpectRefused(nested(kMaxReadNesting + 1));
}

}  // namespace
}  // namespace penmoor
