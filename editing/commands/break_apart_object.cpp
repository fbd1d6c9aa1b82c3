/*
 * Replaces an embedded object with the parts of its own picture: it is recorded as a metafile,
 * imported into a new group in front of it, and that group is broken apart. Both failure exits
 * come before the first change to parent.
 */
#include "editing/commands/break_apart_object.h"

#include "editing/commands/break_apart.h"
#include "model/document/pic_ole.h"
#include "model/objects/pic_shape.h"
#include "platform/metafile/enh_metafile.h"
#include "render/interchange/emf_import.h"
#include "render/interchange/metafile_writer.h"

namespace penmoor {

bool BreakApartEmbedded(CPicObj& parent, CPicOle& object, const ReferenceDevice& reference) {
  Rect bounds;
  Rect::SetEmpty(bounds);
  object.GetBounds(bounds, true);
  const std::optional<PictureFrame> frame = BreakApartPictureFrame(bounds);
  if (!frame) return false;
  std::optional<EnhMetaFile> picture =
      EnhMetaFile::FromBytes(EnhMetaFileOfRect(object, frame->grown, EnhMetaFileDescription("Penmoor", ""), reference));
  if (!picture) return false;
  auto* pieces = new CPicShape();
  parent.InsertChild(pieces, InsertWhere::kInFrontOf, &object);
  // Maps the picture's frame, in hundredths of a millimetre, back onto the grown bounds in twips,
  // so the pieces lie where the object was drawn.
  ImportEnhMetaFile(*picture, *pieces, frame->grown, RECT{0, 0, frame->width, frame->height});
  BreakApartGroup(parent, *pieces);
  // The object goes last because it marks the place for the pieces.
  object.Delete();
  return true;
}

}  // namespace penmoor
