// A lone selected embedded object copied into a DataObject and inserted
// back: a new object on a storage of its own with the same bytes; our
// own drawings refused with message 104; damaged data refused with 102;
// anything else left to the other formats.
#include <gtest/gtest.h>

#include <QFile>

#include "editing/view/embedded_object_place.h"
#include "editing/view/embedded_object_transfer.h"
#include "model/document/pic_ole.h"
#include "model/document/tablo_cntr_item.h"
#include "platform/embedding/object_descriptor.h"
#include "platform/embedding/package_server.h"
#include "render/interchange/drawing_object_server.h"
#include "tests/editing/view/edited_page_fixture.h"
#include "tests/platform/ui/scripted_prompts.h"
#include "tests/support/storage_fixtures.h"

namespace penmoor {
namespace {

// An edited page with the embedding servers and the transfer hooks installed, plus a small text
// file to embed as a package.
class EmbeddedTransferTest : public EditedPageTest {
 protected:
  void SetUp() override {
    EditedPageTest::SetUp();
    RegisterObjectServer(TheDrawingServer());
    // Takes files and classes that no registered server claims, so notes.txt can become a package.
    SetFallbackServer(&ThePackageServer());
    InstallEmbeddedObjectTransfer();
    QFile file(QString::fromStdString(notes_));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is closed when SetUp returns, which writes the bytes out before a test embeds them.
    file.write("some notes");
  }
  void TearDown() override {
    // The transfer hooks are global and outlive the test, so they are cleared before the view is
    // detached.
    SetEmbeddedTransfer({});
    EditedPageTest::TearDown();
  }

  // Lists the embedded objects back to front, skipping other children. A newly inserted object
  // goes in front and is therefore the last entry.
  std::vector<CPicOle*> Objects() {
    std::vector<CPicOle*> found;
    for (CPicObj* c = Group().backmost; c != nullptr; c = c->front)
      if (auto* pic = dynamic_cast<CPicOle*>(c)) found.push_back(pic);
    return found;
  }

