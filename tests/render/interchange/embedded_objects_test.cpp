// Embedded objects in drawings: a drawing and a packaged file inserted,
// saved and read by another reader, reopened and drawn from their kept
// pictures; another program's object kept byte for byte; the sizes in
// 0.01 mm; moves undone while sizes the server dictates are not.
#include <gtest/gtest.h>

#include <QFile>
#include <QCryptographicHash>
#include <filesystem>

#include "model/document/drawing_class_id.h"
#include "model/document/embed_object.h"
#include "model/document/pic_ole.h"
#include "model/document/tablo_cntr_item.h"
#include "model/geometry/fixed.h"
#include "platform/metafile/emf_format.h"
#include "platform/metafile/recording_device_context.h"
#include "render/interchange/drawing_presentation.h"
#include "tests/model/document/olefile_script.h"
#include "tests/render/interchange/embedded_fixtures.h"

namespace penmoor {
namespace {

// Tests embedding from end to end: files or raw storages are embedded in a new document, saved,
// and then examined through an outside script that lists classes and stream hashes, or reopened
// and rendered to an image. The fixture supplies a temporary folder and a container holding a
// drawing and a package, and small helpers collect pictures, move them and compare pixels.
// Embedding and moving take place between BeginChange and EndChange, and reopened pages are
// acquired before their objects are used. Expected positions follow from 1440 twips, 2540
// hundredths of a millimetre or 72 pixels to the inch.
constexpr const char* kDrawingClass = "00EAFFDD-DE97-4434-AF9A-1217B9EF78A3";
constexpr const char* kPackageClass = "A2B7589E-20EF-4BA6-BE5B-C4A14BB3CC24";

std::string Sha256(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

OlefileFields ItemsOf(const std::string& path) {
  const ScriptRun run = RunOlefileScript(PENMOOR_OLEFILE_ITEMS_SCRIPT, path);
  // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
  // function that returns one. The script's output is shown on failure.
  EXPECT_EQ(run.status, 0) << run.output;
  return ParseOlefileFields(run.output);
}

// Walks from the back to the front, so objects inserted one by one as frontmost come out in the
// order they were inserted. Tests rely on this when they index the result; children of other types
// are passed over.
std::vector<CPicOle*> PicturesOf(const CPicObj& root) {
  std::vector<CPicOle*> pictures;
  for (CPicObj* child = root.backmost; child != nullptr; child = child->front) {
    if (auto* pic = dynamic_cast<CPicOle*>(child)) pictures.push_back(pic);
  }
  return pictures;
}

// The move goes into the picture's matrix while its rect keeps its own coordinates. Callers that
// want it undone make the call between BeginChange and EndChange.
void Translate(CPicOle& pic, int32_t dx, int32_t dy) {
  Matrix move;
  Matrix::SetTranslation(dx, dy, move);
  pic.Transform(move);
}

// Both loops include their last value because QRect's bottom and right are the last pixels inside:
// a height of 144 from 0 ends at 143. The area must lie within both images.
int CountDifferent(const QImage& a, const QImage& b, const QRect& area) {
  int different = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) different += a.pixel(x, y) != b.pixel(x, y);
  return different;
}

class EmbeddedObjects : public EmbeddingTest {
 protected:
  // A container with the squares drawing at the origin and the text file
  // packaged at (4000, 0), saved as container_.
  void SaveContainer() {
    WriteSquaresDrawing(drawing_);
    {
      // The inner scope closes the file, so its text is on disk before the package server reads
      // it.
      QFile notes(QString::fromStdString(notes_));
      ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
      notes.write(notesText_);
    }
    CTabloDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CDocumentPage& page = *doc.firstPage;
    page.BeginChange(kChangeEdit);
    // The drawing is embedded before the package, and the tests that read the container count on
    // that order: Embedding 1 is the drawing and Embedding 2 the package.
    CPicOle* drawing = EmbedFile(doc, page, TheDrawingServer(), drawing_);
    CPicOle* package = EmbedFile(doc, page, ThePackageServer(), notes_);
    ASSERT_NE(drawing, nullptr);
    ASSERT_NE(package, nullptr);
    page.root->InsertChild(drawing, InsertWhere::kFrontmost);
    page.root->InsertChild(package, InsertWhere::kFrontmost);
    // At 20 twips a pixel this puts the package at pixel 200, clear of the drawing, which ends at
    // 2880 / 20 = 144.
    Translate(*package, 4000, 0);
    page.EndChange();
    EXPECT_EQ(drawing->rect, (Rect{0, 2880, 0, 2880}));
    ASSERT_TRUE(doc.DoSave(container_));
  }

