// Text on lesson pages: the few styles a lesson uses and placing a block
// of text on a page as the Text tool leaves it. The faces are ones the
// program's own font packages install, so the lesson looks the same
// wherever it is opened.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "model/geometry/point.h"
#include "model/objects/pic_shape.h"
#include "model/text/pic_text.h"
#include "model/text/text_style.h"

namespace penmoor {

inline constexpr const char* kLessonSansFace = "Liberation Sans";
inline constexpr const char* kLessonSerifFace = "Liberation Serif";

// Sizes in twips (20 to the point).
TextStyle TitleStyle();        // 60 point bold, centred
TextStyle SubtitleStyle();     // 22 point italic, centred
TextStyle HeadingStyle();      // 30 point bold
TextStyle InstructionStyle();  // 15 point
TextStyle CaptionStyle();      // 12 point italic, centred
TextStyle FooterStyle();       // 16 point, centred
TextStyle LabelStyle();        // 11 point, for labels inside drawings

// A text frame of the given width holding text ('\r' starts a new
// paragraph) in one style, placed so that the frame point named by
// anchorFlags (0: its top left) lies at the page point, and put in front
// of the page's other objects. Throws std::runtime_error when the text
// does not fit.
CPicText& PlaceText(CPicShape& root, const char* text, const TextStyle& style, int32_t width, Point at,
                    uint32_t anchorFlags = 0);

// A tour page's heading at the top of the page's column and its
// instructions just below it, however many lines the heading takes: one
// text, each instruction a paragraph with an empty one between them.
void PlaceHeadingAndInstructions(CPicShape& root, const char* heading,
                                 std::initializer_list<const char*> instructions);
// A centred line under an example drawing.
void PlaceCaption(CPicShape& root, const char* caption, Point topCentre, int32_t width);

}  // namespace penmoor
