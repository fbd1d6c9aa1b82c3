/*
 * Moves a drawing between its own compound file and the storage of an embedded object. Creating
 * from a file and storing after an edit both end in PutDrawing, which copies a drawing file's
 * elements and then adds a picture made from the loaded document. Opening runs the other way, from
 * the storage into a work file that the document then loads by path. Storage errors raised while
 * copying come back as false.
 */
#include "render/interchange/drawing_object_server.h"

#include <QFileInfo>
#include <QString>
#include <fstream>
#include <iterator>

#include "model/document/drawing_class_id.h"
#include "model/document/tablo_doc.h"
#include "platform/storage/compound_file.h"
#include "platform/storage/storage_error.h"
#include "render/interchange/drawing_presentation.h"

namespace penmoor {
namespace {

// The values are the positions of the names that Verbs() returns.
enum DrawingVerb { kVerbEdit = 0, kVerbOpen = 1 };

std::vector<uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void PutPresentation(Storage& storage, const Presentation& presentation) {
  const std::vector<uint8_t> bytes = PresentationBytes(presentation);
  storage.CreateStream(kPresentationStreamName).Write(bytes.data(), bytes.size());
}

// The drawing file's elements into the storage; the file is read into
// memory first, so nothing refers to it once this returns.
void TakeFile(const std::string& path, Storage& storage) {
  CompoundFile file = CompoundFile::FromBytes(FileBytes(path), path);
  Storage root = file.Root();
  storage.ReplaceContentsWith(root);
  // Set after the copy, so the storage ends up with this class id whatever the file's root
  // carried.
  storage.SetClassId(kDrawingClassId);
}

// The saved drawing file and the document's picture into the storage.
bool PutDrawing(const std::string& file, CTabloDoc& doc, Storage& storage) {
  try {
    TakeFile(file, storage);
    // Comes after TakeFile, because replacing the contents would discard a picture stream written
    // earlier.
    PutPresentation(storage, DrawingPresentation(doc));
  } catch (const StorageError&) {
    return false;
  }
  return true;
}

}  // namespace

ClassId DrawingObjectServer::Class() const { return kDrawingClassId; }

bool DrawingObjectServer::TakesFile(const std::string& path, const ClassId& fileClass) const {
  return fileClass == kDrawingClassId || QFileInfo(QString::fromStdString(path)).suffix().toLower() == "pmr";
}

bool DrawingObjectServer::CreateFromFile(const std::string& path, Storage& storage) {
  CTabloDoc doc;
  // The document loads first, so a file it can't open leaves the storage untouched.
  return doc.OnOpenDocument(path) && PutDrawing(path, doc, storage);
}

bool DrawingObjectServer::DoVerb(ClientItem& item, int verb) {
  // editor_ is empty until SetEditor is called, and until then every verb is refused.
  if (!editor_ || (verb != kVerbEdit && verb != kVerbOpen)) return false;
  return editor_(item, verb == kVerbEdit);
}

DrawingObjectServer& TheDrawingServer() {
  static DrawingObjectServer server;
  return server;
}

bool OpenEmbeddedDrawing(Storage& storage, CTabloDoc& doc, const std::string& workFile) {
  try {
    // A container's new object has nothing in its storage yet.
    if (!storage.HasStream(kContentsStreamName)) return doc.OnNewEmbedding();
    CompoundFile file = CompoundFile::Create(workFile);
    Storage root = file.Root();
    root.ReplaceContentsWith(storage);
    // The document reads workFile by path, so the copy has to be committed before OnOpenDocument
    // runs.
    file.Commit();
  } catch (const StorageError&) {
    return false;
  }
  return doc.OnOpenDocument(workFile);
}

bool StoreEmbeddedDrawing(CTabloDoc& doc, Storage& storage, const std::string& workFile) {
  // PutDrawing reads workFile back from disk, so the save must come first; a failed save stops
  // before the storage is touched.
  return doc.DoSave(workFile, false) && PutDrawing(workFile, doc, storage);
}

}  // namespace penmoor