  // These initialisers use folder_, which exists by then because the base class is constructed
  // before the members here.
  std::string drawing_ = folder_.File("squares.pmr");
  std::string notes_ = folder_.File("notes.txt");
  std::string container_ = folder_.File("container.pmr");
  const QByteArray notesText_ = "Three lines\nof notes\nto keep.\n";
};

TEST_F(EmbeddedObjects, ServersAreChosenByClassIdThenByName) {
  WriteSquaresDrawing(drawing_);
  const std::string renamed = folder_.File("squares.dat");
  // The copy has the drawing's contents under another ending, so only the class id inside can lead
  // to the drawing server.
  std::filesystem::copy_file(drawing_, renamed);
  const std::string text = folder_.File("plain.pmr");
  QFile plain(QString::fromStdString(text));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.write("not a drawing");
  // Closed here rather than at the end of the test, since the lookups below read the file and need
  // its text written out.
  plain.close();
  EXPECT_EQ(ServerForFile(drawing_), &TheDrawingServer());
  EXPECT_EQ(ServerForFile(renamed), &TheDrawingServer());
  EXPECT_EQ(ServerForFile(text), &TheDrawingServer());  // by its name; reading it then fails
  EXPECT_EQ(ServerForFile(folder_.File("missing.txt")), nullptr);

  CTabloDoc doc;
  ASSERT_TRUE(doc.OnNewDocument());
  doc.firstPage->BeginChange(kChangeEdit);
  EXPECT_EQ(EmbedFile(doc, *doc.firstPage, TheDrawingServer(), text), nullptr);
  doc.firstPage->EndChange();
  // A failed embedding must not leave a half-made item in the document, where it would be saved
  // along with the rest.
  EXPECT_TRUE(doc.Items().empty());
}

TEST_F(EmbeddedObjects, SavedItemsKeepClassPictureAndBytesForOtherReaders) {
  SaveContainer();
  const OlefileFields items = ItemsOf(container_);
  EXPECT_EQ(items.at("root.clsid"), kDrawingClass);
  EXPECT_EQ(items.at("Embedding 1.clsid"), kDrawingClass);
  // The doubled backslash makes the key hold a backslash and the digit 2 as text, which is how the
  // script's listing shows the control character that starts the stream's name.
  EXPECT_TRUE(items.contains("Embedding 1/\\2OlePres000"));
  EXPECT_TRUE(items.contains("Embedding 1/Contents"));
  EXPECT_TRUE(items.contains("Embedding 1/Page 1"));
  EXPECT_EQ(items.at("Embedding 2.clsid"), kPackageClass);
  // The script gives a stream's SHA-256, so equality here means that the packaged file's bytes are
  // stored unchanged, with nothing added around them.
  EXPECT_EQ(items.at("Embedding 2/Package"), Sha256(notesText_));
  EXPECT_TRUE(items.contains("Embedding 2/\\2OlePres000"));
}

TEST_F(EmbeddedObjects, ReopenedItemsDrawFromTheirPicturesAsTheDrawingItself) {
  SaveContainer();
  CTabloDoc doc;
  ASSERT_TRUE(doc.OnOpenDocument(container_));
  // The page is acquired before its root is used and released at the end; the source page below is
  // handled the same way.
  doc.firstPage->Acquire();
  const std::vector<CPicOle*> pictures = PicturesOf(*doc.firstPage->root);
  ASSERT_EQ(pictures.size(), 2u);
  for (CPicOle* pic : pictures) ASSERT_NE(pic->item, nullptr);
  EXPECT_EQ(pictures[0]->item->GetClassId(), kDrawingClassId);
  const QImage shown = RenderTree(*doc.firstPage->root, QSize(400, 200));

  CTabloDoc source;
  ASSERT_TRUE(source.OnOpenDocument(drawing_));
  source.firstPage->Acquire();
  const QImage live = RenderTree(*source.firstPage->root, QSize(400, 200));
  // Pixel 72 is twip 1440, the middle of the red square, which runs from 720 to 2160 twips or from
  // pixel 36 to 108.
  EXPECT_TRUE(IsReddish(shown.pixel(72, 72)));
  // The drawing's 2880 twips make 144 pixels a side. The limit of 144 * 4 = 576 differing pixels
  // is under 3% of the 20736 compared, so a missing or shifted square would still show.
  const QRect square(0, 0, 144, 144);
  // Edges may fall a pixel apart through the metafile's rounding.
  EXPECT_LT(CountDifferent(shown, live, square), 144 * 4);

  // The package shows its icon sheet and name, ink on white.
  int ink = 0;
  // The scan starts at pixel 200, where the 4000-twip move put the package, and covers 96 by 40
  // pixels.
  for (int y = 0; y < 40; ++y)
    for (int x = 200; x < 296; ++x) ink += shown.pixel(x, y) != QColor(Qt::white).rgb();
  EXPECT_GT(ink, 40);
  source.firstPage->Release();
  doc.firstPage->Release();
}

// Another program's object: only its class id and streams, with a plain
// Windows metafile for its picture (a green rectangle).
void PutForeignItem(Storage& storage, const ClassId& id, const Bytes& data) {
  storage.SetClassId(id);
  Put(storage.CreateStream("Native Data"), data);
  RecordingDeviceContext dc(MetafileKind::kWindows, ReferenceDevice{});
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowOrg(0, 0);
  dc.SetWindowExt(100, 100);
  // A Windows colour value has red in its lowest byte and blue in the third, so 0x0000C000 is pure
  // green at 0xC0, the colour looked for after rendering.
  dc.FillRect(RECT{0, 0, 100, 100}, 0x0000C000);
  Presentation picture;
  // 2540 hundredths of a millimetre are one inch, so the object should come in 1440 twips square,
  // whatever the metafile's own 100 by 100 window says.
  picture.width = 2540;
  picture.height = 2540;
  picture.data = dc.Finish(RECT{0, 0, 100, 100}, {});
  Put(storage.CreateStream(kPresentationStreamName), PresentationBytes(picture));
}

TEST_F(EmbeddedObjects, ForeignObjectSurvivesSaveAsByteForByteAndDraws) {
  constexpr ClassId kForeign{0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 9, 10, 11, 12, 13, 14, 15, 16};
  // 6000 bytes exceed the 4096-byte limit below which compound files put streams in the mini
  // stream, so this one takes ordinary sectors.
  Bytes data(6000);
  // The cast keeps the low byte: i = 0 gives 7, i = 1 gives 38, and i = 9 gives 286 - 256 = 30.
  // Neighbouring bytes differ, so shifted or lost data changes the hash.
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 31 + 7);
  const std::string first = folder_.File("first.pmr");
  const std::string second = folder_.File("second.pmr");
  {
    CTabloDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CompoundFile scratch = CompoundFile::Create(folder_.File("scratch"));
    Storage source = scratch.Root();
    PutForeignItem(source, kForeign, data);
    doc.firstPage->BeginChange(kChangeEdit);
    CPicOle* pic = EmbedStorage(doc, *doc.firstPage, source);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->rect, (Rect{0, 1440, 0, 1440}));
    doc.firstPage->root->InsertChild(pic, InsertWhere::kFrontmost);
    doc.firstPage->EndChange();
    // No server is registered for this class, so the drawing below can come only from the stored
    // picture.
    EXPECT_EQ(FindObjectServer(pic->item->GetClassId()), nullptr);
    ASSERT_TRUE(doc.DoSave(first));
  }
  {
    CTabloDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(first));
    // The second file is written straight after opening, before the page is acquired, so the
    // object has to pass from file to file without having been drawn or edited.
    ASSERT_TRUE(doc.DoSave(second));
    doc.firstPage->Acquire();
    const QImage shown = RenderTree(*doc.firstPage->root, QSize(100, 100));
    // Pixel 36 is twip 720, the middle of the one-inch picture; pixel 80 is twip 1600, beyond its
    // edge at 1440, and must stay white.
    EXPECT_EQ(QColor(shown.pixel(36, 36)), QColor(0, 0xC0, 0));
    EXPECT_EQ(QColor(shown.pixel(80, 80)), QColor(Qt::white));
    doc.firstPage->Release();
  }
  const OlefileFields before = ItemsOf(first);
  const OlefileFields after = ItemsOf(second);
  // In text form the first three groups of a class id are read as little-endian numbers, so bytes
  // 11 22 33 44 become 44332211 and 55 66 become 6655, while the last eight bytes keep their
  // order.
  EXPECT_EQ(after.at("Embedding 1.clsid"), "44332211-6655-8877-090A-0B0C0D0E0F10");
  EXPECT_EQ(after.at("Embedding 1/Native Data"),
            Sha256(QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()))));
  // Only the embedded items are compared, not the document's own streams. A key missing from the
  // second file makes at() throw, which also fails the test.
  for (const auto& [key, value] : before) {
    if (key.starts_with("Embedding")) {
      EXPECT_EQ(after.at(key), value) << key;
    }
  }
}

