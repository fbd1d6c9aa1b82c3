// The stored form of a planar map: a version byte, the two style tables
// and the edges as records that follow the face boundaries, so most edges
// start where the previous one ended and most styles repeat.
#pragma once

#include <cstdint>

#include "model/geometry/byte_archive.h"
#include "model/geometry/point.h"
#include "model/planar/planar_map.h"

namespace penmoor {

// Point difference encodings of an edge record.
enum PointDeltaEncoding : int {
  kDeltaZero = 0,     // nothing stored
  kDeltaShort = 1,    // two int16
  kDeltaLong = 2,     // two int32
  kDeltaCoarse = 3,   // two int16 holding dx / 128, dy / 128
};

// 0, or -1 (nothing written) when memory runs out. The bytes depend on
// the map's geometry and styles alone, so a map read back writes the
// same bytes again.
int WritePlanarMap(PlanarMap& map, ByteArchive& archive);
// The map must be initialised; its tables are replaced. 0, or -1 when
// memory runs out; damaged data fails through archive.FailBadFormat and
// leaves no half-built map behind.
int ReadPlanarMap(PlanarMap& map, ByteArchive& archive);

int ClassifyPointDelta(const Point& d);
void WritePointDelta(ByteArchive& archive, const Point& d, int encoding);
void ReadPointDelta(ByteArchive& archive, Point& d, int encoding);
void WriteLineStyleWords(const LineStyle& style, ByteArchive& archive);
void ReadLineStyleWords(LineStyle& style, ByteArchive& archive);

// ---- Edge records -----------------------------------------------------

// Flag byte: the three point encodings, then whether a style change
// follows and whether its values are bytes; a flag of 0 ends the edges.
inline constexpr int kEdgeStartEncodingShift = 0;
inline constexpr int kEdgeControlEncodingShift = 2;
inline constexpr int kEdgeEndEncodingShift = 4;
inline constexpr uint8_t kEdgeEncodingMask = 0x3;
inline constexpr uint8_t kEdgeStyleChange = 0x40;
inline constexpr uint8_t kEdgeStyleBytes = 0x80;
inline constexpr uint8_t kEndOfEdges = 0;
// Style values below this fit the byte form of a style change.
inline constexpr uint16_t kByteStyleLimit = 256;

// ---- Style records, shared by the writer and the reader ------------------

// Stream versions: 1 holds the style tables only; 2 adds the edge
// records; 3 stores every style field in the long record form.
inline constexpr uint8_t kMapStreamStylesOnly = 1;
inline constexpr uint8_t kMapStreamShortStyles = 2;
inline constexpr uint8_t kMapStreamLongStyles = 3;

// Whether the short record (version below 3) keeps everything the
// style's equality compares.
bool FillFitsShortRecord(const FillStyle& style);
bool LineFitsShortRecord(const LineStyle& style);
void WriteFillRecord(ByteArchive& archive, const FillStyle& style, uint8_t version);
void WriteLineRecord(ByteArchive& archive, const LineStyle& style, uint8_t version);
// Fill out from a record of the given version; fields the record does not
// hold are zero.
void ReadFillRecord(ByteArchive& archive, FillStyle& style, uint8_t version);
void ReadLineRecord(ByteArchive& archive, LineStyle& style, uint8_t version);

}  // namespace penmoor
