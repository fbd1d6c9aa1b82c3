// A drawing's compound file: saving and reopening pages, what Save and
// Save As write, failures that leave the old file alone, empty and
// foreign files, the older single-stream form, and damaged records.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/document/import_hook.h"
#include "model/document/tablo_cntr_item.h"
#include "model/document/tablo_doc.h"
#include "model/objects/pic_shape.h"
#include "platform/framework/document_template.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/memory_stream.h"
#include "platform/storage/compound_file.h"
#include "tests/support/byte_writer.h"
#include "tests/support/page_fakes.h"
#include "tests/support/shape_fixtures.h"
#include "tests/support/storage_fixtures.h"

namespace penmoor {
namespace {

// The stream named name in the file at path.
Bytes StreamBytes(const std::string& path, const std::string& name) {
  // Opens the file anew on each call, so a test sees what was committed to disk and not what an
  // open document holds in memory.
  CompoundFile file = CompoundFile::Open(path, Access::kRead);
  return ReadAll(file.Root().OpenStream(name, Access::kRead));
}

// Each name is followed by a semicolon, in the order the storage lists them, so one comparison
// checks names, count and order.
std::string ElementNames(const std::string& path) {
  CompoundFile file = CompoundFile::Open(path, Access::kRead);
  std::string names;
  for (const StorageElement& e : file.Root().List()) names += e.name + ";";
  return names;
}

// Counts the direct children from back to front; what lies inside a child is not counted.
int ChildCount(const CPicObj& obj) {
  int n = 0;
  for (const CPicObj* c = obj.backmost; c != nullptr; c = c->front) ++n;
  return n;
}

// The fields after the page list, for hand-made records; current is the
// current page's tag.
ByteWriter& RecordTail(ByteWriter& w, uint16_t current, int32_t spacing = 360 << 16,
                       const Rect& bounds = kNewDocumentBounds) {
  // The null tag ends the page list. The 9 is read back as nextPageNumber and the 3 as gridFlags,
  // which the test of the versions checks.
  w.U16(kNullObjectTag).U16(9).U16(1).U16(current).U8(3);
  // The bounds are stored as both x values and then both y values, not corner by corner.
  w.I32(bounds.xmin).I32(bounds.xmax).I32(bounds.ymin).I32(bounds.ymax).I32(spacing);
  w.U8(1).U8(0).U8(0);
  w.I32(360).I32(360).I32(360).I32(360).U8(1).U8(1).U8(0).U8(0).I32(0x10000);
  return w.U16(0).U16(0);
}

// A record of two pages, "Page 1" and "Page 2", the second current.
Bytes TwoPageRecord() {
  ByteWriter w;
  // Version 10, then a null tag at once: the list of embedded items is empty.
  w.U8(10).U16(kNullObjectTag);
  // A class takes an index just as an object does. CDocumentPage is 1, Page 1 is 2 and Page 2 is
  // 3, so the current page given below as 3 is the second one. Each page has its stream name first
  // and its display name after it.
  w.NewClass("CDocumentPage").U8(1).Name("Page 1").Name("Page 1");
  w.U16(kClassTagFlag | 1).U8(1).Name("Page 2").Name("Page 2");
  return RecordTail(w, 3).bytes;
}

// Gives each test a folder of its own and one path in it. The folder is declared before the path
// because the path is made from it.
class DocumentFileTest : public ::testing::Test {
 protected:
  // Saves a document of pages, each page a shape with one stroke per
  // entry, and closes it.
  void SaveDrawing(const std::vector<std::vector<std::string>>& pages) {
    CTabloDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CDocumentPage* last = nullptr;
    for (const std::vector<std::string>& strokes : pages) {
      // A new document already has a page, which takes the first entry; a page is made and linked
      // in behind the last for each further entry.
      CDocumentPage* page = doc.firstPage;
      if (last != nullptr) {
        page = new CDocumentPage();
        // Init comes first because it gives the page the root that the shape is inserted into
        // below.
        page->Init(doc);
        doc.InsertPageAfter(page, last);
      }
      page->root->InsertChild(ShapeWithStrokes(strokes), InsertWhere::kFrontmost);
      last = page;
    }
    ASSERT_TRUE(doc.DoSave(path, true)) << doc.LastError();
  }

