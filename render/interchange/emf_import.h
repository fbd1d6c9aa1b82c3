// Enhanced metafiles as editable objects: every drawing record becomes a
// shape, every text record a text object, every bitmap record a bitmap,
// each added selected and frontmost to the target.
#pragma once

#include "model/geometry/rect.h"

namespace penmoor {

class CPicObj;
class EnhMetaFile;

// Maps sourceRect (in the picture's frame units: the header's frame for
// ".emf" files, the placeable bounding box for ".wmf" files) onto
// targetRect (twips). What could be converted is added; a record that
// fails ends only its own conversion.
void ImportEnhMetaFile(const EnhMetaFile& metafile, CPicObj& target, const Rect& targetRect,
                       const RECT& sourceRect);

}  // namespace penmoor
