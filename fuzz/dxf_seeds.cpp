// Writes the seed corpus of the DXF fuzzer: our own export of a drawing
// with lines, curves and text, and a file of the entities only other
// writers make (arcs, circles, bulges, blocks and their inserts).
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/seed_files.h"
#include "model/geometry/path.h"
#include "model/objects/pic_shape.h"
#include "model/planar/edges.h"
#include "model/planar/map_ops.h"
#include "model/planar/planar_map.h"
#include "render/interchange/dxf_export.h"
#include "render/interchange/dxf_text.h"

namespace penmoor {
namespace {

// Two DXF texts are made in memory and handed as bytes to WriteSeedFiles, whose result becomes the
// exit code. The constant is typed out as group code and value lines joined by CR LF, so it stays
// the same whatever the exporter does. The other text comes from a shape built here and passed
// through the exporter, so it follows changes in the export.
constexpr const char* kBlocksAndCurves =
    "0\r\nSECTION\r\n2\r\nHEADER\r\n9\r\n$EXTMIN\r\n10\r\n0\r\n20\r\n0\r\n9\r\n$EXTMAX\r\n10\r\n100\r\n20\r\n100\r\n"
    "0\r\nENDSEC\r\n0\r\nSECTION\r\n2\r\nBLOCKS\r\n"
    "0\r\nBLOCK\r\n2\r\nBAR\r\n10\r\n1\r\n20\r\n0\r\n0\r\nLINE\r\n10\r\n0\r\n20\r\n0\r\n11\r\n10\r\n21\r\n0\r\n"
    "0\r\nARC\r\n10\r\n5\r\n20\r\n5\r\n40\r\n3\r\n50\r\n350\r\n51\r\n10\r\n0\r\nENDBLK\r\n"
    "0\r\nBLOCK\r\n2\r\nNEST\r\n0\r\nINSERT\r\n2\r\nBAR\r\n10\r\n5\r\n20\r\n5\r\n41\r\n2\r\n42\r\n0.5\r\n50\r\n30\r\n"
    "0\r\nENDBLK\r\n0\r\nENDSEC\r\n0\r\nSECTION\r\n2\r\nENTITIES\r\n"
    "0\r\nCIRCLE\r\n62\r\n3\r\n10\r\n50\r\n20\r\n50\r\n40\r\n20\r\n"
    "0\r\nPOLYLINE\r\n66\r\n1\r\n70\r\n1\r\n40\r\n2\r\n0\r\nVERTEX\r\n10\r\n20\r\n20\r\n50\r\n42\r\n1\r\n"
    "0\r\nVERTEX\r\n10\r\n80\r\n20\r\n50\r\n42\r\n-0.5\r\n0\r\nSEQEND\r\n"
    "0\r\nINSERT\r\n2\r\nNEST\r\n10\r\n10\r\n20\r\n10\r\n70\r\n3\r\n71\r\n2\r\n44\r\n20\r\n45\r\n15\r\n"
    "0\r\nTEXT\r\n40\r\n5\r\n7\r\nSCRIPTC\r\n72\r\n1\r\n73\r\n2\r\n1\r\nHello\r\n10\r\n0\r\n20\r\n0\r\n11\r\n50\r\n21\r\n90\r\n"
    "0\r\nLWPOLYLINE\r\n90\r\n2\r\n10\r\n0\r\n20\r\n0\r\n10\r\n5\r\n20\r\n5\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n";

// Takes the characters alone; the terminating null of the constant does not get into the seed.
std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string ExportedDrawing() {
  CPicShape* shape = new CPicShape();
  LineStyle line{};
  line.kind = kLineSolid;
  line.colour = 0xFF0000FF;
  line.width = 20;
  // Edges name their line style by its index in this map, so the style has to be entered before
  // AddPathEdges.
  const uint16_t lineIndex = FindOrAddLineStyle(shape->map, line);
  Path outline;
  Path::AppendPoint(outline, {0, 0});
  // The curve starts at the point appended before it and ends at 2880,0; the next two points lead
  // down to 2880,1440 and back to 0,0, which closes the outline.
  Path::AppendCurve(outline, Curve{{0, 0}, {1440, -720}, {2880, 0}, 0});
  Path::AppendPoint(outline, {2880, 1440});
  Path::AppendPoint(outline, {0, 0});
  AddPathEdges(shape->map, outline, lineIndex, 0, 0);
  NormalizePlanarMap(shape->map);
  DxfEntity text;
  text.text = "Seed";
  AddDxfText(*shape, text, {{0, 2000}, 200, 2, 30});
  // The text is held in its own string, so it stays valid once the shape is deleted.
  const std::string file = DxfFileText(*shape);
  shape->Delete();
  return file;
}

}  // namespace
}  // namespace penmoor

int main(int argc, char** argv) {
  using namespace penmoor;
  return WriteSeedFiles(argc, argv, {Bytes(ExportedDrawing()), Bytes(kBlocksAndCurves)});
}
