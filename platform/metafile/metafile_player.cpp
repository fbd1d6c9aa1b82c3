/*
 * Replays an enhanced metafile's records in file order, keeping the device-context state, the
 * object table and the stack of saved states up to date. A record is first applied to that state
 * and then handed to the handler, which can ask the player for the transform from record units to
 * the output rectangle. Records with missing parameters or unusable values leave the state as it
 * was, so playing goes on past them. Nothing is reset between runs, so a fresh player is needed to
 * start from the default state.
 */
#include "platform/metafile/metafile_player.h"

#include "platform/metafile/emf_records.h"
#include "platform/metafile/gdi_arcs.h"
#include "platform/metafile/metafile_objects.h"

namespace penmoor {

namespace {

// Object indexes come from the file; the table grows to the largest one
// used, up to what a 16-bit handle count allows.
constexpr uint32_t kMaxObjects = 0xFFFF;
// SaveDC levels kept; deeper saves are refused as the system does.
constexpr size_t kMaxSavedStates = 4096;

// Scales are worked out in double, since the difference of two 32-bit edges can overflow. A frame
// 10000 wide on an output 500 wide gives 0.05, so a pixel of 25 hundredths covers 1.25 output
// units. The frame's width and height divide and must not be zero.
Affine FrameOntoOutput(const EmfHeader& h, const ReferencePixelSize& device, const RECT& out) {
  const RECTL32& f = h.rclFrame;
  const double sx = (double(out.right) - out.left) / (double(f.right) - f.left);
  const double sy = (double(out.bottom) - out.top) / (double(f.bottom) - f.top);
  // Pixels to 0.01 mm, then the frame onto the output rectangle.
  const Affine toMm{device.hundredthsMmPerPixelX, 0, 0, device.hundredthsMmPerPixelY, 0, 0};
  const Affine frame{sx, 0, 0, sy, out.left - f.left * sx, out.top - f.top * sy};
  return Then(toMm, frame);
}

bool HasFreeExtents(const DcState& s) { return s.mapMode == MM_ISOTROPIC || s.mapMode == MM_ANISOTROPIC; }

Affine ReadXform(MetaBytes b, size_t at) {
  return {GetF32(b, at), GetF32(b, at + 4), GetF32(b, at + 8), GetF32(b, at + 12), GetF32(b, at + 16),
          GetF32(b, at + 20)};
}

// Matrix floats come from the file and may be NaN or infinite; one such value would spread through
// all later products of the world transform.
bool IsFinite(const Affine& m) {
  for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

MetaObject StockObject(uint32_t index) {
  // Takes the index with or without the stock flag. Numbers not listed, such as the default
  // palette's, give an object that changes nothing when selected.
  switch (index & ~kStockObjectFlag) {
    case WHITE_BRUSH: return MetaBrush{BS_SOLID, 0xFFFFFF, 0};
    case LTGRAY_BRUSH: return MetaBrush{BS_SOLID, 0xC0C0C0, 0};
    case GRAY_BRUSH: return MetaBrush{BS_SOLID, 0x808080, 0};
    case DKGRAY_BRUSH: return MetaBrush{BS_SOLID, 0x404040, 0};
    case BLACK_BRUSH: return MetaBrush{BS_SOLID, 0, 0};
    case NULL_BRUSH: return MetaBrush{BS_NULL, 0, 0};
    case WHITE_PEN: return MetaPen{PS_SOLID, 0, 0xFFFFFF};
    case BLACK_PEN: return MetaPen{PS_SOLID, 0, 0};
    case NULL_PEN: return MetaPen{PS_NULL, 0, 0};
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
    case SYSTEM_FIXED_FONT:
    case DEFAULT_GUI_FONT: return MetaFont{};
    default: return MetaOtherObject{};
  }
}

// device_ is read while deviceToOutput_ is being initialised, so it must be declared before it in
// the class.
MetafilePlayer::MetafilePlayer(const EnhMetaFile& metafile, const RECT& output)
    : metafile_(metafile),
      device_(ReferencePixelSizeOf(metafile.Header())),
      deviceToOutput_(FrameOntoOutput(metafile.Header(), device_, output)) {
  objects_.resize(std::max<uint32_t>(metafile.Header().nHandles, 1));
}

void MetafilePlayer::Play(MetafileRecordHandler& handler) {
  const std::vector<EmfRecord>& records = metafile_.Records();
  // Record 0 is the header. As Apply runs before the handler, a handler drawing a line-to finds
  // the current position already at the line's end and has to remember the start itself.
  for (size_t i = 1; i < records.size(); ++i) {
    if (records[i].type == EMR_EOF) break;
    Apply(records[i]);
    handler.OnRecord(records[i], *this);
  }
}

Affine MetafilePlayer::RecordToOutput() const {
  // Order matters: world to page units, page to device pixels, device to output. The result holds
  // until a record changes the world transform or the mapping.
  return Then(Then(state_.world, PageToDevice(state_, device_)), deviceToOutput_);
}

MetaObject* MetafilePlayer::Slot(uint32_t index) {
  // Slot 0 belongs to the metafile itself and is never handed out. Growing the table can move it,
  // so a returned pointer is good only until the next call: index 9 in a table of 4 resizes it to
  // 10.
  if (index == 0 || index > kMaxObjects) return nullptr;
  if (index >= objects_.size()) objects_.resize(size_t{index} + 1);
  return &objects_[index];
}

void MetafilePlayer::SelectObject(uint32_t index) {
  MetaObject object = (index & kStockObjectFlag) ? StockObject(index) : MetaObject{};
  if (!(index & kStockObjectFlag)) {
    if (index >= objects_.size()) return;
    object = objects_[index];
  }
  // The held type decides which part of the state changes; an empty slot or a placeholder matches
  // none. The object is copied, so deleting or refilling its slot later leaves the selected one in
  // use.
  if (auto* pen = std::get_if<MetaPen>(&object)) state_.pen = *pen;
  if (auto* brush = std::get_if<MetaBrush>(&object)) state_.brush = *brush;
  if (auto* font = std::get_if<MetaFont>(&object)) state_.font = *font;
}

void MetafilePlayer::RestoreDC(int32_t relative) {
  // Negative counts back from the latest save; positive names a level.
  size_t level;
  if (relative < 0) {
    // Widened before negation, because the lowest int32_t has no positive counterpart.
    if (size_t(-int64_t{relative}) > saved_.size()) return;
    level = saved_.size() - size_t(-int64_t{relative});
  } else {
    if (relative == 0 || size_t(relative) > saved_.size()) return;
    level = size_t(relative) - 1;
  }
  state_ = saved_[level];
  // Drops the restored level and those above it. After three saves, -1 restores the third and
  // keeps two, while 1 restores the first and keeps none.
  saved_.resize(level);
}

void MetafilePlayer::ApplyObjectRecord(const EmfRecord& r) {
  CreatedObject made;
  if (ReadCreatedObject(r, made)) {
    if (MetaObject* slot = Slot(made.index)) *slot = std::move(made.object);
    return;
  }
  // A creation record too short for its object also gets here, but matches neither type below and
  // so has no effect.
  std::optional<uint32_t> index = ReadU32Param(r, kEmrParamsOffset);
  if (!index) return;
  if (r.type == EMR_SELECTOBJECT) SelectObject(*index);
  // The slot is emptied, not removed, so the other indexes stay valid. Stock objects cannot be
  // deleted.
  if (r.type == EMR_DELETEOBJECT && !(*index & kStockObjectFlag) && *index < objects_.size())
    objects_[*index] = std::monostate{};
}

void MetafilePlayer::ApplyMappingRecord(const EmfRecord& r) {
  // For the two scale records these are the x numerator and denominator, not a point.
  std::optional<int32_t> x = ReadI32Param(r, 8);
  std::optional<int32_t> y = ReadI32Param(r, 12);
  if (!x || !y) return;
  switch (r.type) {
    case EMR_SETWINDOWORGEX: state_.windowOrg = {*x, *y}; break;
    case EMR_SETVIEWPORTORGEX: state_.viewportOrg = {*x, *y}; break;
    case EMR_SETWINDOWEXTEX:
      // Fixed modes own their extents, so the record counts in the free modes alone. A zero extent
      // would leave the axis without a usable scale.
      if (HasFreeExtents(state_) && *x != 0 && *y != 0) state_.windowExt = {*x, *y};
      break;
    case EMR_SETVIEWPORTEXTEX:
      if (HasFreeExtents(state_) && *x != 0 && *y != 0) state_.viewportExt = {*x, *y};
      break;
    case EMR_SCALEWINDOWEXTEX:
    case EMR_SCALEVIEWPORTEXTEX: {
      std::optional<int32_t> yNum = ReadI32Param(r, 16);
      std::optional<int32_t> yDenom = ReadI32Param(r, 20);
      if (!HasFreeExtents(state_) || !yNum || !yDenom || *y == 0 || *yDenom == 0 || *x == 0 || *yNum == 0)
        return;
      Point& ext = r.type == EMR_SCALEWINDOWEXTEX ? state_.windowExt : state_.viewportExt;
      // Multiplied in 64 bits before dividing: an extent of 1000 scaled by 3/2 becomes 1500.
      const int64_t nx = int64_t{ext.x} * *x / *y;  // xNum, xDenom
      const int64_t ny = int64_t{ext.y} * *yNum / *yDenom;
      // Both axes are tested before either is stored, so the extents change together or not at
      // all. Truncation can reach zero, as 1 scaled by 1/2 does.
      if (nx == 0 || ny == 0 || nx != int32_t(nx) || ny != int32_t(ny)) return;
      ext = {int32_t(nx), int32_t(ny)};
      break;
    }
  }
}

void MetafilePlayer::ApplyWorldTransform(const EmfRecord& r) {
  if (r.type == EMR_SETWORLDTRANSFORM) {
    if (!r.Holds(8, 24)) return;
    Affine m = ReadXform(r.bytes, 8);
    if (IsFinite(m)) state_.world = m;
    return;
  }
  // The mode lies just after the matrix in bytes 8 to 31, so a record long enough for it holds the
  // matrix too.
  std::optional<uint32_t> mode = ReadU32Param(r, 32);
  if (!mode) return;
  Affine m = ReadXform(r.bytes, 8);
  Affine next = state_.world;
  switch (*mode) {
    case MWT_IDENTITY: next = kIdentityAffine; break;
    // Left puts m before the world transform, right puts it after. With a world scale of 2 and a
    // shift of 10 in m, x goes to 2x + 20 on the left and 2x + 10 on the right.
    case MWT_LEFTMULTIPLY: next = Then(m, state_.world); break;
    case MWT_RIGHTMULTIPLY: next = Then(state_.world, m); break;
    case MWT_SET: next = m; break;
    default: return;
  }
  // The product is tested, not m: finite matrices can overflow when multiplied, and the identity
  // mode does not use m at all.
  if (IsFinite(next)) state_.world = next;
}

void MetafilePlayer::Apply(const EmfRecord& r) {
  // The first parameter, read once for the cases that need a single value; it is empty when the
  // record is too short, so they test it before use.
  std::optional<uint32_t> value = ReadU32Param(r, kEmrParamsOffset);
  switch (r.type) {
    case EMR_CREATEPEN:
    case EMR_EXTCREATEPEN:
    case EMR_CREATEBRUSHINDIRECT:
    case EMR_CREATEMONOBRUSH:
    case EMR_CREATEDIBPATTERNBRUSHPT:
    case EMR_EXTCREATEFONTINDIRECTW:
    case EMR_CREATEPALETTE:
    case EMR_SELECTOBJECT:
    case EMR_DELETEOBJECT: ApplyObjectRecord(r); break;
    case EMR_SETWINDOWORGEX:
    case EMR_SETVIEWPORTORGEX:
    case EMR_SETWINDOWEXTEX:
    case EMR_SETVIEWPORTEXTEX:
    case EMR_SCALEWINDOWEXTEX:
    case EMR_SCALEVIEWPORTEXTEX: ApplyMappingRecord(r); break;
    case EMR_SETWORLDTRANSFORM:
    case EMR_MODIFYWORLDTRANSFORM: ApplyWorldTransform(r); break;
    case EMR_SETMAPMODE:
      if (value && *value >= uint32_t(MM_TEXT) && *value <= uint32_t(MM_ANISOTROPIC)) {
        state_.mapMode = int32_t(*value);
        // Has to follow the assignment, because the extents are chosen from the new mode.
        SetFixedModeExtents(state_, device_);
      }
      break;
    case EMR_SETBKMODE:
      if (value) state_.bkMode = *value;
      break;
    case EMR_SETPOLYFILLMODE:
      if (value) state_.polyFillMode = *value;
      break;
    case EMR_SETTEXTALIGN:
      if (value) state_.textAlign = *value;
      break;
    case EMR_SETTEXTCOLOR:
      // Keeps the three colour bytes and drops the high byte, which is no part of the RGB value.
      if (value) state_.textColor = *value & 0xFFFFFF;
      break;
    case EMR_SETBKCOLOR:
      if (value) state_.bkColor = *value & 0xFFFFFF;
      break;
    case EMR_SETARCDIRECTION:
      if (value) state_.arcDirection = *value;
      break;
    case EMR_MOVETOEX:
    case EMR_LINETO:
      if (std::optional<Point> p = ReadPoint(r)) state_.current = *p;
      break;
    case EMR_POLYLINETO:
    case EMR_POLYBEZIERTO:
    case EMR_POLYLINETO16:
    case EMR_POLYBEZIERTO16:
      if (auto points = ReadPolyPoints(r); points && !points->empty()) state_.current = points->back();
      break;
    case EMR_POLYDRAW:
    case EMR_POLYDRAW16:
      if (auto draw = ReadPolyDraw(r); draw && !draw->points.empty()) state_.current = draw->points.back();
      break;
    case EMR_ARCTO:
      // The record's end point merely gives a direction; the position moves to where that ray
      // meets the ellipse.
      if (std::optional<ArcRecord> arc = ReadArc(r)) state_.current = ArcRadialPoint(arc->box, arc->end);
      break;
    case EMR_ANGLEARC:
      if (std::optional<AngleArcRecord> arc = ReadAngleArc(r)) state_.current = AngleArcEndPoint(*arc);
      break;
    case EMR_SAVEDC:
      if (saved_.size() < kMaxSavedStates) saved_.push_back(state_);
      break;
    case EMR_RESTOREDC:
      // The level is signed in the record: 0xFFFFFFFF becomes -1, the latest save.
      if (value) RestoreDC(int32_t(*value));
      break;
    case EMR_BEGINPATH: ++pathDepth_; break;
    case EMR_ENDPATH:
    case EMR_ABORTPATH:
      // A stray end or abort must not take the depth below zero. The depth is kept outside state_,
      // so saving and restoring do not touch it.
      if (pathDepth_ > 0) --pathDepth_;
      break;
  }
}

}  // namespace penmoor
