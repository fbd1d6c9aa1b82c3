// The enhanced-metafile format: record type ids, the constants records
// carry, the layouts of the header and of the records' fixed parts, and
// helpers that append records. Reader, player and writer all take their
// numbers from here. Every record starts with its type (u32) and its size
// in bytes (u32, a multiple of 4, the 8 bytes included).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/metafile/little_endian.h"

namespace penmoor {

// ---- Record types. ----
inline constexpr uint32_t EMR_HEADER = 1;
inline constexpr uint32_t EMR_POLYBEZIER = 2;
inline constexpr uint32_t EMR_POLYGON = 3;
inline constexpr uint32_t EMR_POLYLINE = 4;
inline constexpr uint32_t EMR_POLYBEZIERTO = 5;
inline constexpr uint32_t EMR_POLYLINETO = 6;
inline constexpr uint32_t EMR_POLYPOLYLINE = 7;
inline constexpr uint32_t EMR_POLYPOLYGON = 8;
inline constexpr uint32_t EMR_SETWINDOWEXTEX = 9;
inline constexpr uint32_t EMR_SETWINDOWORGEX = 10;
inline constexpr uint32_t EMR_SETVIEWPORTEXTEX = 11;
inline constexpr uint32_t EMR_SETVIEWPORTORGEX = 12;
inline constexpr uint32_t EMR_SETBRUSHORGEX = 13;
inline constexpr uint32_t EMR_EOF = 14;
inline constexpr uint32_t EMR_SETPIXELV = 15;
inline constexpr uint32_t EMR_SETMAPPERFLAGS = 16;
inline constexpr uint32_t EMR_SETMAPMODE = 17;
inline constexpr uint32_t EMR_SETBKMODE = 18;
inline constexpr uint32_t EMR_SETPOLYFILLMODE = 19;
inline constexpr uint32_t EMR_SETROP2 = 20;
inline constexpr uint32_t EMR_SETSTRETCHBLTMODE = 21;
inline constexpr uint32_t EMR_SETTEXTALIGN = 22;
inline constexpr uint32_t EMR_SETCOLORADJUSTMENT = 23;
inline constexpr uint32_t EMR_SETTEXTCOLOR = 24;
inline constexpr uint32_t EMR_SETBKCOLOR = 25;
inline constexpr uint32_t EMR_OFFSETCLIPRGN = 26;
inline constexpr uint32_t EMR_MOVETOEX = 27;
inline constexpr uint32_t EMR_SETMETARGN = 28;
inline constexpr uint32_t EMR_EXCLUDECLIPRECT = 29;
inline constexpr uint32_t EMR_INTERSECTCLIPRECT = 30;
inline constexpr uint32_t EMR_SCALEVIEWPORTEXTEX = 31;
inline constexpr uint32_t EMR_SCALEWINDOWEXTEX = 32;
inline constexpr uint32_t EMR_SAVEDC = 33;
inline constexpr uint32_t EMR_RESTOREDC = 34;
inline constexpr uint32_t EMR_SETWORLDTRANSFORM = 35;
inline constexpr uint32_t EMR_MODIFYWORLDTRANSFORM = 36;
inline constexpr uint32_t EMR_SELECTOBJECT = 37;
inline constexpr uint32_t EMR_CREATEPEN = 38;
inline constexpr uint32_t EMR_CREATEBRUSHINDIRECT = 39;
inline constexpr uint32_t EMR_DELETEOBJECT = 40;
inline constexpr uint32_t EMR_ANGLEARC = 41;
inline constexpr uint32_t EMR_ELLIPSE = 42;
inline constexpr uint32_t EMR_RECTANGLE = 43;
inline constexpr uint32_t EMR_ROUNDRECT = 44;
inline constexpr uint32_t EMR_ARC = 45;
inline constexpr uint32_t EMR_CHORD = 46;
inline constexpr uint32_t EMR_PIE = 47;
inline constexpr uint32_t EMR_SELECTPALETTE = 48;
inline constexpr uint32_t EMR_CREATEPALETTE = 49;
inline constexpr uint32_t EMR_SETPALETTEENTRIES = 50;
inline constexpr uint32_t EMR_RESIZEPALETTE = 51;
inline constexpr uint32_t EMR_REALIZEPALETTE = 52;
inline constexpr uint32_t EMR_EXTFLOODFILL = 53;
inline constexpr uint32_t EMR_LINETO = 54;
inline constexpr uint32_t EMR_ARCTO = 55;
inline constexpr uint32_t EMR_POLYDRAW = 56;
inline constexpr uint32_t EMR_SETARCDIRECTION = 57;
inline constexpr uint32_t EMR_SETMITERLIMIT = 58;
inline constexpr uint32_t EMR_BEGINPATH = 59;
inline constexpr uint32_t EMR_ENDPATH = 60;
inline constexpr uint32_t EMR_CLOSEFIGURE = 61;
inline constexpr uint32_t EMR_FILLPATH = 62;
inline constexpr uint32_t EMR_STROKEANDFILLPATH = 63;
inline constexpr uint32_t EMR_STROKEPATH = 64;
inline constexpr uint32_t EMR_FLATTENPATH = 65;
inline constexpr uint32_t EMR_WIDENPATH = 66;
inline constexpr uint32_t EMR_SELECTCLIPPATH = 67;
inline constexpr uint32_t EMR_ABORTPATH = 68;
inline constexpr uint32_t EMR_GDICOMMENT = 70;
inline constexpr uint32_t EMR_FILLRGN = 71;
inline constexpr uint32_t EMR_FRAMERGN = 72;
inline constexpr uint32_t EMR_INVERTRGN = 73;
inline constexpr uint32_t EMR_PAINTRGN = 74;
inline constexpr uint32_t EMR_EXTSELECTCLIPRGN = 75;
inline constexpr uint32_t EMR_BITBLT = 76;
inline constexpr uint32_t EMR_STRETCHBLT = 77;
inline constexpr uint32_t EMR_MASKBLT = 78;
inline constexpr uint32_t EMR_PLGBLT = 79;
inline constexpr uint32_t EMR_SETDIBITSTODEVICE = 80;
inline constexpr uint32_t EMR_STRETCHDIBITS = 81;
inline constexpr uint32_t EMR_EXTCREATEFONTINDIRECTW = 82;
inline constexpr uint32_t EMR_EXTTEXTOUTA = 83;
inline constexpr uint32_t EMR_EXTTEXTOUTW = 84;
inline constexpr uint32_t EMR_POLYBEZIER16 = 85;
inline constexpr uint32_t EMR_POLYGON16 = 86;
inline constexpr uint32_t EMR_POLYLINE16 = 87;
inline constexpr uint32_t EMR_POLYBEZIERTO16 = 88;
inline constexpr uint32_t EMR_POLYLINETO16 = 89;
inline constexpr uint32_t EMR_POLYPOLYLINE16 = 90;
inline constexpr uint32_t EMR_POLYPOLYGON16 = 91;
inline constexpr uint32_t EMR_POLYDRAW16 = 92;
inline constexpr uint32_t EMR_CREATEMONOBRUSH = 93;
inline constexpr uint32_t EMR_CREATEDIBPATTERNBRUSHPT = 94;
inline constexpr uint32_t EMR_EXTCREATEPEN = 95;
inline constexpr uint32_t EMR_POLYTEXTOUTA = 96;
inline constexpr uint32_t EMR_POLYTEXTOUTW = 97;
inline constexpr uint32_t EMR_SETICMMODE = 98;
inline constexpr uint32_t EMR_SETLAYOUT = 115;

// ---- Header. ----
inline constexpr uint32_t kEmfSignature = 0x464D4520;  // " EMF"
inline constexpr uint32_t kEmfVersion = 0x10000;
// The fixed part every header has; later versions add fields after it.
inline constexpr uint32_t kEmfHeaderMinSize = 88;
// With cbPixelFormat, offPixelFormat, bOpenGL and szlMicrometers.
inline constexpr uint32_t kEmfHeaderSize = 108;

struct RECTL32 {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
  friend bool operator==(const RECTL32&, const RECTL32&) = default;
};

struct SIZEL32 {
  int32_t cx;
  int32_t cy;
  friend bool operator==(const SIZEL32&, const SIZEL32&) = default;
};

struct EmfHeader {
  RECTL32 rclBounds{};       // inclusive, device pixels of the reference device
  RECTL32 rclFrame{};        // inclusive, 0.01 mm
  uint32_t nVersion = kEmfVersion;
  uint32_t nBytes = 0;       // the whole file
  uint32_t nRecords = 0;     // the header and EMR_EOF included
  uint16_t nHandles = 1;     // object table size; index 0 is reserved
  uint32_t nDescription = 0; // UTF-16 characters
  uint32_t offDescription = 0;
  uint32_t nPalEntries = 0;
  SIZEL32 szlDevice{};       // reference device, pixels
  SIZEL32 szlMillimeters{};  // reference device, millimetres
  uint32_t headerSize = kEmfHeaderSize;  // nSize of the header record
};

// Reads the header record at the start of a file: type, signature and a
// size within the bytes; nothing else is checked here.
std::optional<EmfHeader> ReadEmfHeader(MetaBytes file);
// Appends a header record of header.headerSize bytes followed by the
// description (UTF-16, already NUL-separated); offDescription and
// nDescription are set from it. nBytes, nRecords and nHandles are patched
// by FinishEmf.
void PutEmfHeader(std::vector<uint8_t>& out, EmfHeader header, const std::u16string& description);
// Appends EMR_EOF (no palette) and patches nBytes, nRecords, nHandles.
void FinishEmf(std::vector<uint8_t>& out, uint16_t handles);

// Starts a record (type and a placeholder size); returns its offset.
size_t BeginEmfRecord(std::vector<uint8_t>& out, uint32_t type);
// Pads the record to a multiple of 4 and writes its size.
void EndEmfRecord(std::vector<uint8_t>& out, size_t start);

// ---- Record field offsets from the start of the record. ----
inline constexpr size_t kEmrTypeOffset = 0;
inline constexpr size_t kEmrSizeOffset = 4;
inline constexpr size_t kEmrParamsOffset = 8;
// EMR_POLY*: rclBounds, cptl, points. EMR_POLYPOLY*: rclBounds, nPolys,
// cptl, counts, points. The 16-bit forms hold POINTS (two int16).
inline constexpr size_t kEmrPolyCountOffset = 24;
inline constexpr size_t kEmrPolyPointsOffset = 28;
inline constexpr size_t kEmrPolyPolyCountsOffset = 32;
// EMRTEXT inside EMR_EXTTEXTOUT* (after rclBounds, iGraphicsMode, exScale,
// eyScale at 8..35): ptlReference, nChars, offString, fOptions, rcl, offDx.
inline constexpr size_t kEmrExtTextOutTextOffset = 36;
inline constexpr size_t kEmrTextSize = 40;
// EMR_POLYTEXTOUT*: rclBounds, iGraphicsMode, exScale, eyScale, cStrings,
// then cStrings EMRTEXT.
inline constexpr size_t kEmrPolyTextOutCountOffset = 36;
inline constexpr size_t kEmrPolyTextOutTextOffset = 40;
// LOGFONTW: 5 int32, 8 bytes, 32 UTF-16 face characters.
inline constexpr size_t kLogFontWSize = 92;
inline constexpr size_t kLogFontFaceChars = 32;

// ---- Constants records carry. ----
// Map modes.
inline constexpr int32_t MM_TEXT = 1;
inline constexpr int32_t MM_LOMETRIC = 2;
inline constexpr int32_t MM_HIMETRIC = 3;
inline constexpr int32_t MM_LOENGLISH = 4;
inline constexpr int32_t MM_HIENGLISH = 5;
inline constexpr int32_t MM_TWIPS = 6;
inline constexpr int32_t MM_ISOTROPIC = 7;
inline constexpr int32_t MM_ANISOTROPIC = 8;
// ModifyWorldTransform modes.
inline constexpr uint32_t MWT_IDENTITY = 1;
inline constexpr uint32_t MWT_LEFTMULTIPLY = 2;
inline constexpr uint32_t MWT_RIGHTMULTIPLY = 3;
inline constexpr uint32_t MWT_SET = 4;
// Graphics modes.
inline constexpr uint32_t GM_COMPATIBLE = 1;
inline constexpr uint32_t GM_ADVANCED = 2;
// Pen styles (low four bits) and the geometric-pen flag.
inline constexpr uint32_t PS_SOLID = 0;
inline constexpr uint32_t PS_DASH = 1;
inline constexpr uint32_t PS_DOT = 2;
inline constexpr uint32_t PS_DASHDOT = 3;
inline constexpr uint32_t PS_DASHDOTDOT = 4;
inline constexpr uint32_t PS_NULL = 5;
inline constexpr uint32_t PS_INSIDEFRAME = 6;
inline constexpr uint32_t PS_USERSTYLE = 7;
inline constexpr uint32_t PS_ALTERNATE = 8;
inline constexpr uint32_t PS_STYLE_MASK = 0xF;
inline constexpr uint32_t PS_GEOMETRIC = 0x10000;
// Brush styles.
inline constexpr uint32_t BS_SOLID = 0;
inline constexpr uint32_t BS_NULL = 1;
inline constexpr uint32_t BS_HATCHED = 2;
inline constexpr uint32_t BS_PATTERN = 3;
inline constexpr uint32_t BS_INDEXED = 4;
inline constexpr uint32_t BS_DIBPATTERN = 5;
inline constexpr uint32_t BS_DIBPATTERNPT = 6;
inline constexpr uint32_t BS_PATTERN8X8 = 7;
inline constexpr uint32_t BS_DIBPATTERN8X8 = 8;
// Stock objects: an object index with this bit names a stock object.
inline constexpr uint32_t kStockObjectFlag = 0x80000000;
inline constexpr uint32_t WHITE_BRUSH = 0;
inline constexpr uint32_t LTGRAY_BRUSH = 1;
inline constexpr uint32_t GRAY_BRUSH = 2;
inline constexpr uint32_t DKGRAY_BRUSH = 3;
inline constexpr uint32_t BLACK_BRUSH = 4;
inline constexpr uint32_t NULL_BRUSH = 5;
inline constexpr uint32_t WHITE_PEN = 6;
inline constexpr uint32_t BLACK_PEN = 7;
inline constexpr uint32_t NULL_PEN = 8;
inline constexpr uint32_t OEM_FIXED_FONT = 10;
inline constexpr uint32_t ANSI_FIXED_FONT = 11;
inline constexpr uint32_t ANSI_VAR_FONT = 12;
inline constexpr uint32_t SYSTEM_FONT = 13;
inline constexpr uint32_t DEVICE_DEFAULT_FONT = 14;
inline constexpr uint32_t DEFAULT_PALETTE = 15;
inline constexpr uint32_t SYSTEM_FIXED_FONT = 16;
inline constexpr uint32_t DEFAULT_GUI_FONT = 17;
// Background modes.
inline constexpr uint32_t TRANSPARENT = 1;
inline constexpr uint32_t OPAQUE = 2;
// Polygon fill modes.
inline constexpr uint32_t ALTERNATE = 1;
inline constexpr uint32_t WINDING = 2;
// Text alignment flags.
inline constexpr uint32_t TA_NOUPDATECP = 0;
inline constexpr uint32_t TA_UPDATECP = 1;
inline constexpr uint32_t TA_LEFT = 0;
inline constexpr uint32_t TA_RIGHT = 2;
inline constexpr uint32_t TA_CENTER = 6;
inline constexpr uint32_t TA_TOP = 0;
inline constexpr uint32_t TA_BOTTOM = 8;
inline constexpr uint32_t TA_BASELINE = 24;
// ExtTextOut options.
inline constexpr uint32_t ETO_OPAQUE = 0x2;
inline constexpr uint32_t ETO_CLIPPED = 0x4;
inline constexpr uint32_t ETO_GLYPH_INDEX = 0x10;
inline constexpr uint32_t ETO_PDY = 0x2000;
// Colour tables of packed bitmaps.
inline constexpr uint32_t DIB_RGB_COLORS = 0;
inline constexpr uint32_t DIB_PAL_COLORS = 1;
// Raster operations of the blits.
inline constexpr uint32_t SRCCOPY = 0x00CC0020;
// PolyDraw and GetPath point types.
inline constexpr uint8_t PT_CLOSEFIGURE = 0x01;
inline constexpr uint8_t PT_LINETO = 0x02;
inline constexpr uint8_t PT_BEZIERTO = 0x04;
inline constexpr uint8_t PT_MOVETO = 0x06;
// Arc directions.
inline constexpr uint32_t AD_COUNTERCLOCKWISE = 1;
inline constexpr uint32_t AD_CLOCKWISE = 2;

}  // namespace penmoor
