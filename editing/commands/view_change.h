// What the editing commands share: one change of the view's page per
// command, and walks over the children of the edited group.
#pragma once

#include <functional>

#include "editing/view/tablo_view.h"
#include "model/objects/pic_obj.h"

namespace penmoor {

// Runs the edit as one change of the page shown (one undo step); false
// when the view shows no page or the edit failed and was undone.
bool RunViewChange(CTabloView& view, const std::function<void()>& edit);

inline bool IsSelected(const CPicObj& object) { return (object.flags & kObjSelected) != 0; }
inline bool IsFloating(const CPicObj& object) { return (object.flags & kObjFloating) != 0; }
inline bool IsLocked(const CPicObj& object) { return (object.flags & kObjLocked) != 0; }

// Visits the children of parent from the backmost to the frontmost (or
// the other way); the next child is taken before visit runs, so visit
// may unlink or delete the one it is given.
void ForEachChildBackToFront(CPicObj& parent, const std::function<void(CPicObj&)>& visit);
void ForEachChildFrontToBack(CPicObj& parent, const std::function<void(CPicObj&)>& visit);

// A group in the commands' sense: a shape that is not a floating part.
bool IsGroup(const CPicObj& object);

}  // namespace penmoor
