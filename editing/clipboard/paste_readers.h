// Reading what the clipboard or a drop offers into the view, the first
// offered kind of a list of preference winning.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "editing/clipboard/clipboard_formats.h"
#include "model/geometry/point.h"

namespace penmoor {

class CTabloView;

// Paste while no text is edited; while one is; a drop (which never reads
// the drawing's formatted text, so a drag offering only that is refused).
inline constexpr std::array kPasteOrder{ClipKind::kPicture,         ClipKind::kFormattedText, ClipKind::kEmbedded,
                                        ClipKind::kEnhMetafile,     ClipKind::kWindowsMetafile, ClipKind::kBmp,
                                        ClipKind::kPng,             ClipKind::kPlainText};
inline constexpr std::array kTextPasteOrder{ClipKind::kFormattedText, ClipKind::kPlainText};
inline constexpr std::array kDropOrder{ClipKind::kPicture,  ClipKind::kEmbedded, ClipKind::kEnhMetafile,
                                       ClipKind::kWindowsMetafile, ClipKind::kBmp, ClipKind::kPng,
                                       ClipKind::kPlainText};

// Whether formats named so offer a kind of the list a reader here can
// take (embedded objects only while the embedding layer is installed).
bool OffersAny(const std::vector<std::string>& formats, std::span<const ClipKind> kinds);
// The first kind of the list the data offers; kOther for none.
ClipKind FirstOffered(const DataObject& data, std::span<const ClipKind> kinds);

// Adds the data of that kind to the view (objects frontmost and selected,
// text into the edited text); where: a drop's point (twips) for embedded
// objects, null for the view's centre. Inside the caller's change; data
// that cannot be read throws.
void ReadKind(CTabloView& view, const DataObject& data, ClipKind kind, const Point* where);

}  // namespace penmoor
