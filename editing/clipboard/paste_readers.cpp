/*
 * Decides which offered kind is read and hands its bytes to the matching reader. OffersAny and
 * FirstOffered share the Readable test, which hides embedded objects while no insert function is
 * installed. ReadKind then does the work for one kind and reports failure by throwing, so it
 * belongs inside a page change that can be undone.
 */
#include "editing/clipboard/paste_readers.h"

#include <algorithm>

#include "editing/clipboard/foreign_pictures.h"
#include "editing/clipboard/picture_data.h"
#include "editing/clipboard/text_data.h"
#include "editing/view/embedded_transfer.h"
#include "platform/framework/exceptions.h"

namespace penmoor {
namespace {

bool Readable(ClipKind kind) { return kind != ClipKind::kEmbedded || GetEmbeddedTransfer().insert != nullptr; }

bool Listed(std::span<const ClipKind> kinds, ClipKind kind) {
  return Readable(kind) && std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

// Works from the format names alone, so it can answer before any data is at hand.
bool OffersAny(const std::vector<std::string>& formats, std::span<const ClipKind> kinds) {
  return std::any_of(formats.begin(), formats.end(), [kinds](const std::string& f) { return Listed(kinds, KindOf(f)); });
}

// The caller's list outranks the order of the offer: with kPasteOrder, a PNG offered ahead of the
// drawing's own format still yields kPicture.
ClipKind FirstOffered(const DataObject& data, std::span<const ClipKind> kinds) {
  for (ClipKind kind : kinds) {
    if (Readable(kind) && HasKind(data, kind)) return kind;
  }
  return ClipKind::kOther;
}

void ReadKind(CTabloView& view, const DataObject& data, ClipKind kind, const Point* where) {
  const std::vector<uint8_t>* bytes = FirstOfKind(data, kind);
  if (bytes == nullptr) throw ArchiveException(ArchiveException::Cause::kGeneric, "the data is not offered");
  switch (kind) {
    case ClipKind::kPicture: return ReadPictureData(view, *bytes);
    case ClipKind::kFormattedText: return ReadFormattedText(view, *bytes);
    case ClipKind::kEmbedded:
      // A missing or refusing insert function breaks out to the throw at the end, so the caller
      // sees a failure, not a paste that added nothing.
      if (!GetEmbeddedTransfer().insert || !GetEmbeddedTransfer().insert(view, data, where)) break;
      return;
    case ClipKind::kEnhMetafile: return ReadEnhMetafile(view, *bytes);
    case ClipKind::kWindowsMetafile: return ReadWindowsMetafile(view, *bytes);
    case ClipKind::kBmp: return ReadBmp(view, *bytes);
    case ClipKind::kPng: return ReadEncodedBitmap(view, *bytes);
    case ClipKind::kPlainText: return ReadPlainText(view, *bytes);
    case ClipKind::kDescriptor:
    case ClipKind::kOther: break;
  }
  throw ArchiveException(ArchiveException::Cause::kGeneric, "no object could be made of the data");
}

}  // namespace penmoor
