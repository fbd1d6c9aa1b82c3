// Duplicating the selection: the selected objects go through a flat
// archive in memory and come back as new objects, as they would through
// the clipboard, so every kind of object copies the same way.
#include "editing/view/tablo_view.h"
#include "model/document/page_edit.h"
#include "model/document/tablo_cntr_item.h"
#include "model/document/tablo_doc.h"
#include "model/objects/pic_shape.h"
#include "platform/framework/archive.h"
#include "platform/framework/memory_stream.h"

namespace penmoor {

namespace {

// Embedded items of the stream belong to the page while it is written
// and read, and to no page afterwards, however the copy ends.
class FlatArchivePageScope {
 public:
  explicit FlatArchivePageScope(CDocumentPage* page) { g_flatArchivePage = page; }
  FlatArchivePageScope(const FlatArchivePageScope&) = delete;
  FlatArchivePageScope& operator=(const FlatArchivePageScope&) = delete;
  ~FlatArchivePageScope() { g_flatArchivePage = nullptr; }
};

// A flat archive of the drawing over the stream.
class FlatArchive : public Archive {
 public:
  FlatArchive(ByteStream& stream, Mode mode, CTabloDoc* doc) : Archive(stream, mode) {
    SetForceFlat(true);
    SetDocument(doc);
  }
};

}  // namespace

void CTabloView::DuplicateSelection() {
  CPicShape* group = EditedShape();
  if (page_ == nullptr || group == nullptr) return;
  RunPageChange(*page_, kChangeEdit, [this, group] {
    const FlatArchivePageScope flatPage(page_);
    FloatSelectedParts();
    MemoryStream stream;
    FlatArchive out(stream, Archive::Mode::kStore, TabloDoc());
    for (CPicObj* child = group->backmost; child != nullptr; child = child->front) {
      if ((child->flags & kObjSelected) != 0) out.WriteObject(child);
    }
    out.WriteObject(nullptr);
    out.Close();
    SelectAll(false);
    FlatArchive in(stream, Archive::Mode::kLoad, TabloDoc());
    while (PersistentObject* read = in.ReadObject(&CPicObj::kClass, true)) {
      auto* copy = static_cast<CPicObj*>(read);
      group->InsertChild(copy, InsertWhere::kFrontmost);
      copy->SetSelected(true);
    }
  });
}

}  // namespace penmoor
