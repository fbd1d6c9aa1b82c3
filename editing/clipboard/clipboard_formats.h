// The formats drawings travel in, by MIME name, and the kinds a reader
// tells them by: another program may name the same kind differently.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/framework/data_object.h"

namespace penmoor {

inline constexpr char kPictureFormat[] = "application/x-penmoor-picture";
inline constexpr char kFormattedTextFormat[] = "application/x-penmoor-text";
inline constexpr char kDescriptorFormat[] = "application/x-penmoor-object-descriptor";
inline constexpr char kEmfFormat[] = "image/emf";
inline constexpr char kOfficeEmfFormat[] = "application/x-openoffice-emf;windows_formatname=\"Image EMF\"";
inline constexpr char kWmfFormat[] = "image/x-wmf";
inline constexpr char kOfficeWmfFormat[] = "application/x-openoffice-wmf;windows_formatname=\"Image WMF\"";
inline constexpr char kPngFormat[] = "image/png";
inline constexpr char kBmpFormat[] = "image/bmp";
// kUtf8TextFormat (platform/clipboard/mime_bridge.h) is the plain text.

enum class ClipKind : uint8_t {
  kPicture,
  kFormattedText,
  kEmbedded,  // the embedding layer's own formats
  kEnhMetafile,
  kWindowsMetafile,
  kBmp,
  kPng,
  kPlainText,
  kDescriptor,
  kOther,
};

ClipKind KindOf(std::string_view format);
// The bytes of the first format of that kind; null when none is offered.
const std::vector<uint8_t>* FirstOfKind(const DataObject& data, ClipKind kind);
bool HasKind(const DataObject& data, ClipKind kind);

}  // namespace penmoor
