// SegmentStroker: solid strokes out of a styled line's pieces.
#include "render/renderer/segment_stroker.h"

#include "render/renderer/renderer.h"
#include "render/renderer/style_kinds.h"

namespace penmoor {

// Collects curves into strokes and hands them on to be drawn. AddCurve joins a curve to the open
// stroke only when it starts exactly at the last end, and Finish closes that stroke. With a scan
// converter, closed strokes wait in one batch until Flush; otherwise Finish draws the path at
// once. Parts gather their own batches, which reach the drawing through Adopt or StrokeParts.
SegmentStroker::SegmentStroker(CRenderer& renderer, const LineStyle& line)
    : renderer_(renderer), converter_(renderer.scanConverter), line_(SolidLineLike(line)) {
  // The strokes are an object of their own, above whatever the same
  // path filled before them.
  if (converter_) converter_->AdvancePass();
}

// Copies the line as it is now, so a later SetWidth on whole does not reach the part.
SegmentStroker::SegmentStroker(const SegmentStroker& whole, Part)
    : renderer_(whole.renderer_), converter_(whole.converter_), line_(whole.line_), part_(true) {}

SegmentStroker::~SegmentStroker() {
  if (part_) return;
  Flush();
  if (converter_) converter_->AdvancePass();
}

void SegmentStroker::AddCurve(const Curve& c) {
  // The count is tested before appending, so a path may end slightly above the limit. With a
  // converter path_ stays empty and strokes are not split by length.
  if (!open_ || c.start != lastEnd_ || path_.count > kMaxPathEntries) {
    Finish();
    if (!converter_) Path::AppendPoint(path_, c.start);
    open_ = true;
  }
  if (converter_) {
    strokes_.curves.push_back(c);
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
    // Ends are running totals: strokes of 3 and then 2 curves give 3 and 5.
    strokes_.ends.push_back(static_cast<uint32_t>(strokes_.curves.size()));
    return;
  }
  renderer_.DrawStyledPath(path_, &line_, nullptr);
  Path::Clear(path_);
}

void SegmentStroker::Flush() {
  Finish();
  if (!converter_ || strokes_.ends.empty()) return;
  converter_->StrokeMany(line_, strokes_);
  strokes_.curves.clear();
  strokes_.ends.clear();
}

void SegmentStroker::Adopt(SegmentStroker& part) {
  if (part.strokes_.curves.empty()) return;
  const Curve& first = part.strokes_.curves.front();
  // Closing must come before the insert, or the old stroke's end would count the part's curves.
  if (!open_ || first.start != lastEnd_) Finish();
  const uint32_t base = static_cast<uint32_t>(strokes_.curves.size());
  strokes_.curves.insert(strokes_.curves.end(), part.strokes_.curves.begin(), part.strokes_.curves.end());
  // With 5 curves already here, a part's end of 3 becomes 8.
  for (uint32_t end : part.strokes_.ends) strokes_.ends.push_back(base + end);
  open_ = part.open_;
  lastEnd_ = part.lastEnd_;
}

bool SegmentStroker::StrokeParts(const SharedPlan& plan, std::vector<std::unique_ptr<SegmentStroker>>& parts,
                                 const std::function<void(unsigned, SegmentStroker&)>& layOut) {
  // Each part's open stroke is closed for stroking where it lies, and
  // reopened should the next part continue it after all.
  std::vector<uint8_t> closed(parts.size(), 0);
  auto layOutAndClose = [&](unsigned run) -> const StrokeBatch& {
    SegmentStroker& part = *parts[run];
    layOut(run, part);
    // open_ stays set after the end is pushed, because standAlone and Adopt still need to know the
    // stroke was open.
    if (part.open_) {
      part.strokes_.ends.push_back(static_cast<uint32_t>(part.strokes_.curves.size()));
      closed[run] = 1;
    }
    return part.strokes_;
  };
  auto standAlone = [&] {
    const SegmentStroker* before = nullptr;
    for (const std::unique_ptr<SegmentStroker>& part : parts) {
      // An empty part does not break a stroke, so the comparison reaches back past it.
      if (part->strokes_.curves.empty()) continue;
      if (before && before->open_ && part->strokes_.curves.front().start == before->lastEnd_) return false;
      before = part.get();
    }
    return true;
  };
  if (converter_->StrokeRuns(line_, plan, layOutAndClose, standAlone)) {
    for (const std::unique_ptr<SegmentStroker>& part : parts) part->strokes_ = {};
    return true;
  }
  for (size_t run = 0; run < parts.size(); ++run) {
    // Without this, Adopt would copy the extra end and cut a stroke that the next part continues.
    if (closed[run]) parts[run]->strokes_.ends.pop_back();
  }
  return false;
}

void SegmentStroker::SetWidth(int16_t width) {
  // A batch is stroked with a single line style, so strokes of the old width must go out first.
  Flush();
  line_.width = width;
}

}  // namespace penmoor
