// SegmentStroker: collects the curves of a styled line's pieces (dashes,
// hatches, ragged runs) into solid strokes. Curves that continue one
// another join one stroke; any other curve starts a new one. With a scan
// converter the strokes go to it directly, else each becomes a path for
// the renderer's DrawStyledPath.
#pragma once

#include <cstdint>

#include "model/geometry/curve.h"
#include "model/geometry/path.h"
#include "model/planar/styles.h"

namespace penmoor {

class CRenderer;
class CScanConverter;

class SegmentStroker {
 public:
  // The line's colour, width and mode, drawn solid.
  SegmentStroker(CRenderer& renderer, const LineStyle& line);
  ~SegmentStroker();
  SegmentStroker(const SegmentStroker&) = delete;
  SegmentStroker& operator=(const SegmentStroker&) = delete;

  void AddCurve(const Curve& c);
  // Ends the open stroke; the next curve starts a new one.
  void Finish();
  // Later strokes are this wide (twips); ends the open stroke.
  void SetWidth(int16_t width);
  int16_t Width() const { return line_.width; }

 private:
  // A path longer than this is drawn and restarted, so that a device's
  // polygon calls stay short however long the line.
  static constexpr uint16_t kMaxPathEntries = 80;

  CRenderer& renderer_;
  CScanConverter* converter_;
  LineStyle line_;
  Path path_;
  bool open_ = false;
  Point lastEnd_{0, 0};
};

}  // namespace penmoor
