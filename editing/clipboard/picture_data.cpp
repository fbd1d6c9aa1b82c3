/*
 * Writes objects to the drawing's own byte format and reads them back, either into the edited
 * group or into a separate snapshot. Both readers share ReadObjects, which hands over each object
 * as it arrives and returns the black and white flag at the end. Writing back to front and
 * inserting each object frontmost keeps the stacking order. The page scope must be in place before
 * the archive on both sides.
 */
#include "editing/clipboard/picture_data.h"

#include <exception>
#include <functional>

#include "editing/commands/remove_color.h"
#include "editing/view/flat_archive.h"
#include "editing/view/tablo_view.h"
#include "model/objects/pic_shape.h"
#include "platform/framework/memory_stream.h"

namespace penmoor {
namespace {

constexpr uint8_t kRemoveColorFlag = 1;

// Reads the flag, then hands each object to take until the null object.
bool ReadObjects(ByteStream& stream, CTabloDoc* doc, CDocumentPage* page, const std::function<void(CPicObj*)>& take) {
  const FlatArchivePageScope flatPage(page);
  FlatArchive in(stream, Archive::Mode::kLoad, doc);
  // Exactly 1 sets the flag; another value counts as unset.
  const bool removeColor = in.ReadU8() == kRemoveColorFlag;
  while (PersistentObject* read = in.ReadObject(&CPicObj::kClass, true)) take(static_cast<CPicObj*>(read));
  return removeColor;
}

}  // namespace

std::vector<uint8_t> WritePictureData(const std::vector<CPicObj*>& objects, bool removeColor, CTabloDoc* doc,
                                      CDocumentPage* page) {
  const FlatArchivePageScope flatPage(page);
  MemoryStream stream;
  FlatArchive out(stream, Archive::Mode::kStore, doc);
  out.WriteU8(removeColor ? kRemoveColorFlag : 0);
  for (CPicObj* object : objects) out.WriteObject(object);
  // ReadObjects stops at this null object; without it the loop would go on reading past the last
  // object.
  out.WriteObject(nullptr);
  out.Close();
  return stream.Bytes();
}

std::vector<CPicObj*> SelectedChildren(const CPicObj& group) {
  std::vector<CPicObj*> selected;
  // From backmost along the front links, so with A behind B the result is A, B, and a reader
  // inserting each one frontmost ends with B in front again.
  for (CPicObj* child = group.backmost; child != nullptr; child = child->front) {
    if ((child->flags & kObjSelected) != 0) selected.push_back(child);
  }
  return selected;
}

void ReadPictureData(CTabloView& view, const std::vector<uint8_t>& bytes) {
  CPicShape* group = view.EditedShape();
  if (group == nullptr) return;
  MemoryStream stream(bytes);
  std::vector<CPicObj*> added;
  const bool removeColor = ReadObjects(stream, view.TabloDoc(), view.ShownPage(), [&](CPicObj* object) {
    group->InsertChild(object, InsertWhere::kFrontmost);
    added.push_back(object);
  });
  // A second pass, because ReadObjects returns the flag only after the last object has been handed
  // over.
  for (CPicObj* object : added) {
    if (removeColor) RemoveColor(*object);
    object->SetSelected(true);
  }
}

std::unique_ptr<CPicShape> ReadPictureSnapshot(const std::vector<uint8_t>& bytes, CTabloDoc* doc,
                                               CDocumentPage* page) {
  auto group = std::make_unique<CPicShape>();
  // The chain of read objects is shared by the whole class, so its state is noted before reading.
  // It is reset below only if it was empty here; otherwise it holds entries of an earlier read,
  // which must stay.
  const bool chainWasEmpty = CPicObj::ReadChainEmpty();
  try {
    MemoryStream stream(bytes);
    const bool removeColor =
        ReadObjects(stream, doc, page, [&](CPicObj* object) { group->InsertChild(object, InsertWhere::kFrontmost); });
    // The pictures show what the receiver will make of the objects.
    if (removeColor) {
      for (CPicObj* child = group->backmost; child != nullptr; child = child->front) RemoveColor(*child);
      group->CommitChanges(nullptr);
    }
  } catch (const std::exception&) {
    // Damaged data costs the caller the snapshot and nothing else: the partly filled group is
    // destroyed and the exception goes no further.
    group.reset();
    if (chainWasEmpty) CPicObj::ResetReadObjects(true);
    return nullptr;
  }
  // The snapshot's objects belong to no change that could undo them.
  if (chainWasEmpty) CPicObj::ResetReadObjects(false);
  return group;
}

}  // namespace penmoor
