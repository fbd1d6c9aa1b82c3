// The paint operators of the Illustrator reader: the path becomes one
// shape, its straight runs smoothed by the curve fitter, stroked with the
// current line and filled with the current fill as the operator asks.
#include "model/objects/pic_shape.h"
#include "model/planar/edges.h"
#include "model/planar/map_ops.h"
#include "model/planar/tool_ops.h"
#include "platform/framework/exceptions.h"
#include "render/interchange/ai_reader.h"
#include "render/interchange/emf_import_objects.h"
#include "render/interchange/polyline_curves.h"

namespace penmoor {
namespace {

void Check(int result) {
  if (result != 0) throw MemoryException();
}

void AddStraightEdge(PlanarMap& map, const Point& from, const Point& to) {
  Path chord;
  Check(Path::AppendPoint(chord, from));
  Check(Path::AppendPoint(chord, to));
  Check(AddPathEdges(map, chord, 0, 0, 0));
}

void AddFittedPiece(PlanarMap& map, const Path& piece, uint16_t line) {
  Path fitted;
  Check(Path::Copy(piece, fitted));
  FitCurvesToPolyline(fitted);
  Check(AddPathEdges(map, fitted, line, 0, 0));
}

}  // namespace

void IllustratorReader::Paint(char op) {
  const bool closes = op == 'b' || op == 'f' || op == 's';
  const bool stroke = op != 'F' && op != 'f' && lineStyle_.width > 0;
  const bool fill = op != 'S' && op != 's';
  if (closes && !path_.IsEmpty()) path_.AppendPoint(path_.First());
  if (path_.HasSegment()) {
    try {
      PendingObject<CPicShape> shape(*parent_);
      PlanarMap& map = shape->map;
      const uint16_t line = stroke ? FindOrAddLineStyle(map, lineStyle_) : 0;
      for (const auto& piece : path_.Pieces()) AddFittedPiece(map, *piece, line);
      if (fill) {
        const uint16_t fillIndex = FindOrAddFillStyle(map, fill_);
        if (!(path_.Last() == path_.First())) AddStraightEdge(map, path_.Last(), path_.First());
        Check(FillMapInterior(map, fillIndex, true));
      }
      Check(NormalizePlanarMap(map));
      shape.Keep();
    } catch (const MemoryException&) {
      // The map refuses a path it cannot take (out of memory, or crossings
      // beyond its budget): that path is left out, the rest goes on.
      notUnderstood_ = true;
    }
  }
  // B and b keep the path: the next m starts another.
  if (op != 'B' && op != 'b') path_.Clear();
}

}  // namespace penmoor
