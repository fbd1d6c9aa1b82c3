// The Windows-metafile format: the placeable header that precedes a
// ".wmf" file, the metafile header, record function ids and helpers that
// append records. Every record starts with its size in 16-bit words
// (u32, the 6-byte prefix included) and its function (u16); parameters
// are 16-bit words, mostly in reverse order of the call's arguments.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/metafile/little_endian.h"

namespace penmoor {

// ---- Placeable header (22 bytes before the metafile). ----
inline constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
inline constexpr size_t kPlaceableHeaderSize = 22;

struct PlaceableHeader {
  uint16_t hmf = 0;
  int16_t left = 0;  // bounding box in logical units
  int16_t top = 0;
  int16_t right = 0;
  int16_t bottom = 0;
  uint16_t unitsPerInch = 1440;
  uint32_t reserved = 0;
};

// The header when the bytes start with the key; the checksum is not
// verified. The values are not judged here.
std::optional<PlaceableHeader> ReadPlaceableHeader(MetaBytes file);
// Appends the 22 bytes, checksum included.
void PutPlaceableHeader(std::vector<uint8_t>& out, const PlaceableHeader& header);
// XOR of the first ten 16-bit words.
uint16_t PlaceableChecksum(const PlaceableHeader& header);

// ---- Metafile header (18 bytes). ----
inline constexpr size_t kWmfHeaderSize = 18;
inline constexpr uint16_t kWmfHeaderWords = 9;
inline constexpr uint16_t kWmfMemoryType = 1;
inline constexpr uint16_t kWmfDiskType = 2;
inline constexpr uint16_t kWmfVersion = 0x0300;

struct WmfHeader {
  uint16_t type = kWmfMemoryType;
  uint16_t headerWords = kWmfHeaderWords;
  uint16_t version = kWmfVersion;
  uint32_t sizeWords = 0;    // the whole metafile
  uint16_t objects = 0;      // object table size
  uint32_t maxRecordWords = 0;
};

std::optional<WmfHeader> ReadWmfHeader(MetaBytes metafile);
// Appends a header; sizes and object count are patched by FinishWmf.
void PutWmfHeader(std::vector<uint8_t>& out, const WmfHeader& header);
// Appends META_EOF and patches the header at start (the offset where
// PutWmfHeader began) with the size, largest record and object count.
void FinishWmf(std::vector<uint8_t>& out, size_t start, uint16_t objects);

// Starts a record; returns its offset.
size_t BeginWmfRecord(std::vector<uint8_t>& out, uint16_t function);
// Pads the record to whole words and writes its size.
void EndWmfRecord(std::vector<uint8_t>& out, size_t start);

inline constexpr size_t kWmfRecordPrefix = 6;

// ---- Record functions. ----
inline constexpr uint16_t META_EOF = 0x0000;
inline constexpr uint16_t META_REALIZEPALETTE = 0x0035;
inline constexpr uint16_t META_SETPALENTRIES = 0x0037;
inline constexpr uint16_t META_SETBKMODE = 0x0102;
inline constexpr uint16_t META_SETMAPMODE = 0x0103;
inline constexpr uint16_t META_SETROP2 = 0x0104;
inline constexpr uint16_t META_SETRELABS = 0x0105;
inline constexpr uint16_t META_SETPOLYFILLMODE = 0x0106;
inline constexpr uint16_t META_SETSTRETCHBLTMODE = 0x0107;
inline constexpr uint16_t META_SETTEXTCHAREXTRA = 0x0108;
inline constexpr uint16_t META_RESTOREDC = 0x0127;
inline constexpr uint16_t META_RESIZEPALETTE = 0x0139;
inline constexpr uint16_t META_DIBCREATEPATTERNBRUSH = 0x0142;
inline constexpr uint16_t META_SETLAYOUT = 0x0149;
inline constexpr uint16_t META_SETBKCOLOR = 0x0201;
inline constexpr uint16_t META_SETTEXTCOLOR = 0x0209;
inline constexpr uint16_t META_OFFSETVIEWPORTORG = 0x0211;
inline constexpr uint16_t META_LINETO = 0x0213;
inline constexpr uint16_t META_MOVETO = 0x0214;
inline constexpr uint16_t META_OFFSETCLIPRGN = 0x0220;
inline constexpr uint16_t META_FILLREGION = 0x0228;
inline constexpr uint16_t META_SETMAPPERFLAGS = 0x0231;
inline constexpr uint16_t META_SELECTPALETTE = 0x0234;
inline constexpr uint16_t META_POLYGON = 0x0324;
inline constexpr uint16_t META_POLYLINE = 0x0325;
inline constexpr uint16_t META_SETTEXTJUSTIFICATION = 0x020A;
inline constexpr uint16_t META_SETWINDOWORG = 0x020B;
inline constexpr uint16_t META_SETWINDOWEXT = 0x020C;
inline constexpr uint16_t META_SETVIEWPORTORG = 0x020D;
inline constexpr uint16_t META_SETVIEWPORTEXT = 0x020E;
inline constexpr uint16_t META_OFFSETWINDOWORG = 0x020F;
inline constexpr uint16_t META_SCALEWINDOWEXT = 0x0410;
inline constexpr uint16_t META_SCALEVIEWPORTEXT = 0x0412;
inline constexpr uint16_t META_EXCLUDECLIPRECT = 0x0415;
inline constexpr uint16_t META_INTERSECTCLIPRECT = 0x0416;
inline constexpr uint16_t META_ELLIPSE = 0x0418;
inline constexpr uint16_t META_FLOODFILL = 0x0419;
inline constexpr uint16_t META_RECTANGLE = 0x041B;
inline constexpr uint16_t META_SETPIXEL = 0x041F;
inline constexpr uint16_t META_FRAMEREGION = 0x0429;
inline constexpr uint16_t META_ANIMATEPALETTE = 0x0436;
inline constexpr uint16_t META_TEXTOUT = 0x0521;
inline constexpr uint16_t META_POLYPOLYGON = 0x0538;
inline constexpr uint16_t META_EXTFLOODFILL = 0x0548;
inline constexpr uint16_t META_ROUNDRECT = 0x061C;
inline constexpr uint16_t META_PATBLT = 0x061D;
inline constexpr uint16_t META_ESCAPE = 0x0626;
inline constexpr uint16_t META_CREATEREGION = 0x06FF;
inline constexpr uint16_t META_ARC = 0x0817;
inline constexpr uint16_t META_PIE = 0x081A;
inline constexpr uint16_t META_CHORD = 0x0830;
inline constexpr uint16_t META_BITBLT = 0x0922;
inline constexpr uint16_t META_DIBBITBLT = 0x0940;
inline constexpr uint16_t META_EXTTEXTOUT = 0x0A32;
inline constexpr uint16_t META_STRETCHBLT = 0x0B23;
inline constexpr uint16_t META_DIBSTRETCHBLT = 0x0B41;
inline constexpr uint16_t META_SETDIBTODEV = 0x0D33;
inline constexpr uint16_t META_STRETCHDIB = 0x0F43;
inline constexpr uint16_t META_SAVEDC = 0x001E;
inline constexpr uint16_t META_SETTEXTALIGN = 0x012E;
inline constexpr uint16_t META_SELECTOBJECT = 0x012D;
inline constexpr uint16_t META_DELETEOBJECT = 0x01F0;
inline constexpr uint16_t META_CREATEPALETTE = 0x00F7;
inline constexpr uint16_t META_CREATEPATTERNBRUSH = 0x01F9;
inline constexpr uint16_t META_CREATEPENINDIRECT = 0x02FA;
inline constexpr uint16_t META_CREATEFONTINDIRECT = 0x02FB;
inline constexpr uint16_t META_CREATEBRUSHINDIRECT = 0x02FC;

// LOGFONT16 in META_CREATEFONTINDIRECT: 5 int16, 8 bytes, then the face
// name, NUL-terminated, at most 32 bytes.
inline constexpr size_t kLogFont16FixedSize = 18;
inline constexpr size_t kLogFont16FaceBytes = 32;

// The 16-bit picture description of an old metafile: how its logical
// units map to a size (x and y extents in 0.01 mm for MM_ANISOTROPIC and
// MM_ISOTROPIC).
struct MetaFilePicture {
  int32_t mm = 8;  // MM_ANISOTROPIC
  int32_t xExt = 0;
  int32_t yExt = 0;
};

}  // namespace penmoor
