// Breaking objects into their pieces: a group's children out into its
// parent, a text into the shapes of its glyphs, and the picture frame an
// embedded object is drawn into to be broken apart.
#pragma once

#include <cstdint>
#include <optional>

#include "model/geometry/rect.h"

namespace penmoor {

class CPicObj;
class CPicShape;
class CPicText;

// Moves every child of group, keeping their order, into parent directly
// in front of group, each selected; group keeps only its own drawing and
// becomes a floating, selected part of parent. Inside an open change.
void BreakApartGroup(CPicObj& parent, CPicShape& group);

// Puts a floating, selected shape with the text's glyph outlines as
// filled faces in front of the text and deletes the text. False when
// some character had no outline font (the others are converted). Inside
// an open change.
bool BreakApartText(CPicText& text);

// An embedded object's bounds (twips) grow by this on every side before
// it draws itself into a picture, so that its edges are not clipped.
inline constexpr int32_t kBreakApartMargin = 20;

// The picture frame, in hundredths of a millimetre, (0, 0, w, h), for an
// object with those bounds (twips, geometry only); 115598 / 65536 is
// 2540 / 1440, hundredths of a millimetre per twip. Nothing for empty
// bounds or a frame that a 32-bit metafile header cannot hold, in which
// case the object is left as it is.
struct PictureFrame {
  Rect grown;  // twips
  int32_t width;
  int32_t height;
};
std::optional<PictureFrame> BreakApartPictureFrame(const Rect& bounds);

// What Break Apart shows after the change when some text kept characters
// without an outline font.
inline constexpr uint32_t kMsgNoOutlineFont = 61421;
inline constexpr const char* kNoOutlineFontText =
    "Some characters could not be broken apart because an appropriate outline font is not "
    "available.\n\nChoose undo if you want to revert to the previous state.";

}  // namespace penmoor
