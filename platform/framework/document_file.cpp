// Opening and saving a document's compound file.
#include <exception>
#include <string>

#include "platform/framework/archive.h"
#include "platform/framework/document.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/file_error_message.h"
#include "platform/framework/storage_byte_stream.h"
#include "platform/storage/storage_error.h"

namespace penmoor {

// While a save runs, this is the root of the file being written, not of file_, so code that asks
// for the root from inside Serialize writes to the save target. Outside a save, a document that
// has no file yet gets one with an empty path on first use.
Storage Document::RootStorage() {
  if (saveRoot_.has_value()) return *saveRoot_;
  if (!file_.has_value()) file_ = CompoundFile::Create({});
  return file_->Root();
}

bool Document::OnNewDocument() {
  DeleteContents();
  file_ = CompoundFile::Create({});
  SetPathName(nullptr);
  SetModifiedFlag(false);
  return true;
}

void Document::SerializeContents(Storage& root, bool storing) {
  // Only opening or creating the stream sits inside this try; what Serialize throws passes through
  // with its own type.
  Stream stream = [&] {
    try {
      return storing ? root.CreateStream(kContentsStreamName)
                     : root.OpenStream(kContentsStreamName, Access::kRead);
    } catch (const StorageError&) {
      // On loading, any storage error here counts as a missing contents stream, which
      // FileErrorMessage words as a file that is not a readable drawing.
      throw FileException(storing ? FileException::Cause::kGeneric : FileException::Cause::kFileNotFound,
                          kContentsStreamName);
    }
  }();
  StorageByteStream bytes(stream, kContentsStreamName);
  Archive archive(bytes, storing ? Archive::Mode::kStore : Archive::Mode::kLoad);
  archive.SetDocument(this);
  Serialize(archive);
  archive.Close();
}

bool Document::OnOpenDocument(const std::string& path) {
  DeleteContents();
  openUntitled_ = false;
  try {
    file_ = CompoundFile::Open(path, Access::kReadWrite);
    Storage root = file_->Root();
    SerializeContents(root, false);
  } catch (const std::exception& e) {
    ReportSaveLoadException(e, false, path);
    // Drops what was loaded before the failure. The earlier contents went at the start of the
    // open, so a failed open does not bring them back.
    DeleteContents();
    file_.reset();
    return false;
  }
  SetModifiedFlag(false);
  OnStorageChanged(true);
  return true;
}

bool Document::OpenDocumentFile(const std::string& path) {
  if (!OnOpenDocument(path)) return false;
  // OnOpenDocument clears openUntitled_ before it loads, so the flag is true here only if the load
  // set it; the path is then not taken over.
  if (!openUntitled_) SetPathName(&path);
  return true;
}

// saveRemember_ returns to true, so an OnSaveDocument call that does not come through DoSave makes
// the written file the document's own.
void Document::EndSave() {
  saveRoot_.reset();
  saveSame_ = false;
  saveRemember_ = true;
}

bool Document::DoSave(const std::string& path, bool replace) {
  saveRemember_ = replace;
  if (!OnSaveDocument(path)) return false;
  if (replace) SetPathName(&path);
  return true;
}

bool Document::OnSaveDocument(const std::string& path) {
  // Copied first, because EndSave resets the member before its value is last needed.
  const bool remember = saveRemember_;
  saveSame_ = remember && file_.has_value() && !file_->Path().empty() && file_->Path() == path;
  try {
    std::optional<CompoundFile> other;
    if (!saveSame_) other = CompoundFile::Create(path);
    CompoundFile& target = saveSame_ ? *file_ : *other;
    saveRoot_ = target.Root();
    SerializeContents(*saveRoot_, true);
    target.Commit(commitDecorator);
    EndSave();
    // The written file is read afresh: pages not loaded yet now come
    // from it, not from the file it replaced.
    if (remember) file_ = CompoundFile::Open(path, Access::kReadWrite);
  } catch (const std::exception& e) {
    // Without this a failed save would leave RootStorage returning the root of the abandoned
    // target.
    EndSave();
    ReportSaveLoadException(e, true, path);
    return false;
  }
  if (remember) {
    SetModifiedFlag(false);
    OnStorageChanged(true);
  }
  return true;
}

void Document::ReportSaveLoadException(const std::exception& e, bool saving,
                                       const std::string& path) {
  lastError_ = FileErrorMessage(saving ? FileAction::kSave : FileAction::kOpen, path, e);
}

}  // namespace penmoor