  // A compound file holding the record as "Contents" and the streams.
  void WriteFile(const Bytes& contents, const std::vector<std::pair<std::string, Bytes>>& streams = {}) {
    // Page streams may be left out: opening reads just the record, and a missing page is noticed
    // when that page is acquired.
    CompoundFile file = CompoundFile::Create(path);
    Storage root = file.Root();
    Put(root.CreateStream("Contents"), contents);
    for (const auto& [name, bytes] : streams) Put(root.CreateStream(name), bytes);
    file.Commit();
  }

  // Opens the drawing and deletes the backmost object of its first page,
  // which stays acquired.
  CDocumentPage* OpenAndEditFirstPage(CTabloDoc& doc) {
    EXPECT_TRUE(doc.OpenDocumentFile(path)) << doc.LastError();
    CDocumentPage* page = doc.firstPage;
    // The page has no root until it is acquired. The reference is passed on to the caller, who
    // must release it.
    page->Acquire();
    // The deletion has to lie between BeginChange and EndChange; the tests rely on the page and
    // the document counting as changed afterwards.
    page->BeginChange(kChangeEdit);
    page->root->backmost->Delete();
    page->EndChange();
    return page;
  }

  FakeApplication app;
  TestFolder folder{"penmoor-document-"};
  std::string path = folder.File("drawing.pmr");
};

TEST_F(DocumentFileTest, PagesComeBackUnreadUntilAcquired) {
  SaveDrawing({{"0,0 400,400"}, {"0,400 400,0", "500,500 900,900"}});
  EXPECT_EQ(ElementNames(path), "Contents;Page 1;Page 2;");

  CTabloDoc doc;
  ASSERT_TRUE(doc.OpenDocumentFile(path)) << doc.LastError();
  EXPECT_EQ(doc.GetPathName(), path);
  EXPECT_FALSE(doc.IsModified());
  CDocumentPage* first = doc.firstPage;
  ASSERT_NE(first, nullptr);
  CDocumentPage* second = first->nextPage;
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->nextPage, nullptr);
  EXPECT_STREQ(second->displayName, "Page 2");
  // Pages 1 and 2 are taken, so the next page made would be number 3.
  EXPECT_EQ(doc.nextPageNumber, 3);
  // Opening sets up the chain and the names and leaves the contents in the file.
  for (CDocumentPage* page : {first, second}) {
    EXPECT_EQ(page->root, nullptr);
    EXPECT_EQ(page->loaded, 0);
    EXPECT_EQ(page->document, &doc);
  }

