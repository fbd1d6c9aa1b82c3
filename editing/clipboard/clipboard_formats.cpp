/*
 * Sorts MIME names into the kinds that the paste and drop code works with, so that different names
 * for one kind of picture are treated alike. KindOf walks a fixed table from the top, FirstOfKind
 * applies it to the names a data object offers, and HasKind asks whether that search found bytes.
 * Nothing is stored between calls.
 */
#include "editing/clipboard/clipboard_formats.h"

#include <array>

#include "platform/clipboard/mime_bridge.h"

namespace penmoor {
namespace {

struct KindName {
  std::string_view name;
  ClipKind kind;
  bool prefix;  // names with parameters after it count too
};

// The first matching row wins, so the three exact names under application/x-penmoor- must stand
// before the prefix row. Below it, application/x-penmoor-picture would come out as kEmbedded.
constexpr std::array<KindName, 19> kKindNames{{
    {kPictureFormat, ClipKind::kPicture, false},
    {kFormattedTextFormat, ClipKind::kFormattedText, false},
    {kDescriptorFormat, ClipKind::kDescriptor, false},
    {"application/x-penmoor-", ClipKind::kEmbedded, true},
    {"image/emf", ClipKind::kEnhMetafile, false},
    {"image/x-emf", ClipKind::kEnhMetafile, false},
    {"application/emf", ClipKind::kEnhMetafile, false},
    {"application/x-emf", ClipKind::kEnhMetafile, false},
    {"application/x-openoffice-emf", ClipKind::kEnhMetafile, true},
    {"image/x-wmf", ClipKind::kWindowsMetafile, false},
    {"image/wmf", ClipKind::kWindowsMetafile, false},
    {"application/x-msmetafile", ClipKind::kWindowsMetafile, false},
    {"application/x-openoffice-wmf", ClipKind::kWindowsMetafile, true},
    {"image/bmp", ClipKind::kBmp, false},
    {"image/x-bmp", ClipKind::kBmp, false},
    {"image/x-ms-bmp", ClipKind::kBmp, false},
    {"image/png", ClipKind::kPng, false},
    {kUtf8TextFormat, ClipKind::kPlainText, false},
    {"text/plain", ClipKind::kPlainText, false},
}};

}  // namespace

ClipKind KindOf(std::string_view format) {
  for (const KindName& entry : kKindNames) {
    if (entry.prefix ? format.starts_with(entry.name) : format == entry.name) return entry.kind;
  }
  return ClipKind::kOther;
}

// The order of Formats() decides between two names of one kind: with image/x-emf listed before
// image/emf, the bytes of image/x-emf are returned.
const std::vector<uint8_t>* FirstOfKind(const DataObject& data, ClipKind kind) {
  for (const std::string& format : data.Formats()) {
    if (KindOf(format) == kind) return data.Get(format);
  }
  return nullptr;
}

bool HasKind(const DataObject& data, ClipKind kind) { return FirstOfKind(data, kind) != nullptr; }

}  // namespace penmoor
