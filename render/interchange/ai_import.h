// Reading Illustrator 88 (and 1.1) files, plain or behind a DOS EPS
// header: paths become shapes, text lines text objects, group brackets
// groups.
#pragma once

#include <cstdio>

#include "model/geometry/point.h"

namespace penmoor {

class CPicObj;

inline constexpr char kIllustratorNotUnderstood[] =
    "Penmoor did not completely understand the EPS file. Part or all of the file may be missing.\n\n"
    "Penmoor only supports importing the Adobe Illustrator 88 (or 1.1) EPS file format.";

// Without target, only tests the file: 0 when its PostScript starts with
// "%!PS-Adobe". With a target the art goes under it, or, with an origin,
// into a new selected group frontmost in it whose bounds then start at
// the origin. 0, or -1 for a file without its setup's end (what was made
// stays). Operators of the format family that are not read lead to the
// message above.
int ImportIllustratorFile(std::FILE* stream, CPicObj* target, const Point* origin);

}  // namespace penmoor
