/*
 * Builds a whole DXF file as text in memory and then writes it out in one go. The order is fixed
 * by the format: header, tables, entities, end mark. The renderer appends to the same writer as
 * the header and tables, so the group may be drawn only after both are complete. The header's
 * corners and the renderer's matrix apply the same flip of y and have to change together.
 */
#include "render/interchange/dxf_export.h"

#include <cstdint>
#include <vector>

#include "model/objects/pic_obj.h"
#include "render/interchange/dxf_renderer.h"
#include "render/interchange/dxf_writer.h"
#include "render/interchange/write_beside.h"

namespace penmoor {
namespace {

// One inch square, in twips.
constexpr Rect kEmptyDrawingBounds{0, 1440, 0, 1440};
constexpr int32_t kUnit16 = 0x10000;

constexpr const char* kHeaderStart = "0\nSECTION\n2\nHEADER\n9\n$LTSCALE\n40\n1.0";

// Ends with the ENDSEC that closes the section kHeaderStart opens, so further header variables
// must be written before it. The current layer it names, 1, is among those WriteTables defines.
constexpr const char* kFixedVariables =
    "9\n$SNAPMODE\n70\n0\n9\n$SNAPUNIT\n10\n1.0\n20\n1.0\n9\n$GRIDMODE\n70\n0\n"
    "9\n$GRIDUNIT\n10\n1.0\n20\n1.0\n9\n$ORTHOMODE\n70\n0\n9\n$TEXTSTYLE\n7\ntxt\n"
    "9\n$CLAYER\n8\n1\n9\n$CECOLOR\n62\n7\n9\n$CELTYPE\n6\nCONTINUOUS\n9\n$PLINEWID\n40\n0.0\n"
    "9\n$OSMODE\n70\n0\n9\n$FILLMODE\n70\n1\n9\n$CHAMFERA\n40\n0.5\n9\n$CHAMFERB\n40\n0.5\n"
    "9\n$SCOORDS\n70\n1\n9\n$FILLETRAD\n40\n0.5\n9\n$INSBASE\n10\n0.0\n20\n0.0\n"
    "9\n$SPLFRAME\n70\n0\n9\n$SPLINESEGS\n70\n8\n0\nENDSEC";

// Opens the TABLES section and leaves it open; WriteTables closes it after the layers.
constexpr const char* kLineTypeTable =
    "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLTYPE\n70\n9\n0\nLTYPE\n2\nCONTINUOUS\n70\n64\n3\nSolid line\n"
    "72\n65\n73\n0\n40\n0.0\n0\nENDTAB";

// Every style a TEXT entity may name is defined, so readers that check
// the references find them all.
constexpr const char* kTextStyles[] = {"ROMANS", "ROMANC", "SCRIPTC", "MONOTXT", "ITALICC"};
constexpr int32_t kLayerCount = 10;

void WriteHeader(DxfWriter& out, const Rect& bounds) {
  out.Lines(kHeaderStart);
  // Widened to 64 bits so the subtraction can't overflow. For y from 100 to 1540 the height is
  // 1440, and the flip takes 1540 to 0 and 100 to 1440.
  const int64_t height = int64_t{bounds.ymax} - bounds.ymin;
  const struct {
    const char* name;
    int64_t x, y;
  } corners[] = {{"$LIMMIN", bounds.xmin, 0},
                 {"$LIMMAX", bounds.xmax, height},
                 {"$EXTMIN", bounds.xmin, 0},
                 {"$EXTMAX", bounds.xmax, height}};
  for (const auto& corner : corners) {
    out.Group(9, corner.name);
    out.Group(10, corner.x);
    out.Group(20, corner.y);
  }
  out.Lines(kFixedVariables);
}

void WriteTables(DxfWriter& out) {
  out.Lines(kLineTypeTable);
  out.Lines("0\nTABLE\n2\nSTYLE");
  out.Group(70, int64_t{std::size(kTextStyles)});
  for (const char* style : kTextStyles) {
    out.Lines("0\nSTYLE");
    out.Group(2, style);
    out.Lines("70\n0\n40\n0.000\n41\n1.000\n50\n0.000\n71\n0\n42\n0.000");
    out.Group(3, style);
    out.Group(4, "");
  }
  out.Lines("0\nENDTAB\n0\nTABLE\n2\nLAYER");
  out.Group(70, kLayerCount);
  for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
    out.Lines("0\nLAYER");
    out.Group(2, layer);
    out.Lines("70\n0\n62\n7\n6\nCONTINUOUS");
  }
  out.Lines("0\nENDTAB\n0\nENDSEC");
}

}  // namespace

std::string DxfFileText(const CPicObj& group) {
  Rect bounds;
  Rect::SetEmpty(bounds);
  group.GetBounds(bounds, false);
  // A group with empty bounds still gets valid limits and a complete file.
  if (Rect::IsEmpty(bounds)) bounds = kEmptyDrawingBounds;

  DxfWriter out;
  WriteHeader(out, bounds);
  WriteTables(out);
  out.Lines("0\nSECTION\n2\nENTITIES");
  CDxfRenderer renderer(out);
  // x stays, y is measured up from the drawing's top.
  renderer.ConcatMatrix(Matrix{kUnit16, 0, 0, -kUnit16, 0, bounds.ymax});
  renderer.SetClipRect(bounds);
  group.Draw(renderer);
  out.Lines("0\nENDSEC\n0\nEOF");
  return out.Text();
}

bool ExportDxfFile(const std::string& path, const CPicObj& group) {
  // The text is finished before the file is written, and its bytes go out unchanged.
  const std::string text = DxfFileText(group);
  return WriteFileBeside(path, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace penmoor