  ScriptedPrompts prompts_;
  TestFolder folder_{"penmoor-transfer-"};
  // Built from folder_, so it must stay declared after it: members are initialised in order of
  // declaration.
  std::string notes_ = folder_.File("notes.txt");
};

TEST_F(EmbeddedTransferTest, LoneObjectTravelsAndComesBackOnItsOwnStorage) {
  ASSERT_TRUE(InsertObjectFromFile(view, ThePackageServer(), notes_, nullptr));
  ASSERT_EQ(Objects().size(), 1u);
  CPicOle* original = Objects()[0];
  DataObject data;
  // The test selects nothing itself, so this also relies on insertion leaving the new object
  // selected.
  GetEmbeddedTransfer().addFormats(view, data);
  // The vectors are compared in order: the object's data comes first, its descriptor second.
  EXPECT_EQ(data.Formats(), (std::vector<std::string>{kEmbeddedObjectFormat, kObjectDescriptorFormat}));
  const std::optional<ObjectDescriptor> descriptor = ReadDescriptor(*data.Get(kObjectDescriptorFormat));
  ASSERT_TRUE(descriptor);
  EXPECT_EQ(descriptor->classId, ThePackageServer().Class());
  EXPECT_EQ(descriptor->typeName, u"Package");

  const Point where{3000, 3000};
  ASSERT_TRUE(GetEmbeddedTransfer().insert(view, data, &where));
  EXPECT_TRUE(prompts_.messages.empty());
  ASSERT_EQ(Objects().size(), 2u);
  CPicOle* pasted = Objects()[1];
  // Different storage numbers show that the copy does not share the original's storage, so editing
  // one cannot change the other.
  EXPECT_NE(pasted->item->storageNumber, original->item->storageNumber);
  // The object's own rect is unchanged even though it lands elsewhere; its place on the page shows
  // in the bounds, whose centre is at the requested 3000.
  EXPECT_EQ(pasted->rect, original->rect);
  EXPECT_TRUE(pasted->flags & kObjSelected);
  // The selection moves to the pasted object, and the original loses it.
  EXPECT_FALSE(original->flags & kObjSelected);
  Rect bounds;
  Rect::SetEmpty(bounds);
  pasted->GetBounds(bounds, true);
  EXPECT_EQ((bounds.xmin + bounds.xmax) / 2, 3000);
  // Reads the package back from the pasted object's own storage, so the name and bytes are known
  // to have made the whole trip.
  Storage copied = pasted->item->ItemStorage();
  const std::optional<PackagedFile> packaged = ReadPackage(copied);
  ASSERT_TRUE(packaged);
  EXPECT_EQ(packaged->name, "notes.txt");
  EXPECT_EQ(std::string(packaged->bytes.begin(), packaged->bytes.end()), "some notes");

  // Two selected objects travel as the drawing's picture, not as one.
  pasted->SetSelected(true);
  original->SetSelected(true);
  DataObject both;
  GetEmbeddedTransfer().addFormats(view, both);
  EXPECT_TRUE(both.Empty());
}

TEST_F(EmbeddedTransferTest, OwnDrawingsAndDamagedDataAreRefused) {
  const std::string drawing = folder_.File("d.pmr");
  {
    // The document lives only inside this block, so it is gone before its file is embedded.
    CTabloDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    ASSERT_TRUE(doc.DoSave(drawing));
  }
  ASSERT_TRUE(InsertObjectFromFile(view, TheDrawingServer(), drawing, nullptr));
  DataObject own;
  GetEmbeddedTransfer().addFormats(view, own);
  ASSERT_TRUE(own.Has(kEmbeddedObjectFormat));
  DataObject withoutDescriptor;
  // Without the descriptor, the refusal has to come from looking into the stored object itself.
  withoutDescriptor.Set(kEmbeddedObjectFormat, *own.Get(kEmbeddedObjectFormat));

  struct Case {
    const char* what;
    DataObject data;
    bool carried;
    const char* message;
  };
  DataObject truncated;
  // Keeps the first 100 bytes, so the length at the front promises more than is there.
  truncated.Set(kEmbeddedObjectFormat, std::vector<uint8_t>(own.Get(kEmbeddedObjectFormat)->begin(),
                                                            own.Get(kEmbeddedObjectFormat)->begin() + 100));
  DataObject lying;
  std::vector<uint8_t> huge = *own.Get(kEmbeddedObjectFormat);
  // The length is stored low byte first, so the fourth byte is its highest: 0x7F there claims at
  // least 0x7F000000 bytes, 2,130,706,432, far past the end of the data.
  huge[3] = 0x7F;  // claims two gigabytes
  lying.Set(kEmbeddedObjectFormat, huge);
  DataObject junk;
  // The length is truthful here: 8, then two more bytes, then eight bytes of content. The data
  // must therefore be refused for what it contains, not for its size.
  junk.Set(kEmbeddedObjectFormat, std::vector<uint8_t>{8, 0, 0, 0, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8});
  DataObject none;
  none.Set("text/plain", {'x'});
  const Case cases[] = {
      {"our drawing, by its descriptor", own, true, kOwnObjectRefusedText},
      {"our drawing, by its storage", withoutDescriptor, true, kOwnObjectRefusedText},
      {"cut short", truncated, true, kObjectNotCreatedText},
      {"length past the data", lying, true, kObjectNotCreatedText},
      {"no compound file", junk, true, kObjectNotCreatedText},
      {"no object at all", none, false, nullptr},
  };
  for (const Case& c : cases) {
    // Messages pile up across cases, so they are cleared to compare just this one's.
    prompts_.messages.clear();
    const size_t before = Objects().size();
    // True means the data held an embedded object, even if it was refused, so the caller does not
    // go on to another format. Plain text alone gives false and no message.
    EXPECT_EQ(GetEmbeddedTransfer().insert(view, c.data, nullptr), c.carried) << c.what;
    // A refused object must leave nothing behind in the group.
    EXPECT_EQ(Objects().size(), before) << c.what;
    EXPECT_EQ(prompts_.messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
        << c.what;
  }
}

}  // namespace
}  // namespace penmoor
