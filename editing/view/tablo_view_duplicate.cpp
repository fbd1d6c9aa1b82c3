// Duplicating the selection: the selected objects go through a flat
// archive in memory and come back as new objects, as they would through
// the clipboard, so every kind of object copies the same way.
#include "editing/view/flat_archive.h"
#include "editing/view/tablo_view.h"
#include "model/document/page_edit.h"
#include "model/objects/pic_shape.h"
#include "platform/framework/memory_stream.h"

namespace penmoor {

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
