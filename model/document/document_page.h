// CDocumentPage: one page of a document. While loaded it owns the page's
// object tree and its undo and redo lists. Every change of its content
// runs between BeginChange and EndChange:
//
//   BeginWait(); page.BeginChange(type);
//   try { ...change objects... } catch (...) { page.AbortChange(std::current_exception()); }
//   page.EndChange();  // nothing after an outermost abort
//
// The page must be acquired throughout.
#pragma once

#include <cstdint>
#include <exception>

#include "model/document/change_type.h"
#include "model/document/page_document.h"
#include "model/document/undo_record.h"
#include "model/objects/pic_obj.h"
#include "platform/framework/persistent_object.h"

namespace penmoor {

// Both names are stored in fields of this size, terminator included.
inline constexpr int kPageNameSize = 32;
// Both the stream name and the tab text (string 61433) of page n.
inline constexpr const char* kPageNameFormat = "Page %i";

class CDocumentPage : public PersistentObject {
 public:
  static const RuntimeClass kClass;

  CDocumentPage() = default;
  CDocumentPage(const CDocumentPage&) = delete;
  CDocumentPage& operator=(const CDocumentPage&) = delete;
  ~CDocumentPage() override { FreeContents(); }

  const RuntimeClass& GetRuntimeClass() const override { return kClass; }
  // The page's entry in the document record:
  //   uint8 1   stream name   display name   (byte-length strings)
  // A loaded page belongs to the archive's document and is not loaded.
  void Serialize(Archive& archive) override;
  // The page stream: uint8 0, then the root object (a CPicShape).
  void SerializeContent(Archive& archive);

  // A brand-new page of the document: named with its next page number,
  // acquired once, loaded with an empty root and dirty.
  void Init(PageDocument& doc);

  // Loads the page on its first reference; a failure is reported and
  // leaves the page loaded with an empty root.
  void Acquire();
  // Writes a dirty page and frees it on its last reference. A failed
  // write passes on and leaves the page loaded and dirty.
  void Release();

  // Takes the page out of its document's chain.
  void Unlink();
  // Ends the page: its embedded items and its stream go, its contents are
  // freed, and it leaves the chain and the document.
  void RemoveFromDocument();

  void TrimUndo(int32_t n);
  void FreeContents();

  // Throws MemoryException when the page is not loaded.
  void BeginChange(ChangeType type);
  void EndChange();
  // In the catch block of the code that began the change; e may be null.
  // Rethrows while nested; at the outermost level undoes the partial step
  // and reports e.
  void AbortChange(std::exception_ptr e);
  void Undo();
  void Redo();

  CDocumentPage* nextPage = nullptr;
  CDocumentPage* previousPage = nullptr;
  CPicObj* root = nullptr;  // null while not loaded
  int32_t referenceCount = 0;
  char streamName[kPageNameSize] = {};
  char displayName[kPageNameSize] = {};  // the tab text; the user may rename it
  int32_t tabWidth = -1;                 // -1 until the page-tab bar measures it
  PageDocument* document = nullptr;
  uint8_t dirty = 0;  // changed since last written to its stream
  uint8_t loaded = 0;
  int32_t changeNesting = 0;
  UndoRecord* undoList = nullptr;  // newest first
  UndoRecord* redoList = nullptr;
  int32_t changeCount = 0;  // advanced by every outermost BeginChange
  int32_t serial = 1;       // advanced for every new step; becomes g_changeSerial

 private:
  void OpenNewStep(ChangeType type);
  void UndoOpenStep();
  void FileJoinedPart();
  void Replay(UndoRecord*& from, ChangeType replayType);

  // The record the open change records into; null for an unrecorded change.
  UndoRecord* openStep_ = nullptr;
  // The newest step a joining change extends. Its part is recorded apart
  // in openStep_ and merged only when the change ends, so an abort undoes
  // just the part that failed.
  UndoRecord* joinedStep_ = nullptr;
};

}  // namespace penmoor