  second->Acquire();
  EXPECT_EQ(first->root, nullptr) << "page 1 is not read for page 2";
  ASSERT_NE(second->root, nullptr);
  EXPECT_EQ(second->loaded, 1);
  ASSERT_EQ(ChildCount(*second->root), 1);
  const auto& shape = static_cast<const CPicShape&>(*second->root->backmost);
  // The stroke's edges must come back too, not just an empty shape.
  EXPECT_GT(shape.map.edgeCount, 0);
  second->Release();
  // Nothing was shown to the user, so no page reported a failed load.
  EXPECT_TRUE(app.shown.empty());
}

TEST_F(DocumentFileTest, SaveRewritesChangedPagesOnlyAndSaveAsCopiesUnreadOnesExactly) {
  SaveDrawing({{"0,0 400,400"}, {"0,400 400,0"}, {"10,10 90,90"}});
  // Bytes our writer never makes, so only a byte copy keeps them.
  Bytes odd = StreamBytes(path, "Page 3");
  odd.push_back(0xA5);
  {
    // The block closes the file before the document below opens it.
    CompoundFile file = CompoundFile::Open(path, Access::kReadWrite);
    Put(file.Root().CreateStream("Page 3"), odd);
    file.Commit();
  }
  const Bytes page2 = StreamBytes(path, "Page 2");

  CTabloDoc doc;
  // The first page alone is read and changed; pages 2 and 3 stay unread through both saves.
  CDocumentPage* first = OpenAndEditFirstPage(doc);
  EXPECT_TRUE(doc.IsModified());
  ASSERT_TRUE(doc.DoSave(path, true)) << doc.LastError();
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(first->dirty, 0);
  EXPECT_EQ(StreamBytes(path, "Page 2"), page2);
  // Reading page 3 and writing it again would lose the extra byte, so this proves that the save
  // left its stream alone.
  EXPECT_EQ(StreamBytes(path, "Page 3"), odd);

  const std::string copy = folder.File("copy.pmr");
  ASSERT_TRUE(doc.DoSave(copy, true)) << doc.LastError();
  EXPECT_EQ(doc.GetPathName(), copy);
  EXPECT_EQ(StreamBytes(copy, "Page 3"), odd);
  EXPECT_EQ(StreamBytes(copy, "Page 2"), page2);
  // Page 1 is the page held in memory, already stored by the first save, and both files must hold
  // the same bytes for it.
  EXPECT_EQ(StreamBytes(copy, "Page 1"), StreamBytes(path, "Page 1"));
  first->Release();

  // The document now reads its unopened pages from the copy.
  CDocumentPage* second = first->nextPage;
  second->Acquire();
  EXPECT_EQ(second->loaded, 1);
  EXPECT_EQ(ChildCount(*second->root), 1);
  second->Release();
}

TEST_F(DocumentFileTest, SaveCopyAsLeavesTheDocumentWithItsFileAndDirtyPages) {
  SaveDrawing({{"0,0 400,400"}});
  CTabloDoc doc;
  CDocumentPage* page = OpenAndEditFirstPage(doc);
  const std::string copy = folder.File("copy.pmr");
  // With false the document does not move to the new file. It stays modified, because its own file
  // still lacks the change.
  ASSERT_TRUE(doc.DoSave(copy, false));
  EXPECT_EQ(doc.GetPathName(), path);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(page->dirty, 1);
  // The copy has the page without its shape and the document's own file still has the shape, so
  // the streams must differ.
  EXPECT_NE(StreamBytes(copy, "Page 1"), StreamBytes(path, "Page 1"));
  page->Release();
}

TEST_F(DocumentFileTest, ASaveFailingHalfWayLeavesTheOldFileUntouched) {
  SaveDrawing({{"0,0 400,400"}, {"0,400 400,0"}});
  const Bytes before = FileBytes(path);
  CTabloDoc doc;
  CDocumentPage* page = OpenAndEditFirstPage(doc);

  // Half the size of the old file makes the write break off after it has begun, which is the point
  // where writing straight over the old file would ruin it.
  doc.commitDecorator = FailAfter(before.size() / 2);
  EXPECT_FALSE(doc.DoSave(path, true));
  EXPECT_FALSE(doc.LastError().empty());
  EXPECT_EQ(FileBytes(path), before);
  EXPECT_TRUE(doc.IsModified());
  // The folder may hold one entry, the drawing itself.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                          std::filesystem::directory_iterator()),
            1)
      << "no temporary file is left behind";

  // Nothing was lost: the next save writes the change.
  doc.commitDecorator = {};
  ASSERT_TRUE(doc.DoSave(path, true)) << doc.LastError();
  page->Release();
  CTabloDoc reopened;
  ASSERT_TRUE(reopened.OpenDocumentFile(path));
  reopened.firstPage->Acquire();
  // The drawing had one shape on this page and it was deleted, so zero children proves that the
  // change survived the failed save.
  EXPECT_EQ(ChildCount(*reopened.firstPage->root), 0);
  reopened.firstPage->Release();
}

TEST_F(DocumentFileTest, TooManyObjectsFailTheStoreAndKeepThePage) {
  CTabloDoc doc;
  ASSERT_TRUE(doc.OnNewDocument());
  ASSERT_TRUE(doc.DoSave(path, true));
  const Bytes before = FileBytes(path);
  CDocumentPage* page = doc.firstPage;
  page->Acquire();
  // A class uses up an index as well, so this many children together with their class already go
  // past the limit.
  for (int i = 0; i < kMaxArchiveIndex; ++i) page->root->InsertChild(new CPicObj(), InsertWhere::kFrontmost);
  // The children were inserted without BeginChange and EndChange, so the page is marked by hand.
  // An unmarked page would not be stored and nothing would fail.
  page->dirty = 1;

  EXPECT_FALSE(doc.DoSave(path, true));
  EXPECT_NE(doc.LastError().find("more than 32766"), std::string::npos) << doc.LastError();
  EXPECT_EQ(FileBytes(path), before);

  page->Release();  // the one reference Init gave it
  // Letting go of the last reference has to store the changed page first. As that fails, the page
  // must stay loaded and dirty with all its children, or the drawing would be lost.
  EXPECT_THROW(page->Release(), ArchiveException);
  EXPECT_EQ(page->loaded, 1);
  EXPECT_EQ(page->dirty, 1);
  EXPECT_EQ(ChildCount(*page->root), kMaxArchiveIndex);
}