TEST_F(EmbeddedObjects, APackageOpensAsACopyWhoseNameStaysInItsFolder) {
  CTabloDoc doc;
  ASSERT_TRUE(doc.OnNewDocument());
  struct Case {
    std::string stored;  // the name the package carries
    std::string opened;  // the copy's file name
  };
  std::vector<std::string> launched;
  // The launcher records the path instead of starting a program, and returns true so that the verb
  // counts as done.
  ThePackageServer().SetLauncher([&](const std::string& path) {
    launched.push_back(path);
    return true;
  });
  for (const Case& c : {Case{"notes.txt", "notes.txt"}, Case{"../../evil.sh", "evil.sh"}, Case{"", "object"}}) {
    CompoundFile scratch = CompoundFile::Create(folder_.File("scratch"));
    Storage source = scratch.Root();
    source.SetClassId(ThePackageServer().Class());
    Put(source.CreateStream(kPackageNameStream), Bytes(c.stored.begin(), c.stored.end()));
    Put(source.CreateStream(kPackageBytesStream), Bytes{'h', 'i'});
    doc.firstPage->BeginChange(kChangeEdit);
    CPicOle* pic = EmbedStorage(doc, *doc.firstPage, source);
    doc.firstPage->root->InsertChild(pic, InsertWhere::kFrontmost);
    doc.firstPage->EndChange();
    // Emptied each round, so that the size check below sees this round's launch alone.
    launched.clear();
    ASSERT_TRUE(ThePackageServer().DoVerb(*pic->item, 0)) << c.stored;
    ASSERT_EQ(launched.size(), 1u);
    const std::filesystem::path copy(launched[0]);
    EXPECT_EQ(copy.filename().string(), c.opened);
    EXPECT_TRUE(copy.parent_path().filename().string().starts_with("penmoor-package-"));
    EXPECT_EQ(FileBytes(copy), (Bytes{'h', 'i'}));
    // The copy outlives the verb, so the test removes it together with the folder made for it.
    std::filesystem::remove_all(copy.parent_path());
  }
  // Verb 0 opened the package above; verb 1 must be refused.
  EXPECT_FALSE(ThePackageServer().DoVerb(*PicturesOf(*doc.firstPage->root)[0]->item, 1));
  // The server is shared with other tests and the launcher refers to a local vector, so it has to
  // be taken out before that vector goes.
  ThePackageServer().SetLauncher(nullptr);
}

