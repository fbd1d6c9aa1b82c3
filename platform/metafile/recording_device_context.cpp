// The state side of RecordingDeviceContext: selected objects and their
// slots, saved states, the mapping to the reference device and the
// bounds of what was drawn. The records themselves are written by the
// format's MetafileRecordWriter.
#include "platform/metafile/recording_device_context.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/metafile/emf_format.h"
#include "platform/metafile/recording_device_context_records.h"

namespace penmoor {
namespace {

// The clip box before any intersection reaches 1,073,741,824 units each way, so a first rectangle
// within that range comes out of IntersectClipRect unchanged.
constexpr int32_t kWholePlane = 1 << 30;

bool SamePen(const Pen& a, const Pen& b) { return a.style == b.style && a.width == b.width && a.color == b.color; }
bool SameBrush(const Brush& a, const Brush& b) { return a.kind == b.kind && a.color == b.color; }

// Clamping comes before the cast because converting a double outside the int32_t range is
// undefined. Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
int32_t ClampToInt(double v) {
  return static_cast<int32_t>(std::clamp(std::round(v), double{std::numeric_limits<int32_t>::min()},
                                         double{std::numeric_limits<int32_t>::max()}));
}

RECT Join(const RECT& a, const RECT& b) {
  // A rectangle with right < left is empty and adds nothing, which is why bounds start as {0, 0,
  // -1, -1}. One with left == right counts as a single point and is joined.
  if (a.right < a.left) return b;
  if (b.right < b.left) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

bool SameValue(const std::variant<Pen, Brush, FontSpec>& a, const std::variant<Pen, Brush, FontSpec>& b) {
  // Equal indexes mean both hold the same type, so the std::get calls below cannot throw.
  if (a.index() != b.index()) return false;
  if (const Pen* pen = std::get_if<Pen>(&a)) return SamePen(*pen, std::get<Pen>(b));
  if (const Brush* brush = std::get_if<Brush>(&a)) return SameBrush(*brush, std::get<Brush>(b));
  return std::get<FontSpec>(a) == std::get<FontSpec>(b);
}

// Sets a setting of the state, recording it only when it changes;
// returns the old value.
template <typename T, typename Record>
T Change(T& setting, T value, Record record) {
  // The state takes the new value before record runs, and the old one is returned so that a caller
  // can put it back later.
  const T previous = std::exchange(setting, value);
  if (value != previous) record();
  return previous;
}

uint32_t RopOf(RasterOp op) {
  switch (op) {
    case RasterOp::SrcAnd: return kRopSrcAnd;
    case RasterOp::SrcPaint: return kRopSrcPaint;
    case RasterOp::SrcCopy: break;
  }
  return SRCCOPY;
}

}  // namespace

// firstSlot_ is asked of the writer, so writer_ has to be initialised first; members are
// initialised in the order the class declares them.
RecordingDeviceContext::RecordingDeviceContext(MetafileKind kind, const ReferenceDevice& reference)
    : kind_(kind),
      reference_(reference),
      writer_(kind == MetafileKind::kEnhanced ? MakeEmfRecordWriter(reference) : MakeWmfRecordWriter()),
      firstSlot_(writer_->FirstSlot()) {
  state_.clip = {-kWholePlane, -kWholePlane, kWholePlane, kWholePlane};
}

RecordingDeviceContext::~RecordingDeviceContext() = default;

// ---- Mapping. ----

void RecordingDeviceContext::SetMapMode(int32_t mode) {
  state_.mapMode = mode;
  writer_->SetMapMode(mode);
  UpdateDeviceMap();
}

void RecordingDeviceContext::SetWindowOrg(int32_t x, int32_t y) {
  state_.windowOrg = {x, y};
  writer_->SetWindowOrg(x, y);
  UpdateDeviceMap();
}

void RecordingDeviceContext::SetWindowExt(int32_t cx, int32_t cy) {
  state_.windowExt = {cx, cy};
  writer_->SetWindowExt(cx, cy);
  UpdateDeviceMap();
}

void RecordingDeviceContext::SetViewportExt(int32_t cx, int32_t cy) {
  state_.viewportExt = {cx, cy};
  writer_->SetViewportExt(cx, cy);
  UpdateDeviceMap();
}

void RecordingDeviceContext::SetViewportOrigin(int32_t x, int32_t y) {
  state_.viewportOrg = {x, y};
  writer_->SetViewportOrg(x, y);
  UpdateDeviceMap();
}

void RecordingDeviceContext::UpdateDeviceMap() {
  // Folds the world transform and the window-to-viewport mapping into one matrix. With window
  // origin 100, window extent 1000 and viewport extent 500, sx is 0.5 and dx is -50, so x = 300
  // lands on 100. A zero window extent falls back to scale 1 instead of dividing by it. Whatever
  // changes one of these inputs has to call this again, or later bounds use the old mapping.
  const XFORM& w = state_.world;
  // MM_TEXT keeps units one to one; the writers use no other fixed mode.
  const bool scaled = state_.mapMode != MM_TEXT && state_.windowExt.x != 0 && state_.windowExt.y != 0;
  const double sx = scaled ? double(state_.viewportExt.x) / state_.windowExt.x : 1;
  const double sy = scaled ? double(state_.viewportExt.y) / state_.windowExt.y : 1;
  toDevice_ = {w.eM11 * sx, w.eM12 * sy, w.eM21 * sx, w.eM22 * sy, (w.eDx - state_.windowOrg.x) * sx + state_.viewportOrg.x,
               (w.eDy - state_.windowOrg.y) * sy + state_.viewportOrg.y};
}

POINT RecordingDeviceContext::ToDevice(const POINT& p) const {
  const DeviceMap& m = toDevice_;
  return {ClampToInt(p.x * m.m11 + p.y * m.m21 + m.dx), ClampToInt(p.x * m.m12 + p.y * m.m22 + m.dy)};
}

// Gives the device rectangle around the points, each widened by grow in logical units before
// mapping. With an identity map, (10, 10) and grow 2 give {8, 8, 12, 12}. With no points the
// result is the empty rectangle, which Join ignores.
RECT RecordingDeviceContext::Bounds(const POINT* points, int32_t count, int32_t grow) {
  RECT bounds{0, 0, -1, -1};
  for (int32_t i = 0; i < count; ++i) {
    for (const POINT corner : {POINT{points[i].x - grow, points[i].y - grow}, POINT{points[i].x + grow, points[i].y + grow}}) {
      const POINT d = ToDevice(corner);
      bounds = Join(bounds, RECT{d.x, d.y, d.x, d.y});
    }
  }
  return bounds;
}

RECT RecordingDeviceContext::DrawnBounds() const { return drawn_; }

std::vector<uint8_t> RecordingDeviceContext::Finish(const RECT& frame, const std::u16string& description) {
  // The last argument is one past the highest object index used: first slot 1 and three slots give
  // 4. Deleted objects keep their entry in slots_, so the figure covers them too.
  return writer_->Finish(frame, drawn_, description, firstSlot_ + static_cast<uint32_t>(slots_.size()));
}

// ---- Objects. ----

void RecordingDeviceContext::Select(const ObjectValue& value, int64_t& slot) {
  // An idle object with the same value is selected again without a new create record. One that a
  // saved state or the current state still holds is not taken; a second object is created instead.
  auto found = std::find_if(slots_.begin(), slots_.end(), [&](const ObjectSlot& s) {
    return s.created && s.holders == 0 && SameValue(s.value, value);
  });
  if (found != slots_.end()) {
    --idleObjects_;
  } else {
    // The search runs from the front and appends when no slot is free. Old-format create records
    // carry no index, and playback puts the object in the lowest free one, so another choice here
    // would make later select records name the wrong object.
    found = std::find_if(slots_.begin(), slots_.end(), [](const ObjectSlot& s) { return !s.created; });
    if (found == slots_.end()) found = slots_.insert(slots_.end(), ObjectSlot{});
    const auto index = firstSlot_ + static_cast<uint32_t>(found - slots_.begin());
    *found = ObjectSlot{true, 0, 0, value};
    if (const Pen* pen = std::get_if<Pen>(&value)) {
      writer_->CreatePen(index, *pen);
    } else if (const Brush* brush = std::get_if<Brush>(&value)) {
      writer_->CreateBrush(index, *brush);
    } else {
      writer_->CreateFont(index, std::get<FontSpec>(value));
    }
  }
  found->holders = 1;
  const int64_t selected = firstSlot_ + (found - slots_.begin());
  // The new object is selected before the old one is released, since Release may write a delete
  // record and the object it names must be out of use by then. The new one already has a holder,
  // so it cannot be the one deleted.
  writer_->SelectObject(static_cast<uint32_t>(selected));
  Release(slot);
  slot = selected;
}

void RecordingDeviceContext::Hold(int64_t slot) {
  if (slot != kNoSlot) ++SlotAt(slot).holders;
}

void RecordingDeviceContext::Release(int64_t slot) {
  if (slot == kNoSlot) return;
  ObjectSlot& released = SlotAt(slot);
  // An object without holders is kept for reuse, and idleObjects_ counts such slots. Once there
  // are more than kIdleObjects, the one released longest ago is deleted and its slot becomes free.
  if (--released.holders != 0) return;
  released.idleSince = ++releases_;
  if (++idleObjects_ <= kIdleObjects) return;
  // The object just released is itself idle, so the search finds at least one slot and oldest is
  // not end() afterwards.
  auto oldest = slots_.end();
  for (auto it = slots_.begin(); it != slots_.end(); ++it)
    if (it->created && it->holders == 0 && (oldest == slots_.end() || it->idleSince < oldest->idleSince)) oldest = it;
  oldest->created = false;
  --idleObjects_;
  writer_->DeleteObject(firstSlot_ + static_cast<uint32_t>(oldest - slots_.begin()));
}

void RecordingDeviceContext::HoldAll(const State& state) {
  Hold(state.penSlot);
  Hold(state.brushSlot);
  Hold(state.fontSlot);
}

void RecordingDeviceContext::ReleaseAll(const State& state) {
  Release(state.penSlot);
  Release(state.brushSlot);
  Release(state.fontSlot);
}

template <typename T>
T RecordingDeviceContext::Exchange(T& current, const T& value, int64_t& slot) {
  const T previous = current;
  // kNoSlot means no object has been selected by a record yet, so the first selection is written
  // even when it equals the starting value.
  if (slot != kNoSlot && SameValue(value, previous)) return previous;
  current = value;
  Select(value, slot);
  return previous;
}

Pen RecordingDeviceContext::SelectPen(const Pen& pen) { return Exchange(state_.pen, pen, state_.penSlot); }
Brush RecordingDeviceContext::SelectBrush(const Brush& brush) { return Exchange(state_.brush, brush, state_.brushSlot); }
FontSpec RecordingDeviceContext::SelectFont(const FontSpec& font) { return Exchange(state_.font, font, state_.fontSlot); }

// ---- Saved states. ----

int RecordingDeviceContext::SaveDC() {
  saved_.push_back(state_);
  // The saved copy names the same slots as the current state. Without a hold of its own, its
  // objects could be deleted while idle, and RestoreDC would bring back indexes that no longer
  // exist.
  HoldAll(state_);
  writer_->SaveDC();
  return static_cast<int>(saved_.size());
}

void RecordingDeviceContext::RestoreDC(int saved) {
  const int64_t count = static_cast<int64_t>(saved_.size());
  // A positive number is a level as returned by SaveDC, a negative one counts back from the
  // newest. With 3 saved states, 2 and -2 both give target 1. Numbers outside the stack change
  // nothing and write no record.
  const int64_t target = saved > 0 ? saved - 1 : count + saved;
  if (saved == 0 || target < 0 || target >= count) return;
  // The restored state's holds pass to the current state; the others go
  // once the record has put the objects out of use.
  std::vector<State> dropped(saved_.begin() + target + 1, saved_.end());
  dropped.push_back(std::exchange(state_, saved_[target]));
  saved_.resize(target);
  // The record takes the relative form whichever form the caller used: target 1 of 3 is written as
  // -2.
  writer_->RestoreDC(static_cast<int32_t>(target - count));
  // The mapping matrix is derived from state_ but not stored in it, so it has to be worked out
  // again for the restored values.
  UpdateDeviceMap();
  for (const State& state : dropped) ReleaseAll(state);
}

// ---- Settings. ----

PolyFillMode RecordingDeviceContext::SetPolyFillMode(PolyFillMode mode) {
  return Change(state_.fillMode, mode, [&] { writer_->SetPolyFillMode(mode); });
}

COLORREF RecordingDeviceContext::SetTextColor(COLORREF color) {
  return Change(state_.textColor, color, [&] { writer_->SetTextColor(color); });
}

TextAlign RecordingDeviceContext::SetTextAlign(TextAlign align) {
  return Change(state_.textAlign, align, [&] { writer_->SetTextAlign(align); });
}

BackgroundMode RecordingDeviceContext::SetBkMode(BackgroundMode mode) {
  return Change(state_.bkMode, mode, [&] { writer_->SetBkMode(mode); });
}

void RecordingDeviceContext::SetOpaqueBackground() { SetBkMode(BackgroundMode::Opaque); }

// The origin is not kept in state_, so each call writes a record, even for the same values.
void RecordingDeviceContext::SetBrushOrigin(int32_t x, int32_t y) { writer_->SetBrushOrg(x, y); }

RECT RecordingDeviceContext::GetClipBox() const { return state_.clip; }

void RecordingDeviceContext::IntersectClipRect(const RECT& r) {
  RECT& c = state_.clip;
  // The box shrinks with each call and lives in state_, so RestoreDC is what widens it again.
  // Rectangles that do not meet leave right < left or bottom < top.
  c = {std::max(c.left, r.left), std::max(c.top, r.top), std::min(c.right, r.right), std::min(c.bottom, r.bottom)};
  writer_->IntersectClipRect(r);
}

int RecordingDeviceContext::SetGraphicsMode(GraphicsMode mode) {
  // 0 is the failure result, since the old format has no world transforms. On success the mode is
  // just kept in state_ and no record is written; ModifyWorldTransform and ExtTextOut read it.
  if (!writer_->TakesPaths()) return 0;
  return static_cast<int>(std::exchange(state_.graphicsMode, mode));
}

bool RecordingDeviceContext::ModifyWorldTransform(const XFORM& x, WorldTransformMode mode) {
  if (!writer_->TakesPaths() || state_.graphicsMode != GraphicsMode::Advanced) return false;
  XFORM& w = state_.world;
  if (mode == WorldTransformMode::Identity) {
    w = XFORM{1, 0, 0, 1, 0, 0};
  } else {
    // Points are row vectors, so the product applies the old transform first and x to its result:
    // a shift by 10 followed by a scale of 2 gives eDx 20. The new matrix is complete before it is
    // assigned, so each term reads the old w.
    w = XFORM{w.eM11 * x.eM11 + w.eM12 * x.eM21, w.eM11 * x.eM12 + w.eM12 * x.eM22,
              w.eM21 * x.eM11 + w.eM22 * x.eM21, w.eM21 * x.eM12 + w.eM22 * x.eM22,
              w.eDx * x.eM11 + w.eDy * x.eM21 + x.eDx, w.eDx * x.eM12 + w.eDy * x.eM22 + x.eDy};
  }
  writer_->ModifyWorldTransform(x, mode);
  UpdateDeviceMap();
  return true;
}

// ---- Drawing. ----

void RecordingDeviceContext::Polygon(const POINT* points, int32_t count) {
  if (count < 2) return;
  // A pen is centred on its line, so half its width lies outside the points; a width of 5 grows
  // them by 2. The same bounds go into the record and into the picture's total.
  const RECT bounds = Bounds(points, count, state_.pen.width / 2);
  drawn_ = Join(drawn_, bounds);
  writer_->Poly(PolyKind::kPolygon, points, count, bounds);
}

void RecordingDeviceContext::Polyline(const POINT* points, int32_t count) {
  if (count < 2) return;
  const RECT bounds = Bounds(points, count, state_.pen.width / 2);
  drawn_ = Join(drawn_, bounds);
  writer_->Poly(PolyKind::kPolyline, points, count, bounds);
}

void RecordingDeviceContext::PolyPolygon(const POINT* points, const int32_t* counts, int32_t polygons) {
  int32_t total = 0;
  for (int32_t i = 0; i < polygons; ++i) total += counts[i];
  if (total < 2) return;
  const RECT bounds = Bounds(points, total, state_.pen.width / 2);
  drawn_ = Join(drawn_, bounds);
  writer_->PolyPolygon(points, counts, polygons, total, bounds);
}

void RecordingDeviceContext::FillRect(const RECT& r, COLORREF rgb) {
  // A polygon with a solid brush and no outline stands in for the fill. Both selections are put
  // back afterwards, and the objects go idle instead of being deleted at once, so repeated fills
  // in one colour can reuse them.
  const Brush brush = SelectBrush(Brush{BrushKind::Solid, rgb});
  const Pen pen = SelectPen(kNullPen);
  const POINT corners[4] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
  Polygon(corners, 4);
  SelectPen(pen);
  SelectBrush(brush);
}

void RecordingDeviceContext::DrawHandle(const HandleFigure& figure) {
  // The brush enumeration's value is the index here, so the order of this array has to follow it:
  // black, white, none.
  const Brush brushes[] = {kBlackBrush, kWhiteBrush, kNullBrush};
  const Brush brush = SelectBrush(brushes[static_cast<int>(figure.brush)]);
  const Pen pen = SelectPen(Pen{PenStyle::Solid, figure.penWidth, 0});
  // The figure's corners are inclusive; the records' right and bottom are not.
  const RECT box{figure.rect.left, figure.rect.top, figure.rect.right + 1, figure.rect.bottom + 1};
  const POINT corners[2] = {{box.left, box.top}, {box.right, box.bottom}};
  drawn_ = Join(drawn_, Bounds(corners, 2));
  writer_->Rectangle(box, figure.ellipse);
  SelectPen(pen);
  SelectBrush(brush);
}

// Selection shading and focus outlines invert or mask what is already on
// the screen; a picture for other programs has neither.
void RecordingDeviceContext::ShadeRect(const RECT&) {}
void RecordingDeviceContext::DrawFocusRect(const RECT&) {}

// ---- Paths: the enhanced format records them; the old one drops the
// whole bracket (the renderer does not send paths to a context that
// refuses the advanced mode). ----

void RecordingDeviceContext::BeginPath() {
  // inPath_ is set for the old format too, because MoveTo, LineTo and the poly calls test it to
  // hold back what belongs to the bracket.
  inPath_ = true;
  pathBounds_ = RECT{0, 0, -1, -1};
  if (writer_->TakesPaths()) writer_->BeginPath();
}

void RecordingDeviceContext::EndPath() {
  // pathBounds_ is left as it is: FillPath and StrokePath come after the bracket and need it.
  inPath_ = false;
  if (writer_->TakesPaths()) writer_->EndPath();
}

void RecordingDeviceContext::MoveTo(const POINT& p) {
  // The position is tracked even when no record is written, since the next line or curve takes its
  // starting point from it.
  position_ = p;
  if (inPath_) pathBounds_ = Join(pathBounds_, Bounds(&p, 1));
  if (!inPath_ || writer_->TakesPaths()) writer_->MoveTo(p);
}

void RecordingDeviceContext::LineTo(const POINT& p) {
  const POINT line[2] = {position_, p};
  position_ = p;
  const RECT bounds = Bounds(line, 2, state_.pen.width / 2);
  if (inPath_) {
    // Inside a bracket the bounds are set aside and drawn_ stays as it was, because the path may
    // end up as a clip and paint nothing.
    pathBounds_ = Join(pathBounds_, bounds);
    if (writer_->TakesPaths()) writer_->LineTo(p);
    return;
  }
  drawn_ = Join(drawn_, bounds);
  writer_->LineTo(p);
}

void RecordingDeviceContext::PolylineTo(const POINT* points, int32_t count) {
  if (count <= 0) return;
  // The run starts with the old position, copied before position_ changes: bounds must cover the
  // first segment, and the old format needs that point in its polyline.
  std::vector<POINT> run{position_};
  run.insert(run.end(), points, points + count);
  position_ = points[count - 1];
  const RECT bounds = Bounds(run.data(), static_cast<int32_t>(run.size()), state_.pen.width / 2);
  if (inPath_) {
    pathBounds_ = Join(pathBounds_, bounds);
    if (writer_->TakesPaths()) writer_->Poly(PolyKind::kPolylineTo, points, count, bounds);
    return;
  }
  drawn_ = Join(drawn_, bounds);
  if (writer_->TakesPaths()) {
    writer_->Poly(PolyKind::kPolylineTo, points, count, bounds);
  } else {
    writer_->Poly(PolyKind::kPolyline, run.data(), static_cast<int32_t>(run.size()), bounds);
    // A polyline record does not move the current position, so a move follows it to let the next
    // LineTo start at the right point.
    writer_->MoveTo(position_);
  }
}

void RecordingDeviceContext::PolyBezierTo(const POINT* points, int32_t count) {
  // Only whole curves count: 7 points become 6, and fewer than 3 draw nothing.
  count -= count % 3;
  if (count <= 0) return;
  std::vector<POINT> hull{position_};
  hull.insert(hull.end(), points, points + count);
  position_ = points[count - 1];
  // A Bezier lies within the hull of its control points.
  const RECT bounds = Bounds(hull.data(), static_cast<int32_t>(hull.size()), state_.pen.width / 2);
  if (inPath_) {
    pathBounds_ = Join(pathBounds_, bounds);
  } else {
    drawn_ = Join(drawn_, bounds);
  }
  if (writer_->TakesPaths()) {
    writer_->Poly(PolyKind::kPolyBezierTo, points, count, bounds);
  } else if (!inPath_) {
    // The old format has no curves: the chord through the end points.
    std::vector<POINT> chords{hull.front()};
    // Indexes 2, 5, 8 and so on are the curves' end points, so 6 points give a start and two ends,
    // joined by two straight lines.
    for (int32_t i = 2; i < count; i += 3) chords.push_back(points[i]);
    writer_->Poly(PolyKind::kPolyline, chords.data(), static_cast<int32_t>(chords.size()), bounds);
    writer_->MoveTo(position_);
  }
}

void RecordingDeviceContext::FillPath() {
  if (!writer_->TakesPaths()) return;
  // The path's extent becomes part of the picture here, when it is painted. It already includes
  // half the pen width, added as the segments came in.
  drawn_ = Join(drawn_, pathBounds_);
  writer_->FillPath(pathBounds_);
}

void RecordingDeviceContext::StrokePath() {
  if (!writer_->TakesPaths()) return;
  drawn_ = Join(drawn_, pathBounds_);
  writer_->StrokePath(pathBounds_);
}

void RecordingDeviceContext::SelectClipPath() {
  // Clipping paints nothing, so drawn_ is not touched.
  if (writer_->TakesPaths()) writer_->SelectClipPath();
}

// ---- Text and images. ----

bool RecordingDeviceContext::ExtTextOut(int32_t x, int32_t y, const char* bytes, int32_t count,
                                        const int32_t* spacings) {
  if (count <= 0) return true;
  // The text's extent is estimated, not measured. Font heights may be negative, hence the absolute
  // value, and without spacings each byte counts as half the height: height -12 and 10 bytes give
  // a box 60 wide, reaching 12 above and 12 below y.
  const int32_t height = std::max(1, std::abs(state_.font.height));
  int64_t advance = 0;
  for (int32_t i = 0; i < count; ++i) advance += spacings ? spacings[i] : height / 2;
  const POINT corners[2] = {{x, y - height}, {ClampToInt(double(x) + double(advance)), y + height}};
  const RECT bounds = Bounds(corners, 2);
  drawn_ = Join(drawn_, bounds);
  writer_->ExtTextOut(x, y, bytes, count, spacings, state_.font.charSet,
                      state_.graphicsMode == GraphicsMode::Advanced, bounds);
  return true;
}

// Glyph bitmaps are for screens; text reaches a metafile as a font run or
// as outlines.
int32_t RecordingDeviceContext::GetGlyphBitmap(uint16_t, const GlyphMatrix&, GlyphBitmapMetrics&, uint8_t*,
                                               int32_t) {
  return -1;
}

void RecordingDeviceContext::PaintGlyphMask(int32_t, int32_t, const GlyphMask&) {}

void RecordingDeviceContext::StretchDIBits(const RECT& dest, const RECT& source, const ScanImage& image,
                                           RasterOp op) {
  const PackedDib dib = PackDib(image, source);
  if (dib.width <= 0 || dib.height <= 0) return;
  // Bounds takes the smaller and larger of the mapped corners, so a mirrored destination with left
  // 50 and right 10 still gives a proper rectangle, while the record keeps dest as it was passed.
  const POINT corners[2] = {{dest.left, dest.top}, {dest.right, dest.bottom}};
  const RECT bounds = Bounds(corners, 2);
  drawn_ = Join(drawn_, bounds);
  writer_->StretchDib(dest, dib, RopOf(op), bounds);
}

}  // namespace penmoor