TEST_F(DocumentFileTest, AnEmbeddedItemsDataIsKeptBySaveAndCopiedBySaveAs) {
  CTabloDoc doc;
  ASSERT_TRUE(doc.OnNewDocument());
  auto* item = new CTabloCntrItem();
  // The number names the item's storage, here "Embedding 4", so the data is put under that name
  // below.
  item->storageNumber = 4;
  item->itemNumber = 7;
  item->page = doc.firstPage;
  doc.AddItem(item);
  const Bytes data = {1, 2, 3, 4, 5};
  Put(doc.RootStorage().CreateStorage("Embedding 4").CreateStream("CONTENTS"), data);
  ASSERT_TRUE(doc.DoSave(path, true)) << doc.LastError();
  // Saved twice to the same path: the first save brings the data into the file, the second must
  // carry it over from there.
  ASSERT_TRUE(doc.DoSave(path, true)) << doc.LastError();
  const std::string copy = folder.File("copy.pmr");
  ASSERT_TRUE(doc.DoSave(copy, true)) << doc.LastError();

  // Opens the copy, so the data has passed through two saves and a Save As.
  CTabloDoc reopened;
  ASSERT_TRUE(reopened.OpenDocumentFile(copy)) << reopened.LastError();
  ASSERT_EQ(reopened.Items().size(), 1u);
  const auto* read = dynamic_cast<const CTabloCntrItem*>(reopened.Items()[0]);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->storageNumber, 4u);
  EXPECT_EQ(read->itemNumber, 7);
  // Items are stored ahead of the pages, so this page is written in full within the item and the
  // page list just refers back to it. Both must end up as one object.
  EXPECT_EQ(read->page, reopened.firstPage) << "the page first seen inside the item";
  EXPECT_EQ(ReadAll(reopened.RootStorage().OpenStorage("Embedding 4").OpenStream("CONTENTS", Access::kRead)),
            data);
}

TEST_F(DocumentFileTest, AReadOnlyFileOpensAndItsPagesLoad) {
  SaveDrawing({{"0,0 400,400"}});
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  // The permission bits do not stop root from writing, so the file would not count as read-only.
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
  CTabloDoc doc;
  ASSERT_TRUE(doc.OpenDocumentFile(path)) << doc.LastError();
  EXPECT_TRUE(doc.IsReadOnly());
  doc.firstPage->Acquire();
  EXPECT_EQ(doc.firstPage->loaded, 1);
  EXPECT_EQ(ChildCount(*doc.firstPage->root), 1);
  doc.firstPage->Release();
}

TEST_F(DocumentFileTest, AnEmptyFileBecomesANewDrawingSavedUnderItsName) {
  { std::ofstream touch(path); }
  CTabloDoc doc;
  ASSERT_TRUE(doc.OpenDocumentFile(path)) << doc.LastError();
  EXPECT_EQ(doc.GetPathName(), path);
  EXPECT_EQ(doc.bounds, kNewDocumentBounds);
  ASSERT_NE(doc.firstPage, nullptr);
  EXPECT_EQ(doc.firstPage->nextPage, nullptr);
  // Opening has already written a drawing to the file, without any call to save.
  EXPECT_EQ(ElementNames(path), "Contents;Page 1;");
}

// Stands for the import code: knows ".foreign" files and imports one
// selected shape from them.
bool ImportForeign(const std::string& path, int mode, CPicObj* target) {
  // Mode 0 asks whether the file is of a known kind and must not touch the target; any other mode
  // does the import.
  if (!path.ends_with(".foreign")) return false;
  if (mode == 0) return true;
  CPicShape* shape = ShapeWithStrokes({"0,0 100,100"});
  // Marked as selected so that the test can see the document clear the flag.
  shape->flags |= kObjSelected;
  target->InsertChild(shape, InsertWhere::kFrontmost);
  return true;
}