TEST(ItemExtents, HundredthsOfAMillimetreAndTwips) {
  // The conversion is twips * 2540 / 1440, rounded to nearest: 1520 gives 2681.1, so 2681, and
  // 18141 gives 31998.7, so 31999. Results are held between 0 and 32000: 100000 twips would be
  // 176389 and becomes 32000, while -5 becomes 0.
  struct Case {
    int32_t twips;
    int32_t himetric;
  };
  // 1440 twips with the 40-twip margin each side is 1520; the widest
  // selection a picture can tell is 32000.
  for (const Case& c : {Case{1440, 2540}, Case{1520, 2681}, Case{18141, 31999}, Case{18142, 32000},
                        Case{100000, 32000}, Case{-5, 0}}) {
    EXPECT_EQ(HimetricOfTwips(c.twips), c.himetric) << c.twips;
  }
  EXPECT_EQ(ItemRectFromExtent(ItemExtent{2540, 2540}, 0, 0), (Rect{0, 1440, 0, 1440}));
  // 5080 is two inches or 2880 twips, so x runs from 100 to 2980; 2540 is 1440 twips, so y runs
  // from 200 to 1640.
  EXPECT_EQ(ItemRectFromExtent(ItemExtent{5080, 2540}, 100, 200), (Rect{100, 2980, 200, 1640}));
}

