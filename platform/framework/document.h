// Document: the framework's document. It stands for one compound file
// (or none yet), knows whether it has unsaved changes and which views show
// it, and runs the file commands: a derived document gives the record of
// its "Contents" stream (Serialize) and empties itself (DeleteContents).
//
// Saving writes a complete new file and renames it over the old one, so a
// failure half way leaves the old file as it was.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/byte_sink.h"
#include "platform/storage/compound_file.h"
#include "platform/storage/storage.h"

namespace penmoor {

class Archive;
class DocumentTemplate;

// The stream of the document record in the root storage.
inline constexpr const char* kContentsStreamName = "Contents";

// A view as its document sees it.
class DocumentView {
 public:
  // The document changed; hint says what (0: anything).
  virtual void OnUpdate(DocumentView* sender, intptr_t hint) = 0;

 protected:
  ~DocumentView() = default;
};

// The application's list of recently used files.
class RecentFileList {
 public:
  virtual void Add(const std::string& path) = 0;

 protected:
  ~RecentFileList() = default;
};
extern RecentFileList* g_recentFileList;

class Document {
 public:
  Document() = default;
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;
  virtual ~Document() = default;

  bool IsModified() const { return modified_; }
  void SetModifiedFlag(bool modified = true) { modified_ = modified; }

  const std::string& GetPathName() const { return pathName_; }
  // Null empties the path (an untitled document); otherwise the document
  // stands for that file, titled with its name, and with addToRecent the
  // recent-file list gains it.
  virtual void SetPathName(const std::string* path, bool addToRecent = true);
  const std::string& GetTitle() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }
  DocumentTemplate* GetDocTemplate() const { return template_; }
  void SetDocTemplate(DocumentTemplate* t) { template_ = t; }

  void AddView(DocumentView& view);
  void RemoveView(DocumentView& view);
  const std::vector<DocumentView*>& Views() const { return views_; }
  void UpdateAllViews(DocumentView* sender, intptr_t hint = 0);

  // The "Contents" record, stored or loaded as the archive says.
  virtual void Serialize(Archive& archive) = 0;
  virtual void DeleteContents() {}
  // Empties the document into a new compound file that exists only in
  // memory until the first save.
  virtual bool OnNewDocument();
  // Loads the compound file at path; a failure is reported and leaves the
  // document empty.
  virtual bool OnOpenDocument(const std::string& path);
  // Writes the document to path as the current save says (DoSave).
  virtual bool OnSaveDocument(const std::string& path);
  // Open as the file commands do: the document then stands for the file,
  // unless it asked to open untitled.
  bool OpenDocumentFile(const std::string& path);
  // Save (path is the document's own) and Save As with replace; Save Copy
  // As without, which writes the file and leaves the document as it was.
  bool DoSave(const std::string& path, bool replace = true);

  // The root storage of the document's file; during a save, the root of
  // the file being written.
  Storage RootStorage();
  bool IsReadOnly() const { return file_.has_value() && file_->IsReadOnly(); }
  bool IsSaving() const { return saveRoot_.has_value(); }
  // During a save: the file written is the one the document was loaded
  // from (Save), not another (Save As, Save Copy As).
  bool SavingIntoSameStorage() const { return saveSame_; }
  // During a save: the document stands for the written file afterwards.
  bool SaveIsRemembered() const { return saveRemember_; }

  // The message of the last failed open or save.
  const std::string& LastError() const { return lastError_; }

  // Wraps the sink a save writes to; tests put faults in.
  SinkDecorator commitDecorator;

 protected:
  // The root storage now holds everything the document stores (after a
  // load or a remembered save).
  virtual void OnStorageChanged(bool newStorage) { (void)newStorage; }
  // Reports a failed open or save; the application shows it.
  virtual void ReportSaveLoadException(const std::exception& e, bool saving,
                                       const std::string& path);
  // Keeps OpenDocumentFile from naming the document after the file it
  // opened (a foreign file becomes an untitled drawing).
  void OpenAsUntitled() { openUntitled_ = true; }

 private:
  // Writes or reads the "Contents" stream of root.
  void SerializeContents(Storage& root, bool storing);
  void EndSave();

  bool modified_ = false;
  std::string pathName_;
  std::string title_;
  DocumentTemplate* template_ = nullptr;
  std::vector<DocumentView*> views_;
  std::optional<CompoundFile> file_;
  std::optional<Storage> saveRoot_;
  bool saveSame_ = false;
  bool saveRemember_ = true;
  bool openUntitled_ = false;
  std::string lastError_;
};

}  // namespace penmoor