TEST_F(DocumentFileTest, AForeignFileOpensAsAnUntitledModifiedDrawing) {
  const std::string foreign = folder.File("picture.foreign");
  { std::ofstream(foreign) << "not a compound file"; }
  g_importFile = ImportForeign;
  DocumentTemplate drawings("Drawing");
  CTabloDoc doc;
  doc.SetDocTemplate(&drawings);
  const bool opened = doc.OpenDocumentFile(foreign);
  // Reset before the first assertion that could leave the test, so that the hook does not stay set
  // for the tests that follow.
  g_importFile = nullptr;
  ASSERT_TRUE(opened);
  // The drawing has no path, so a later save cannot overwrite the picture it came from. Its title
  // comes from the template's name and a number.
  EXPECT_EQ(doc.GetPathName(), "");
  EXPECT_EQ(doc.GetTitle(), "Drawing1");
  EXPECT_TRUE(doc.IsModified());
  const CPicObj* root = doc.firstPage->root;
  ASSERT_EQ(ChildCount(*root), 1);
  EXPECT_EQ(root->backmost->flags & kObjSelected, 0);
  // Each wait cursor begun during the import must have been ended.
  EXPECT_EQ(app.waitLevel, 0);
}

// Knows the kind, then fails to read it.
bool ImportDamagedForeign(const std::string&, int mode, CPicObj*) {
  // Saying yes here makes the document go on to the import, so that the failure comes from the
  // reading and not from an unknown kind.
  if (mode == 0) return true;
  throw ArchiveException(ArchiveException::Cause::kEndOfFile, "picture cut short");
}

TEST_F(DocumentFileTest, AForeignFileThatFailsToImportSaysWhy) {
  const std::string foreign = folder.File("picture.foreign");
  { std::ofstream(foreign) << "not a compound file"; }
  g_importFile = ImportDamagedForeign;
  CTabloDoc doc;
  const bool opened = doc.OpenDocumentFile(foreign);
  g_importFile = nullptr;
  EXPECT_FALSE(opened);
  // The folder's name is long enough to be elided; the file's name shows.
  EXPECT_TRUE(doc.LastError().ends_with(
      "/picture.foreign\".\n\nThe file is damaged.\n\nDetails: archive: unexpected end of data: picture cut short"))
      << doc.LastError();
}

TEST_F(DocumentFileTest, AFileThatIsNoCompoundFileFailsWithAMessage) {
  { std::ofstream(path) << "just text"; }
  // No import hook is set here, so nothing else can claim the text file and the open must fail.
  CTabloDoc doc;
  EXPECT_FALSE(doc.OpenDocumentFile(path));
  EXPECT_FALSE(doc.LastError().empty());
  EXPECT_EQ(doc.firstPage, nullptr);
}

TEST_F(DocumentFileTest, OnlyVersionsOneAndTenAreRead) {
  // The neighbours of 1 and 10 and both ends of the byte.
  for (int version : {0, 2, 9, 11, 255}) {
    Bytes record = TwoPageRecord();
    // The version is the first byte of the record; the rest stays good, so the version alone can
    // be the reason for the refusal.
    record[0] = static_cast<uint8_t>(version);
    WriteFile(record);
    CTabloDoc doc;
    EXPECT_FALSE(doc.OpenDocumentFile(path)) << "version " << version;
    EXPECT_EQ(doc.firstPage, nullptr);
  }
  WriteFile(TwoPageRecord());
  CTabloDoc doc;
  ASSERT_TRUE(doc.OpenDocumentFile(path)) << doc.LastError();
  // The record names tag 3 as the current page. The record's class is 1 and its first page 2,
  // which makes 3 the second page.
  EXPECT_EQ(doc.currentPage, doc.firstPage->nextPage);
  EXPECT_EQ(doc.gridFlags, 3);
  EXPECT_EQ(doc.nextPageNumber, 9);
}

