// The geometry of the drawing records, read with every count and offset
// checked against the record: nothing when a record does not hold what
// it claims. Points stay in the record's logical units.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/geometry/point.h"
#include "platform/metafile/enh_metafile.h"

namespace penmoor {

// EMR_POLY* and their 16-bit forms.
std::optional<std::vector<Point>> ReadPolyPoints(const EmfRecord& record);

struct PolyPolyPoints {
  std::vector<Point> points;
  std::vector<uint32_t> counts;  // they add up to points.size()
};
// EMR_POLYPOLY* and their 16-bit forms.
std::optional<PolyPolyPoints> ReadPolyPolyPoints(const EmfRecord& record);

struct PolyDrawPoints {
  std::vector<Point> points;
  std::vector<uint8_t> types;  // PT_* per point
};
std::optional<PolyDrawPoints> ReadPolyDraw(const EmfRecord& record);

// EMR_ELLIPSE, EMR_RECTANGLE, EMR_ROUNDRECT: the inclusive box.
std::optional<RECTL32> ReadBox(const EmfRecord& record);
// EMR_ROUNDRECT's corner ellipse size.
std::optional<SIZEL32> ReadCorner(const EmfRecord& record);

// EMR_ARC, EMR_ARCTO, EMR_CHORD, EMR_PIE.
struct ArcRecord {
  RECTL32 box;
  Point start;  // directions from the box's centre
  Point end;
};
std::optional<ArcRecord> ReadArc(const EmfRecord& record);

// EMR_ANGLEARC: degrees, anticlockwise on the page.
struct AngleArcRecord {
  Point centre;
  uint32_t radius;
  float startAngle;
  float sweepAngle;
};
std::optional<AngleArcRecord> ReadAngleArc(const EmfRecord& record);

// EMR_MOVETOEX, EMR_LINETO.
std::optional<Point> ReadPoint(const EmfRecord& record);

// EMR_BITBLT, EMR_STRETCHBLT, EMR_SETDIBITSTODEVICE (the whole image in
// one band only) and EMR_STRETCHDIBITS: where the picture goes and the
// packed bitmap it takes (offsets from the record's start, unchecked).
struct BitmapRecord {
  int32_t xDest, yDest, cxDest, cyDest;
  int32_t xSrc, ySrc, cxSrc, cySrc;
  uint32_t usage;
  uint32_t offBmi, cbBmi, offBits, cbBits;
};
std::optional<BitmapRecord> ReadBitmapRecord(const EmfRecord& record);

// EMRTEXT, the text of EMR_EXTTEXTOUT* and of each string of
// EMR_POLYTEXTOUT*: nothing unless its string lies within the record.
struct EmrText {
  Point reference;
  uint32_t chars;
  uint32_t stringAt;  // from the record's start
  uint32_t options;   // ETO_*
  RECTL32 clip;
};
std::optional<EmrText> ReadEmrText(const EmfRecord& record, size_t textOffset, bool wide);
// The characters as bytes of the character set (wide text encoded).
std::string EmrTextBytes(const EmfRecord& record, const EmrText& text, bool wide, uint8_t charSet);

// A u32 or i32 parameter at offset, when the record holds it.
std::optional<uint32_t> ReadU32Param(const EmfRecord& record, size_t offset);
std::optional<int32_t> ReadI32Param(const EmfRecord& record, size_t offset);

// Whether the record type draws (its outline goes to a shape or a path).
bool IsPolyRecord(uint32_t type);       // one figure of points, 32 or 16 bits
bool IsPolyPolyRecord(uint32_t type);
bool IsSixteenBitPoints(uint32_t type);

}  // namespace penmoor
