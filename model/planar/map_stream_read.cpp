// Reading a stored map. The stream comes from a file, so nothing in it is
// trusted: counts, style indices, the version, every point and every edge
// are checked before they are used, and anything wrong fails through the
// archive with the map put back as InitPlanarMap left it. Edges are
// linked without intersecting them (the stored map was planar); loops are
// rebuilt on first use.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

#include "model/geometry/byte_archive.h"
#include "model/geometry/curve.h"
#include "model/geometry/mem.h"
#include "model/geometry/point.h"
#include "model/geometry/rect.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/map_stream.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"

namespace penmoor {

namespace {

// A stored map of more edges than this gets one more index level before
// its edges are linked, so the cells stay short.
constexpr uint32_t kDeepIndexEdges = 1200;

// Stored points lie within the huge rectangle in map units
// (-0x40000000..0x3FFFFF00), so any two differ by less than 2^31 and the
// writer's differences always fit their encodings.
constexpr int64_t kMinStoredCoordinate = int64_t{Rect::kHugeMin} * kMapUnitsPerTwip;
constexpr int64_t kMaxStoredCoordinate = int64_t{Rect::kHugeMax} * kMapUnitsPerTwip;

template <class Style>
using RecordReader = void (*)(ByteArchive&, Style&, uint8_t);

class MapReader {
 public:
  MapReader(PlanarMap& map, ByteArchive& archive)
      : map_(map),
        archive_(archive),
        callback_(map.changeCallback),
        callbackOwner_(map.callbackOwner) {
    assert(map.index.root && "ReadPlanarMap needs a map set up by InitPlanarMap.");
    bounds_ = map.index.root->rect;
    // Loading is not an edit: the owner hears of none.
    map.changeCallback = nullptr;
  }

  int Read() {
    version_ = archive_.ReadU8();
    if (version_ < kMapStreamStylesOnly || version_ > kMapStreamLongStyles) {
      Fail("planar map: unknown stream version");
    }
    const uint32_t edgeCount = archive_.ReadU32();
    if (edgeCount > kDeepIndexEdges) ++map_.index.targetDepth;
    if (ReadTable(map_.fills, kFillTableLimit, ReadFillRecord) != 0) return -1;
    if (ReadTable(map_.lines, kLineTableLimit, ReadLineRecord) != 0) return -1;
    if (version_ >= kMapStreamShortStyles) {
      uint32_t records = 0;
      if (ReadEdges(records) != 0) return -1;
      if (records != edgeCount) Fail("planar map: edge count does not match the edges");
    }
    FinishLoad();
    return 0;
  }

  // Frees whatever was built and sets the map up again on its old bounds.
  void ResetMap() {
    FreePlanarMapContents(map_);
    // On -1 the map is left without index, as InitPlanarMap leaves it;
    // the caller is failing the load either way.
    (void)InitPlanarMap(map_, &bounds_);
    RestoreCallback();
  }

 private:
  struct EdgeStyles {
    uint16_t line;
    uint16_t fill0;
    uint16_t fill1;
  };

  [[noreturn]] void Fail(const char* why) {
    ResetMap();
    archive_.FailBadFormat(why);
    // The compiler cannot see that an override never returns.
    std::abort();
  }

  void RestoreCallback() {
    map_.changeCallback = callback_;
    map_.callbackOwner = callbackOwner_;
  }

  // The limit is the table's in-memory bound: count + 1 must stay below it.
  template <class Style>
  int ReadTable(StyleTable<Style>& table, uint16_t limit, RecordReader<Style> readRecord) {
    const uint16_t count = archive_.ReadU16();
    if (count >= limit) Fail("planar map: style table longer than a map holds");
    MemFree(table.items);
    table = StyleTable<Style>{};
    void* items = nullptr;
    if (MemAlloc(std::size_t{count} * sizeof(Style), items) != 0) return -1;
    table.items = static_cast<Style*>(items);
    table.capacity = count;
    for (; table.count < count; ++table.count) {
      readRecord(archive_, table.items[table.count], version_);
    }
    return 0;
  }

  // Low 15 bits 0 or an entry of the table; markers are beyond every
  // table, and the selection bit is stored with the index.
  template <class Style>
  uint16_t CheckedIndex(uint16_t index, const StyleTable<Style>& table) {
    if ((index & kStyleIndexMask) > table.count) Fail("planar map: style index beyond its table");
    return index;
  }

