// DXF import: a file's LINE, CIRCLE, ARC, TEXT and POLYLINE entities and
// the blocks its INSERTs place, fitted into a square of the target.
#pragma once

#include <cstdio>
#include <string>

#include "model/geometry/point.h"

namespace penmoor {

class CPicObj;

struct DxfImportResult {
  int status = -1;  // 0 done, -1 the file is no DXF file
  // What the user should know about what was left out; empty when the
  // drawing came in whole.
  std::string message;
};

// Without target only probes. With an origin the drawing goes into a new
// shape frontmost in target, 4 inches square from the origin; without
// one into target's own map (target is a shape), 12 inches square.
DxfImportResult ImportDxfFile(std::FILE* stream, CPicObj* target, const Point* origin);

}  // namespace penmoor