TEST_F(EmbeddedObjects, MovesAreUndoneButSizesTheServerDictatesAreNot) {
  WriteSquaresDrawing(drawing_);
  CTabloDoc doc;
  ASSERT_TRUE(doc.OnNewDocument());
  CDocumentPage& page = *doc.firstPage;
  page.BeginChange(kChangeEdit);
  CPicOle* pic = EmbedFile(doc, page, TheDrawingServer(), drawing_);
  ASSERT_NE(pic, nullptr);
  page.root->InsertChild(pic, InsertWhere::kFrontmost);
  page.EndChange();
  // The matrix is noted after the insertion's change has ended, so it is the state that a single
  // undo of the next change must bring back.
  const Matrix placed = pic->matrix;

  page.BeginChange(kChangeEdit);
  Translate(*pic, 100, 0);
  // Both moves fall within one change, so one undo takes back the two together and one redo brings
  // both back.
  Translate(*pic, 0, 50);
  page.EndChange();
  EXPECT_EQ(pic->matrix.tx, placed.tx + 100);

  // The server now says 1 x 0.5 inch.
  Presentation smaller;
  smaller.width = 2540;
  smaller.height = 1270;
  pic->item->SetPresentation(smaller);
  // True reports that the rect changed: 2540 by 1270 becomes 1440 by 720 twips. The second call
  // finds the size already in place and gives false. No change is open here, which keeps the new
  // size out of the undo history.
  EXPECT_TRUE(pic->item->UpdateExtent());
  EXPECT_EQ(pic->rect, (Rect{0, 1440, 0, 720}));
  EXPECT_FALSE(pic->item->UpdateExtent());

  // Undo restores the matrix from before the moves, but the rect must keep the server's size,
  // although that was set after them.
  page.Undo();
  EXPECT_EQ(pic->matrix, placed);
  EXPECT_EQ(pic->rect, (Rect{0, 1440, 0, 720}));
  page.Redo();
  EXPECT_EQ(pic->matrix.tx, placed.tx + 100);
  EXPECT_EQ(pic->matrix.ty, placed.ty + 50);
}

// A container's new object arrives with an empty storage: it opens as a
// new two-inch drawing, and what is drawn there is in the storage, with
// its class and picture, once the drawing is put back.
TEST_F(EmbeddedObjects, AnEmptyStorageOpensAsANewSmallDrawingAndKeepsWhatIsDrawn) {
  CompoundFile container = CompoundFile::Create(folder_.File("holder.pmr"));
  Storage storage = container.Root().CreateStorage("Embedding 1");
  {
    CTabloDoc doc;
    ASSERT_TRUE(OpenEmbeddedDrawing(storage, doc, folder_.File("work.pmr")));
    EXPECT_EQ(doc.bounds, kSmallBounds);
    ASSERT_NE(doc.firstPage, nullptr);
    doc.firstPage->root->InsertChild(SquaresShape({{720, 720, 1440, kStyleRed}}), InsertWhere::kFrontmost);
    // Storing has to come before the scope ends, as the drawn square lives only in doc until then.
    ASSERT_TRUE(StoreEmbeddedDrawing(doc, storage, folder_.File("work.pmr")));
  }
  EXPECT_TRUE(storage.HasStream(kContentsStreamName));
  EXPECT_TRUE(storage.HasStream(kPresentationStreamName));
  EXPECT_EQ(storage.GetClassId(), TheDrawingServer().Class());
  CTabloDoc reopened;
  // A different working file is used, so the square found below must come from the storage and not
  // from what work.pmr still holds.
  ASSERT_TRUE(OpenEmbeddedDrawing(storage, reopened, folder_.File("again.pmr")));
  EXPECT_EQ(reopened.bounds, kSmallBounds);
  ASSERT_NE(reopened.firstPage, nullptr);
  reopened.firstPage->Acquire();
  EXPECT_NE(reopened.firstPage->root->frontmost, nullptr);
  reopened.firstPage->Release();
}

}  // namespace
}  // namespace penmoor
