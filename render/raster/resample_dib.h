// ResampleDib: nearest-pixel resampling of an image into a working image
// (a band) under any matrix, for devices that cannot transform images.
#pragma once

#include "model/geometry/matrix.h"
#include "render/raster/dib_image.h"

namespace penmoor {

// Fills target (the same format as source; its frame says which part of
// m's space it covers) with the source placed by m: the source's frame
// through m. Target pixels outside the source take the first or last
// sample of their row, or with a mask the background (the palette's first
// black, else 0) while the mask (1- or 8-bit, black index 0, white 1) is
// white there and black over the source. Never reads outside the source.
// False for a singular mapping or unlike formats.
bool ResampleDib(const DibImage& source, const Matrix& m, DibImage& target, DibImage* mask);

}  // namespace penmoor