// The older form: flat objects only, the page area fitted to them.
Bytes Version1Record(const std::vector<Rect>& boxes, int32_t shift = 0) {
  MemoryStream stream;
  Archive archive(stream, Archive::Mode::kStore);
  // Has to be set before the first object is written, as it decides the form in which shapes are
  // stored.
  archive.SetForceFlat(true);
  archive.WriteU8(1);
  // Alive until the end: the archive knows objects by their address.
  std::vector<std::unique_ptr<CPicShape>> shapes;
  for (const Rect& b : boxes) {
    // A closed outline of five points, the last equal to the first. Rect{100, 600, 200, 900} has x
    // from 100 to 600 and y from 200 to 900 and gives "100,200 600,200 600,900 100,900 100,200".
    const std::string box = std::to_string(b.xmin) + "," + std::to_string(b.ymin) + " " +
                            std::to_string(b.xmax) + "," + std::to_string(b.ymin) + " " +
                            std::to_string(b.xmax) + "," + std::to_string(b.ymax) + " " +
                            std::to_string(b.xmin) + "," + std::to_string(b.ymax) + " " +
                            std::to_string(b.xmin) + "," + std::to_string(b.ymin);
    shapes.emplace_back(ShapeWithStrokes({box}));
    // Moves the shape through its matrix and leaves its points as they are, so a test can place it
    // far outside with small coordinates.
    Matrix::SetTranslation(shift, shift, shapes.back()->matrix);
    archive.WriteObject(shapes.back().get());
  }
  // A null object ends the list; the older form has no page list and no settings after it.
  archive.WriteObject(nullptr);
  // Closing hands over what the archive still buffers, so it must come before the bytes are taken.
  archive.Close();
  return stream.Bytes();
}

TEST_F(DocumentFileTest, TheOlderFormFitsThePageAreaToItsObjects) {
  WriteFile(Version1Record({}));
  {
    CTabloDoc doc;
    ASSERT_TRUE(doc.OpenDocumentFile(path)) << doc.LastError();
    EXPECT_EQ(doc.bounds, kSmallBounds);
    ASSERT_NE(doc.firstPage, nullptr);
    EXPECT_EQ(doc.firstPage->nextPage, nullptr);
    // The objects are in the record itself, so the page is loaded along with the document and not
    // when it is acquired.
    EXPECT_EQ(doc.firstPage->loaded, 1);
    EXPECT_EQ(ChildCount(*doc.firstPage->root), 0);
  }
  // Counting the points alone, the two boxes reach from 100 to 1000 across and from 200 to 900
  // down. Moved to start at 40 they end at 940 and 740, which makes a page area of 980 by 780.
  WriteFile(Version1Record({Rect{100, 600, 200, 900}, Rect{500, 1000, 300, 700}}));
  CTabloDoc doc;
  ASSERT_TRUE(doc.OpenDocumentFile(path)) << doc.LastError();
  CPicObj& root = *doc.firstPage->root;
  ASSERT_EQ(ChildCount(root), 2);
  // The objects now start 40 twips inside the page area.
  Rect full;
  // The rectangle is emptied first because the bounds of the objects are added to what it holds.
  Rect::SetEmpty(full);
  root.GetBounds(full, false);
  EXPECT_EQ(doc.bounds.xmin, 0);
  EXPECT_EQ(doc.bounds.ymin, 0);
  EXPECT_EQ(full.xmin, 40);
  EXPECT_EQ(full.ymin, 40);
  EXPECT_EQ(doc.bounds.xmax, full.xmax + 40);
  EXPECT_EQ(doc.bounds.ymax, full.ymax + 40);
  EXPECT_EQ(doc.firstPage->dirty, 1) << "the page has no stream yet";

  // Saved again, it is a drawing of the current form.
  ASSERT_TRUE(doc.DoSave(path, true)) << doc.LastError();
  // The first byte is the version: saving turns the older record into one of version 10, and the
  // objects move to a page stream of their own.
  EXPECT_EQ(StreamBytes(path, "Contents")[0], 10);
  EXPECT_EQ(ElementNames(path), "Contents;Page 1;");
}

