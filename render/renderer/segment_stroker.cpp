// SegmentStroker: solid strokes out of a styled line's pieces.
#include "render/renderer/segment_stroker.h"

#include "render/renderer/renderer.h"
#include "render/renderer/style_kinds.h"
#include "render/raster/scan_converter.h"

namespace penmoor {

SegmentStroker::SegmentStroker(CRenderer& renderer, const LineStyle& line)
    : renderer_(renderer), converter_(renderer.scanConverter), line_(SolidLineLike(line)) {
  // The strokes are an object of their own, above whatever the same
  // path filled before them.
  if (converter_) converter_->AdvancePass();
}

SegmentStroker::~SegmentStroker() {
  Finish();
  if (converter_) converter_->AdvancePass();
}

void SegmentStroker::AddCurve(const Curve& c) {
  if (!open_ || c.start != lastEnd_ || path_.count > kMaxPathEntries) {
    Finish();
    if (converter_) {
      converter_->BeginStroke(&line_, c.start);
    } else {
      Path::AppendPoint(path_, c.start);
    }
    open_ = true;
  }
  if (converter_) {
    if (c.isLine) {
      converter_->StrokeLineTo(c.end);
    } else {
      converter_->StrokeCurveTo(c.control, c.end);
    }
  } else {
    if (!c.isLine) Path::AppendEntry(path_, c.control, true);
    Path::AppendEntry(path_, c.end, false);
  }
  lastEnd_ = c.end;
}

void SegmentStroker::Finish() {
  if (!open_) return;
  open_ = false;
  if (converter_) {
    converter_->EndStroke();
    return;
  }
  renderer_.DrawStyledPath(path_, &line_, nullptr);
  Path::Clear(path_);
}

void SegmentStroker::SetWidth(int16_t width) {
  Finish();
  line_.width = width;
}

}  // namespace penmoor
