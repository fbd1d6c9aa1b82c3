// ObjectView: the view side of a ViewLink. The model reaches views only
// through these callbacks; the views implement them.
#pragma once

#include "model/geometry/rect.h"

namespace penmoor {

class CPicObj;

class ObjectView {
 public:
  // The object is leaving the tree: the view drops whatever it holds of it.
  virtual void ForgetObject(CPicObj* object) = 0;
  // Repaints an area given in document twips.
  virtual void InvalidateDocRect(const Rect& area) = 0;

 protected:
  ~ObjectView() = default;
};

}  // namespace penmoor
