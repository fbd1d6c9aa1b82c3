// Writes the seed corpus of the Windows-metafile fuzzer: the picture's
// extents (four bytes), then small metafiles of the records the
// conversion takes.
#include <cstdint>
#include <vector>

#include "fuzz/seed_files.h"
#include "platform/metafile/metafile_builder.h"

namespace penmoor {
namespace {

// The fuzz target reads the first two bytes as xExt and the next two as yExt, so 2000 and 1000
// make a picture of 20 by 10 mm. Neither may be 0, or the target would no longer require the
// metafile to convert.
std::vector<uint8_t> WithPicture(std::vector<uint8_t> wmf) {
  std::vector<uint8_t> out;
  PutU16(out, 2000);
  PutU16(out, 1000);
  out.insert(out.end(), wmf.begin(), wmf.end());
  return out;
}

std::vector<std::vector<uint8_t>> Seeds() {
  const std::vector<Point> tri{{0, 0}, {100, 0}, {50, 80}};
  std::vector<std::vector<uint8_t>> out;
  // Objects take slots in order of creation: the pen is 0 and the brush 1, as the selections and
  // the deletion expect. The poly-polygon holds 2 polygons of 3 points each, then six x, y pairs.
  out.push_back(WithPicture(WmfBuilder()
                                .Record(META_SETMAPMODE, {MM_ANISOTROPIC})
                                .Record(META_SETWINDOWORG, {0, 0})
                                .Record(META_SETWINDOWEXT, {500, 1000})
                                .CreatePen(PS_SOLID, 3, 0xFF)
                                .CreateBrush(BS_SOLID, 0xFF00)
                                .Record(META_SELECTOBJECT, {0})
                                .Record(META_SELECTOBJECT, {1})
                                .Poly(META_POLYGON, tri)
                                .Poly(META_POLYLINE, tri)
                                .Record(META_POLYPOLYGON, {2, 3, 3, 0, 0, 10, 0, 5, 5, 20, 20, 30, 20, 25, 25})
                                .Record(META_DELETEOBJECT, {1})
                                .Finish()));
  // Parameters run last to first: the rectangle is bottom 40, right 30, top 20, left 10, and the
  // arc, pie and chord give end and start points before their box. RESTOREDC with -1 takes back
  // the newest saved state.
  out.push_back(WithPicture(WmfBuilder()
                                .Record(META_SAVEDC)
                                .Record(META_RECTANGLE, {40, 30, 20, 10})
                                .Record(META_ELLIPSE, {80, 60, 20, 10})
                                .Record(META_ROUNDRECT, {5, 5, 80, 60, 20, 10})
                                .Record(META_ARC, {0, 100, 100, 0, 80, 60, 20, 10})
                                .Record(META_PIE, {0, 100, 100, 0, 80, 60, 20, 10})
                                .Record(META_CHORD, {0, 100, 100, 0, 80, 60, 20, 10})
                                .Record(META_RESTOREDC, {-1})
                                .Record(META_MOVETO, {5, 5})
                                .Record(META_LINETO, {50, 60})
                                .Finish()));
  // The font is the only object, hence slot 0. EXTTEXTOUT holds y 20, x 10, the count 2, the
  // option, the rectangle's four edges and one word packing both characters.
  out.push_back(WithPicture(WmfBuilder()
                                .CreateFont(-40, "DejaVu Sans")
                                .Record(META_SELECTOBJECT, {0})
                                .Record(META_SETTEXTALIGN, {int16_t(TA_BASELINE)})
                                .TextOut(10, 20, "Text")
                                .Record(META_EXTTEXTOUT, {20, 10, 2, int16_t(ETO_OPAQUE), 0, 0, 50, 30, 0x6968})
                                .Record(META_ESCAPE, {15, 0})
                                .Finish()));
  return out;
}

}  // namespace
}  // namespace penmoor

int main(int argc, char** argv) { return penmoor::WriteSeedFiles(argc, argv, penmoor::Seeds()); }
