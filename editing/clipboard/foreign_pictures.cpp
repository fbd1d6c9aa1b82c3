/*
 * Turns picture bytes from other programs into objects of the edited group. Both metafile readers
 * go through ReadMetafile and differ in the importer they pass; an encoded picture is first
 * decoded to bitmap file bytes and then takes the path of ReadBmp. Unreadable data leaves through
 * Refuse as an exception, so the caller's page change must be open to take back what was already
 * inserted.
 */
#include "editing/clipboard/foreign_pictures.h"

#include <functional>

#include "editing/view/tablo_view.h"
#include "model/objects/pic_shape.h"
#include "platform/clipboard/picture_codec.h"
#include "platform/framework/exceptions.h"
#include "render/interchange/bitmap_import.h"
#include "render/interchange/metafile_bytes_import.h"

namespace penmoor {
namespace {

[[noreturn]] void Refuse(const char* why) { throw ArchiveException(ArchiveException::Cause::kGeneric, why); }

CPicShape& EditedGroup(CTabloView& view) {
  CPicShape* group = view.EditedShape();
  if (group == nullptr) Refuse("no group to paste into");
  return *group;
}

// The metafile's objects as one new group; an empty one goes again.
void ReadMetafile(CTabloView& view, const std::function<bool(CPicShape&)>& import) {
  // The shape joins the edited group before the import runs, so if the import fails the group
  // holds it and the caller's aborted change can remove it.
  auto* shape = new CPicShape();
  EditedGroup(view).InsertChild(shape, InsertWhere::kFrontmost);
  if (!import(*shape)) Refuse("not a metafile");
  // The imported shapes are deselected so that the new group is selected as one object, without
  // its members.
  for (CPicObj* child = shape->frontmost; child != nullptr; child = child->back) child->SetSelected(false);
  Rect bounds;
  Rect::SetEmpty(bounds);
  shape->GetBounds(bounds, false);
  // A metafile can be read and still draw nothing; that is no error, and the call returns
  // normally.
  if (Rect::IsEmpty(bounds)) {
    shape->Delete();
    return;
  }
  shape->SetSelected(true);
}

}  // namespace

void ReadEnhMetafile(CTabloView& view, const std::vector<uint8_t>& bytes) {
  ReadMetafile(view, [&bytes](CPicShape& shape) { return ImportEnhMetaFileBytes(bytes, shape); });
}

void ReadWindowsMetafile(CTabloView& view, const std::vector<uint8_t>& bytes) {
  ReadMetafile(view, [&bytes](CPicShape& shape) {
    return ImportPlaceableMetaFileBytes(bytes, shape) == MetafileImport::kImported;
  });
}

void ReadBmp(CTabloView& view, const std::vector<uint8_t>& bytes) {
  if (!ImportBitmapBytes(bytes, &EditedGroup(view))) Refuse("not a bitmap");
}

void ReadEncodedBitmap(CTabloView& view, const std::vector<uint8_t>& bytes) {
  const std::vector<uint8_t> bmp = DecodeToBmpFile(bytes);
  if (bmp.empty()) Refuse("not a picture");
  ReadBmp(view, bmp);
}

}  // namespace penmoor