TEST_F(DocumentFileTest, TheOlderFormRefusesObjectsPlacedOutOfRange) {
  // With INT32_MAX - 2000 the largest coordinate, 900, becomes INT32_MAX - 1100. That still fits
  // in 32 bits and must be refused all the same.
  for (int32_t shift : {INT32_MIN, INT32_MAX - 2000, Rect::kHugeMax}) {
    WriteFile(Version1Record({Rect{100, 600, 200, 900}}, shift));
    CTabloDoc doc;
    EXPECT_FALSE(doc.OpenDocumentFile(path)) << "shifted by " << shift;
    EXPECT_EQ(doc.firstPage, nullptr);
  }
}

TEST_F(DocumentFileTest, DamagedRecordsAreRefusedAndLeaveNothingBehind) {
  // A page without its tag, so that it can follow either a new class or a reference to a class
  // already seen.
  const Bytes page1 = [] {
    ByteWriter w;
    return w.U8(1).Name("Page 1").Name("Page 1").bytes;
  }();
  // Puts a good start and a good end around the given pages, so that each case has one thing wrong
  // with it.
  auto record = [](const std::function<void(ByteWriter&)>& pages, uint16_t current) {
    ByteWriter w;
    w.U8(10).U16(kNullObjectTag);
    pages(w);
    return RecordTail(w, current).bytes;
  };
  struct Case {
    const char* what;
    Bytes record;
  };
  // The cases count on the order of the indexes: the first class is 1 and its first object 2. A
  // tag of 2 in the page list names the same page again, and a tag of 1 names the class where an
  // object is due.
  const Case cases[] = {
      {"a page listed twice",
       record([&](ByteWriter& w) { w.NewClass("CDocumentPage").Append(page1).U16(2); }, 0)},
      {"two pages on one stream",
       record([&](ByteWriter& w) {
         w.NewClass("CDocumentPage").Append(page1).U16(kClassTagFlag | 1).Append(page1);
       }, 0)},
      {"a current page outside the chain",
       [&] {
         ByteWriter w;
         // The null tag ends the list after Page 1. Page 2 then turns up for the first time as the
         // current page, so it is a proper page that the chain does not contain.
         w.U8(10).U16(kNullObjectTag).NewClass("CDocumentPage").Append(page1).U16(kNullObjectTag);
         w.U16(2).U16(1).U16(kClassTagFlag | 1).U8(1).Name("Page 2").Name("Page 2");
         return w.bytes;
       }()},
      {"a page reference to a class",
       record([&](ByteWriter& w) { w.NewClass("CDocumentPage").Append(page1).U16(1); }, 0)},
      {"a shape where a page belongs",
       record([&](ByteWriter& w) { w.NewClass("CPicShape"); }, 0)},
      {"a page with a stream name of 32 bytes",
       record([&](ByteWriter& w) {
         // A name in a compound file has at most 31 characters, so 32 is the shortest that is too
         // long.
         w.NewClass("CDocumentPage").U8(1).Name(std::string(32, 'P')).Name("x");
       }, 0)},
      {"a page with an empty stream name",
       record([&](ByteWriter& w) { w.NewClass("CDocumentPage").U8(1).Name("").Name("x"); }, 0)},
      {"a page named like the record",
       record([&](ByteWriter& w) { w.NewClass("CDocumentPage").U8(1).Name("Contents").Name("x"); }, 0)},
      {"a page named as no stream can be",
       record([&](ByteWriter& w) { w.NewClass("CDocumentPage").U8(1).Name("Page/1").Name("x"); }, 0)},
      {"a page named like an item's data",
       [&] {
         ByteWriter w;
         // An item with storage 3, item number 1 and no page; the items end.
         w.U8(10).NewClass("CTabloCntrItem", 0).I32(3).U16(1).U8(0).U16(1).U16(kNullObjectTag);
         // Item 3 keeps its data under this very name, so the page's stream and the item's storage
         // would collide.
         w.U16(kNullObjectTag).NewClass("CDocumentPage").U8(1).Name("Embedding 3").Name("x");
         return RecordTail(w, 0).bytes;
       }()},
      {"the page schema of another program",
       record([&](ByteWriter& w) { w.NewClass("CDocumentPage", 2).Append(page1); }, 0)},
      {"an item whose page is not listed",
       [&] {
         ByteWriter w;
         w.U8(10).NewClass("CTabloCntrItem", 0).I32(1).U16(1).U8(0).U16(1);
         // The page is written within the item. The null tag here ends the items and the one from
         // RecordTail ends a page list without entries.
         w.NewClass("CDocumentPage").Append(page1).U16(kNullObjectTag);
         return RecordTail(w, 0).bytes;
       }()},
  };
  for (const Case& c : cases) {
    WriteFile(c.record);
    CTabloDoc doc;
    // Items and pages read before the damage was found must be gone as well, not just the result
    // be false.
    EXPECT_FALSE(doc.OpenDocumentFile(path)) << c.what;
    EXPECT_EQ(doc.firstPage, nullptr) << c.what;
    EXPECT_TRUE(doc.Items().empty()) << c.what;
  }
}

