// Writes the seed corpus of the enhanced-metafile fuzzer: small metafiles
// with each kind of record the import converts.
#include <cstdint>
#include <vector>

#include "fuzz/seed_files.h"
#include "platform/metafile/metafile_builder.h"

namespace penmoor {
namespace {

// Four small metafiles are built as byte vectors and passed to WriteSeedFiles. Each is one chain
// of EmfBuilder calls that ends in Finish, and the order of the calls matters: an object is
// created under a handle before a record selects it, and mapping and saved state affect the
// drawing after them.
constexpr int32_t kNullPen = int32_t(kStockObjectFlag | NULL_PEN);

std::vector<std::vector<uint8_t>> Seeds() {
  const RECTL32 frame{0, 0, 2000, 1000};
  const std::vector<Point> square{{100, 100}, {900, 100}, {900, 900}, {100, 900}};
  // Cuts the four points of the square into two lines of two points each; the counts have to add
  // up to the points passed with them.
  const uint32_t counts[] = {2, 2};
  std::vector<std::vector<uint8_t>> out;
  out.push_back(EmfBuilder(frame)
                    .CreatePen(1, PS_SOLID, 10, 0xFF)
                    .CreateBrush(2, BS_SOLID, 0xFF00)
                    .Record(EMR_SELECTOBJECT, {1})
                    .Record(EMR_SELECTOBJECT, {2})
                    .Poly(EMR_POLYGON, square)
                    .Poly(EMR_POLYLINE16, square)
                    .PolyPoly(EMR_POLYPOLYLINE, square, counts)
                    .Poly(EMR_POLYBEZIER, std::span(square).first(4))
                    .Finish());
  // The extents count only in a mapping mode that lets them be set, so the mode comes first. They
  // scale x by 3 and y by 2, after the world transform: 50,50 becomes 60,85 and then 180,170. The
  // null pen is selected between save and restore, so the arc, pie and chord get the earlier pen
  // back.
  out.push_back(EmfBuilder(frame)
                    .Record(EMR_SETMAPMODE, {MM_ANISOTROPIC})
                    .Record(EMR_SETWINDOWEXTEX, {100, 100})
                    .Record(EMR_SETVIEWPORTEXTEX, {300, 200})
                    .Xform(EMR_SETWORLDTRANSFORM, {1, 0.5f, 0, 1, 10, 10})
                    .Record(EMR_SAVEDC)
                    .Record(EMR_SELECTOBJECT, {kNullPen})
                    .Record(EMR_RECTANGLE, {0, 0, 50, 50})
                    .Record(EMR_ELLIPSE, {10, 10, 60, 40})
                    .Record(EMR_ROUNDRECT, {0, 0, 80, 60, 20, 10})
                    .Record(EMR_RESTOREDC, {-1})
                    .Record(EMR_ARC, {0, 0, 80, 60, 100, 0, 0, 100})
                    .Record(EMR_PIE, {0, 0, 80, 60, 100, 0, 100, 0})
                    .Record(EMR_CHORD, {0, 0, 80, 60, 0, 100, 100, 0})
                    .Finish());
  // The last value of the angle arc is the bit pattern of the float 90, its sweep in degrees. The
  // second end and the abort come after the path has been painted, when none is open.
  out.push_back(EmfBuilder(frame)
                    .Record(EMR_BEGINPATH)
                    .Record(EMR_MOVETOEX, {10, 10})
                    .Record(EMR_LINETO, {500, 10})
                    .Record(EMR_ARCTO, {0, 0, 500, 500, 500, 250, 250, 500})
                    .Record(EMR_ANGLEARC, {250, 250, 100, 0, 0x42b40000})
                    .Record(EMR_CLOSEFIGURE)
                    .Record(EMR_ENDPATH)
                    .Record(EMR_STROKEANDFILLPATH)
                    .Record(EMR_ENDPATH)
                    .Record(EMR_ABORTPATH)
                    .Finish());
  // The 3 x 2 size matches the source rectangle given to StretchDib below, so the whole picture is
  // stretched.
  const std::vector<uint8_t> dib = SolidDib(3, 2, 0x336699);
  // With this alignment 500,500 is the middle of the text's baseline, not its top left corner.
  out.push_back(EmfBuilder(frame)
                    .CreateFont(1, -120, u"DejaVu Sans", 700, 450)
                    .Record(EMR_SELECTOBJECT, {1})
                    .Record(EMR_SETTEXTALIGN, {int32_t(TA_BASELINE | TA_CENTER)})
                    .TextOut({500, 500}, u"Text", ETO_OPAQUE, {400, 400, 700, 600})
                    .StretchDib({100, 100, 400, 300}, {0, 0, 3, 2}, dib, kDibHeaderBytes)
                    .Finish());
  return out;
}

}  // namespace
}  // namespace penmoor

int main(int argc, char** argv) { return penmoor::WriteSeedFiles(argc, argv, penmoor::Seeds()); }