  void ReadStyleChange(uint8_t flag, EdgeStyles& styles) {
    uint16_t values[3];
    for (uint16_t& v : values) {
      v = (flag & kEdgeStyleBytes) ? archive_.ReadU8() : archive_.ReadU16();
    }
    styles.line = CheckedIndex(values[0], map_.lines);
    styles.fill0 = CheckedIndex(values[1], map_.fills);
    styles.fill1 = CheckedIndex(values[2], map_.fills);
  }

  // from + a stored difference, summed wide and checked against the range.
  Point ReadPoint(const Point& from, int encoding) {
    Point d;
    ReadPointDelta(archive_, d, encoding);
    const int64_t x = int64_t{from.x} + d.x;
    const int64_t y = int64_t{from.y} + d.y;
    for (int64_t v : {x, y}) {
      if (v < kMinStoredCoordinate || v > kMaxStoredCoordinate) {
        Fail("planar map: point outside the map range");
      }
    }
    return {static_cast<int32_t>(x), static_cast<int32_t>(y)};
  }

  static int EncodingAt(uint8_t flag, int shift) { return (flag >> shift) & kEdgeEncodingMask; }

  int ReadEdges(uint32_t& records) {
    EdgeStyles styles = {0, 0, 0};
    Point previousEnd = {0, 0};
    for (uint8_t flag; (flag = archive_.ReadU8()) != kEndOfEdges; ++records) {
      if (flag & kEdgeStyleChange) ReadStyleChange(flag, styles);
      const Point start = ReadPoint(previousEnd, EncodingAt(flag, kEdgeStartEncodingShift));
      const int controlEncoding = EncodingAt(flag, kEdgeControlEncodingShift);
      const Point control = controlEncoding ? ReadPoint(start, controlEncoding) : start;
      const Point end = ReadPoint(start, EncodingAt(flag, kEdgeEndEncodingShift));
      if (start == end) Fail("planar map: edge whose ends are equal");

      Curve curve;
      if (controlEncoding) {
        Curve::Set(start, control, end, curve);
      } else {
        Curve::SetLine(start, end, curve);
      }
      Edge* edge = nullptr;
      if (NewEdge(curve, edge) != 0) return -1;
      edge->line = styles.line;
      edge->half[0].fill = styles.fill0;
      edge->half[1].fill = styles.fill1;
      if (LinkEdge(map_, *edge) != 0) return -1;
      ForgetEdgeChange(*edge);
      if (RepeatsLinkedEdge(*edge)) Fail("planar map: edge repeats an edge already read");
      previousEnd = end;
    }
    return 0;
  }

  // Another half leaving the same start along the same curve (either
  // direction of an edge shows up so in the ring).
  static bool RepeatsLinkedEdge(Edge& edge) {
    for (HalfEdge* h = edge.half[0].vertex->firstHalf; h; h = h->next) {
      if (h == &edge.half[0]) continue;
      Curve other;
      GetHalfEdgeCurve(*h, other);
      if (other.control == edge.curve.control && other.end == edge.curve.end) return true;
    }
    return false;
  }

  void FinishLoad() {
    Rect::SetHuge(map_.rebuild);
    Rect::Shift(map_.rebuild, kMapFracBits, map_.rebuild);
    Rect::SetEmpty(map_.changedArea);
    map_.changedBoxes.clear();
    map_.changedBoxesComplete = true;
    Rect::SetEmpty(map_.changedGeometry);
    map_.flags &= ~kMapEditOpen;
    RestoreCallback();
  }

  PlanarMap& map_;
  ByteArchive& archive_;
  MapChangeCallback callback_;
  void* callbackOwner_;
  Rect bounds_;
  uint8_t version_ = 0;
};

}  // namespace

int ReadPlanarMap(PlanarMap& map, ByteArchive& archive) {
  MapReader reader(map, archive);
  try {
    if (reader.Read() == 0) return 0;
  } catch (...) {
    // End of file and damaged data from the archive: nothing half built
    // may stay behind.
    reader.ResetMap();
    throw;
  }
  reader.ResetMap();
  return -1;
}

}  // namespace penmoor
