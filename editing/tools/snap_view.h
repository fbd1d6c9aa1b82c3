// What snapping asks of the drawing view it runs in: the document (for
// its grid), the group being edited (whose children and map are the snap
// targets) and the zoom, as document units per 1/100 inch of screen, so
// that reaches given in 1/100 inch follow the zoom.
#pragma once

#include <cstdint>

namespace penmoor {

class CPicShape;
class CTabloDoc;

class SnapView {
 public:
  virtual CTabloDoc& Document() = 0;
  virtual CPicShape& EditedGroup() = 0;
  // Document twips per 1/100 inch of screen at the view's zoom.
  virtual int32_t UnitsPerHundredth() const = 0;

 protected:
  ~SnapView() = default;
};

}  // namespace penmoor
