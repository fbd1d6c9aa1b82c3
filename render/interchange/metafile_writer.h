// The metafile writers of Export: a group drawn into an enhanced
// metafile (".emf") or a placeable Windows metafile (".wmf"), both
// referring to the screen. A group with nothing to draw is written as
// one inch at the origin.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/geometry/matrix.h"
#include "model/geometry/rect.h"
#include "platform/metafile/recording_device_context.h"

namespace penmoor {

class CPicObj;

// The group's bounds with styles, or one inch at the origin when it has
// nothing to draw.
Rect DrawingBounds(const CPicObj& group);

// The screen as reference device; fixed values when there is no screen.
ReferenceDevice ScreenReferenceDevice();

// Draws the group through toLogical into a recording context, clipped to
// clip (twips); devicePaths lets the context take paths (enhanced only).
void DrawIntoMetafile(const CPicObj& group, RecordingDeviceContext& dc, const Matrix& toLogical, const Rect& clip,
                      bool devicePaths);

// The enhanced metafile's description (UTF-8, stored as UTF-16): the
// application's name and the document's title, each followed by a NUL,
// and one more NUL.
std::string EnhMetaFileDescription(const std::string& application, const std::string& title);

// The files' bytes, and the files written beside and renamed into place
// (false when that failed; any older file is kept).
std::vector<uint8_t> EnhMetaFileBytes(const CPicObj& group, const std::string& description,
                                      const ReferenceDevice& reference);
// The part bounds (twips) of the group's drawing, its frame that size.
std::vector<uint8_t> EnhMetaFileOfRect(const CPicObj& group, const Rect& bounds, const std::string& description,
                                       const ReferenceDevice& reference);
bool WriteEnhMetaFile(const std::string& path, const CPicObj& group, const std::string& description);

// Logical units are twips divided by the smallest divisor of 1440 that
// keeps both sides within the header's 16 bits (1 up to 32767 twips);
// the header's units per inch are 1440 over it. Empty when even an inch
// a unit is too fine.
struct WindowsMetaFile {
  std::vector<uint8_t> records;  // empty when no divisor fits
  int32_t divisor = 0;           // twips per logical unit
  int16_t width = 0;             // logical units
  int16_t height = 0;
};
// The group's Windows metafile records without placeable header, its
// window at the origin of the bounds.
WindowsMetaFile WindowsMetaFileRecords(const CPicObj& group);
std::vector<uint8_t> PlaceableMetaFileBytes(const CPicObj& group);
bool WritePlaceableMetaFile(const std::string& path, const CPicObj& group);

}  // namespace penmoor
