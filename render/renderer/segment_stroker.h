// SegmentStroker: collects the curves of a styled line's pieces (dashes,
// hatches, ragged runs) into solid strokes. Curves that continue one
// another join one stroke; any other curve starts a new one. With a scan
// converter the strokes are collected and handed to it together (it may
// stroke many on several threads), else each becomes a path for the
// renderer's DrawStyledPath.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/path.h"
#include "model/planar/styles.h"
#include "render/raster/scan_converter.h"

namespace penmoor {

class CRenderer;

class SegmentStroker {
 public:
  // The line's colour, width and mode, drawn solid.
  SegmentStroker(CRenderer& renderer, const LineStyle& line);
  // A part of whole's strokes collected on its own, for Adopt: it draws
  // nothing itself.
  struct Part {};
  SegmentStroker(const SegmentStroker& whole, Part);
  ~SegmentStroker();
  SegmentStroker(const SegmentStroker&) = delete;
  SegmentStroker& operator=(const SegmentStroker&) = delete;

  void AddCurve(const Curve& c);
  // Ends the open stroke; the next curve starts a new one.
  void Finish();
  // Ends the open stroke and draws all collected so far: curves are in
  // the renderer's current units, so this comes before it changes them.
  void Flush();
  // Later strokes are this wide (twips); ends the open stroke.
  void SetWidth(int16_t width);
  int16_t Width() const { return line_.width; }
  // Whether strokes are collected for a scan converter, so parts work.
  bool Collects() const { return converter_ != nullptr; }
  // Takes a part's curves as if they had been added here, continuing the
  // open stroke where the part's first curve does.
  void Adopt(SegmentStroker& part);
  // parts, each laid out by layOut(run, part) on the plan's threads and
  // stroked there, drawing what adopting them all in turn and Finish
  // would draw, edge for edge. Only for a stroker with nothing collected
  // or open, and a scan converter. False, with the parts laid out and
  // nothing drawn, when a part's first curve continues the stroke before
  // it: the caller then adopts them.
  bool StrokeParts(const SharedPlan& plan, std::vector<std::unique_ptr<SegmentStroker>>& parts,
                   const std::function<void(unsigned, SegmentStroker&)>& layOut);
  // Whether nothing is collected or open.
  bool Empty() const { return !open_ && strokes_.curves.empty() && path_.count == 0; }

 private:
  // A path longer than this is drawn and restarted, so that a device's
  // polygon calls stay short however long the line.
  static constexpr uint16_t kMaxPathEntries = 80;

  CRenderer& renderer_;
  CScanConverter* converter_;
  LineStyle line_;
  Path path_;
  StrokeBatch strokes_;  // with a scan converter, until Flush
  bool part_ = false;
  bool open_ = false;
  Point lastEnd_{0, 0};
};

}  // namespace penmoor