TEST_F(DocumentFileTest, EveryCutOfAGoodRecordFailsCleanly) {
  const Bytes good = TwoPageRecord();
  // Starts at 0: an empty record inside a good compound file is damage, unlike a file of no bytes,
  // which opens as a new drawing.
  for (std::size_t n = 0; n < good.size(); ++n) {
    WriteFile(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)));
    CTabloDoc doc;
    EXPECT_FALSE(doc.OpenDocumentFile(path)) << n << " bytes";
    EXPECT_EQ(doc.firstPage, nullptr);
  }
}

// Cut after its first object, the older form frees what it read already
// without touching it again.
TEST_F(DocumentFileTest, EveryCutOfAnOlderRecordFailsCleanly) {
  const Bytes good = Version1Record({Rect{100, 600, 200, 900}, Rect{500, 1000, 300, 700}});
  // Starts at 1 because the version byte is what makes the record one of the older form; the test
  // above covers the empty record.
  for (std::size_t n = 1; n < good.size(); ++n) {
    WriteFile(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)));
    CTabloDoc doc;
    EXPECT_FALSE(doc.OpenDocumentFile(path)) << n << " bytes";
    EXPECT_EQ(doc.firstPage, nullptr);
  }
}

TEST_F(DocumentFileTest, SettingsReadFromAFileAreChecked) {
  struct Case {
    const char* what;
    int32_t spacing;
    Rect bounds;
    bool opens;
  };
  const Case cases[] = {
      {"a spacing of 0 means no grid", 0, Rect{0, 10800, 0, 14400}, true},
      {"a negative spacing means no grid", -5, Rect{0, 10800, 0, 14400}, true},
      {"inverted bounds", 360 << 16, Rect{100, 0, 0, 14400}, false},
      {"bounds past the drawable range", 360 << 16, Rect{0, 0x7FFFFFFF, 0, 14400}, false},
  };
  for (const Case& c : cases) {
    ByteWriter w;
    w.U8(10).U16(kNullObjectTag).NewClass("CDocumentPage").U8(1).Name("Page 1").Name("Page 1");
    // The null tag stands for the current page here: a record without one still opens if its
    // settings are good.
    WriteFile(RecordTail(w, kNullObjectTag, c.spacing, c.bounds).bytes);
    CTabloDoc doc;
    // Bad bounds make the open fail, while a bad spacing is put right and the drawing opens.
    EXPECT_EQ(doc.OpenDocumentFile(path), c.opens) << c.what;
    if (c.opens) {
      // The record holds 3 for the flags, so 0 means that the document switched them off because
      // of the spacing. The spacing itself is replaced by a positive one.
      EXPECT_EQ(doc.gridFlags, 0) << c.what;
      EXPECT_GT(doc.gridSpacing, 0) << c.what;
    }
  }
}

TEST_F(DocumentFileTest, APageWhoseStreamIsMissingLoadsEmptyAndKeepsTheFileAsItWas) {
  // The record lists two pages but there is a stream for the first alone. The open must still
  // succeed, as page 2 is looked for when it is acquired.
  WriteFile(TwoPageRecord(), {{"Page 1", {}}});
  CTabloDoc doc;
  ASSERT_TRUE(doc.OpenDocumentFile(path));
  CDocumentPage* second = doc.firstPage->nextPage;
  second->Acquire();
  ASSERT_EQ(app.shown.size(), 1u);
  EXPECT_EQ(app.shown[0].first, kMsgPageLoadFailed);
  // The page stays marked as not loaded, so its empty contents are not taken for the contents of
  // the file.
  EXPECT_EQ(second->loaded, 0);
  second->Release();
}

}  // namespace
}  // namespace penmoor
