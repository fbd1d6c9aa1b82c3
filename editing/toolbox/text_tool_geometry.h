// What lies under the Text tool's pointer (document twips): the edited
// text's width handle and the band around its box, which the tool's
// cursor shows and its presses take; and text boxes. The reaches are the
// Assistant's tap tolerances at the view's zoom.
#pragma once

#include "model/geometry/point.h"

namespace penmoor {

class CPicText;
class CTabloView;

// The view's edited text; null while none is edited.
CPicText* EditedTextOf(const CTabloView& view);
// The text whose box is under p, when it is the frontmost object there.
CPicText* TextBoxAt(CTabloView& view, Point p);
bool OnWidthHandle(const CTabloView& view, const CPicText& text, Point p);
bool OnBorderBand(const CTabloView& view, const CPicText& text, Point p);

}  // namespace penmoor
