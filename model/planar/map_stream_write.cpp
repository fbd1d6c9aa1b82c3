// Writing a map: the version, both style tables, then the edges in chains
// along the face boundaries. A chain starts where walking backwards along
// the boundary meets a written edge or a change of styles, and runs
// forward until it meets a written edge:
//
//        pred(h) = twin(ring-before(h))     next(h) = ring-after(twin(h))
//   ● ───────────▶ ● ────────h────────▶ ● ───────────▶ ●
//                start                 end
//
// so consecutive records share end points (start difference 0) and most
// carry no style change. Rings are read by leaving angle and chains are
// seeded in an order of the geometry (stream_order.h), so a map read back
// writes the very same bytes.
#include <cstdint>
#include <initializer_list>
#include <new>

#include "model/geometry/byte_archive.h"
#include "model/geometry/curve.h"
#include "model/geometry/point.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/map_stream.h"
#include "model/planar/planar_map.h"
#include "model/planar/stream_order.h"

namespace penmoor {

namespace {

struct EdgeStyles {
  uint16_t line;
  uint16_t fill0;
  uint16_t fill1;

  friend bool operator==(const EdgeStyles&, const EdgeStyles&) = default;
};

EdgeStyles StylesOf(HalfEdge& h) { return {EdgeOf(&h)->line, h.fill, Twin(&h)->fill}; }

// One version byte covers the whole map: the long form as soon as any
// style would lose something in the short one.
uint8_t ChooseVersion(const PlanarMap& map) {
  for (uint16_t i = 0; i < map.fills.count; ++i) {
    if (!FillFitsShortRecord(map.fills.items[i])) return kMapStreamLongStyles;
  }
  for (uint16_t i = 0; i < map.lines.count; ++i) {
    if (!LineFitsShortRecord(map.lines.items[i])) return kMapStreamLongStyles;
  }
  return kMapStreamShortStyles;
}

void WriteStyleTables(const PlanarMap& map, ByteArchive& archive, uint8_t version) {
  archive.WriteU16(map.fills.count);
  for (uint16_t i = 0; i < map.fills.count; ++i) {
    WriteFillRecord(archive, map.fills.items[i], version);
  }
  archive.WriteU16(map.lines.count);
  for (uint16_t i = 0; i < map.lines.count; ++i) {
    WriteLineRecord(archive, map.lines.items[i], version);
  }
}

// Differences are taken wide and wrapped to 32 bits; every point of a map
// lies within the huge rectangle, so nothing is lost.
Point Difference(const Point& to, const Point& from) {
  return {static_cast<int32_t>(int64_t{to.x} - from.x),
          static_cast<int32_t>(int64_t{to.y} - from.y)};
}

class MapWriter {
 public:
  explicit MapWriter(ByteArchive& archive) : archive_(archive) {}

  void WriteEdges(const std::vector<HalfEdge*>& seeds) {
    walkedBack_ = NextVisitStamp();
    written_ = NextVisitStamp();
    for (HalfEdge* seed : seeds) {
      if (seed->visit == written_) continue;
      WriteChainFrom(ChainStart(*seed));
    }
    archive_.WriteU8(kEndOfEdges);
  }

 private:
  bool IsStamped(const HalfEdge& h) const { return h.visit == walkedBack_ || h.visit == written_; }

  static void Stamp(HalfEdge& h, int32_t stamp) {
    h.visit = stamp;
    Twin(&h)->visit = stamp;
  }

  // Backwards along the face boundary while the edges carry h's styles.
  HalfEdge& ChainStart(HalfEdge& from) {
    const EdgeStyles styles = StylesOf(from);
    HalfEdge* h = &from;
    for (;;) {
      Stamp(*h, walkedBack_);
      HalfEdge* pred = Twin(&RingPredecessorByAngle(*h));
      if (IsStamped(*pred) || !(StylesOf(*pred) == styles)) return *h;
      h = pred;
    }
  }

  void WriteChainFrom(HalfEdge& first) {
    HalfEdge* h = &first;
    for (;;) {
      Stamp(*h, written_);
      WriteRecord(*h);
      h = &RingSuccessorByAngle(*Twin(h));
      if (h->visit == written_) return;
    }
  }

  void WriteRecord(HalfEdge& h) {
    Curve curve;
    GetHalfEdgeCurve(h, curve);
    const Point startDelta = Difference(curve.start, previousEnd_);
    const Point controlDelta = Difference(curve.control, curve.start);
    const Point endDelta = Difference(curve.end, curve.start);
    const int startEncoding = ClassifyPointDelta(startDelta);
    const int endEncoding = ClassifyPointDelta(endDelta);
    // Control encoding 0 means straight, so a curve whose control sits on
    // its start still stores the zero difference.
    int controlEncoding = 0;
    if (!curve.isLine) {
      controlEncoding = ClassifyPointDelta(controlDelta);
      if (controlEncoding == kDeltaZero) controlEncoding = kDeltaShort;
    }

    uint8_t flag = static_cast<uint8_t>(startEncoding << kEdgeStartEncodingShift |
                                        controlEncoding << kEdgeControlEncodingShift |
                                        endEncoding << kEdgeEndEncodingShift);
    const EdgeStyles styles = StylesOf(h);
    const bool styleChange = !(styles == current_);
    const bool styleBytes = styles.line < kByteStyleLimit && styles.fill0 < kByteStyleLimit &&
                            styles.fill1 < kByteStyleLimit;
    if (styleChange) flag |= styleBytes ? kEdgeStyleChange | kEdgeStyleBytes : kEdgeStyleChange;

    archive_.WriteU8(flag);
    if (styleChange) {
      WriteStyleValues(styles, styleBytes);
      current_ = styles;
    }
    WritePointDelta(archive_, startDelta, startEncoding);
    if (controlEncoding != 0) WritePointDelta(archive_, controlDelta, controlEncoding);
    WritePointDelta(archive_, endDelta, endEncoding);
    previousEnd_ = curve.end;
  }

  void WriteStyleValues(const EdgeStyles& styles, bool asBytes) {
    for (uint16_t v : {styles.line, styles.fill0, styles.fill1}) {
      if (asBytes) {
        archive_.WriteU8(static_cast<uint8_t>(v));
      } else {
        archive_.WriteU16(v);
      }
    }
  }

  ByteArchive& archive_;
  int32_t walkedBack_ = 0;
  int32_t written_ = 0;
  EdgeStyles current_ = {0, 0, 0};
  Point previousEnd_ = {0, 0};
};

}  // namespace

int WritePlanarMap(PlanarMap& map, ByteArchive& archive) {
  std::vector<HalfEdge*> seeds;
  try {
    seeds = ChainSeeds(map);
  } catch (const std::bad_alloc&) {
    return -1;  // nothing written yet
  }
  const uint8_t version = ChooseVersion(map);
  archive.WriteU8(version);
  archive.WriteU32(map.edgeCount);
  WriteStyleTables(map, archive, version);
  MapWriter(archive).WriteEdges(seeds);
  return 0;
}

}  // namespace penmoor
