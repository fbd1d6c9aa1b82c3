/*
 * Holds what the conversions of one import share: the matrix from record coordinates to twips, and
 * the line, fill and text styles. The Read methods overwrite these styles from the player's state
 * at that moment, so a conversion calls them afresh for its record. UpdateMatrix and the Read
 * methods go through the player, so SetPlayer comes first. UpdateMatrix in turn has to run before
 * points are mapped or the pen or font is read, as those use the matrix it leaves.
 */
#include "render/interchange/emf_import_state.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>

#include "model/geometry/fixed.h"
#include "model/geometry/path.h"
#include "platform/gdi/text_bytes.h"
#include "render/raster/affine.h"
#include "render/interchange/import_range.h"

namespace penmoor {

namespace {

int32_t ClampToInt32(double v) {
  // The negated test sends NaN to the lower bound as well.
  if (!(v > std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (v >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::lround(v));
}

Matrix ToMatrix(const Affine& m) {
  return {ClampToInt32(m.a * kFixedOne), ClampToInt32(m.b * kFixedOne), ClampToInt32(m.c * kFixedOne),
          ClampToInt32(m.d * kFixedOne), ClampToInt32(m.tx),          ClampToInt32(m.ty)};
}

constexpr uint32_t kOpaque = 0xFF000000;
constexpr int16_t kDefaultTextSize = 240;
// Heavier fonts import as bold.
constexpr int32_t kNormalWeight = 400;

int16_t ClampToInt16(int64_t v) {
  return static_cast<int16_t>(std::clamp<int64_t>(v, 0, std::numeric_limits<int16_t>::max()));
}

}  // namespace

EmfImportState::EmfImportState(CPicObj& t, const Matrix& b)
    : target(t), base(b), current(b), currentAffine(FromMatrix(b)), line{}, fill{} {
  line.kind = kLineSolid;
  line.colour = kOpaque;
  line.width = 1;
  fill.kind = kFillSolid;
  fill.colour = 0xFFFFFFFF;
  text.SetDefault();
}

void EmfImportState::UpdateMatrix() {
  currentAffine = Then(player_->RecordToOutput(), FromMatrix(base));
  // The rounded copy serves pen widths and font heights; points use the unrounded matrix, since an
  // error in a factor grows with the coordinate.
  current = ToMatrix(currentAffine);
}

bool EmfImportState::ToTwips(const Point& p, Point& out) const {
  const Affine& m = currentAffine;
  // Both results are worked out before out is written, as callers pass the same point for p and
  // out.
  const double x = m.a * p.x + m.c * p.y + m.tx;
  const double y = m.b * p.x + m.d * p.y + m.ty;
  // NaN fails too.
  if (!(std::fabs(x) <= double{kImportRange} && std::fabs(y) <= double{kImportRange})) return false;
  out = {static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y))};
  return true;
}

bool EmfImportState::PathToTwips(Path& path) const {
  for (uint16_t i = 0; i < path.count; ++i) {
    Point p{path.entries[i].x, path.entries[i].y};
    if (!ToTwips(p, p)) return false;
    path.entries[i].x = p.x;
    path.entries[i].y = p.y;
  }
  return true;
}

void EmfImportState::ReadPen() {
  const MetaPen& pen = player_->State().pen;
  line = LineStyle{};
  line.kind = kLineSolid;
  line.colour = kOpaque | (pen.color & 0xFFFFFF);
  const uint32_t style = pen.style & PS_STYLE_MASK;
  // Dash patterns are not kept; styles drawn from a user pattern or every
  // other pixel have no plain equivalent and draw nothing here.
  if (style == PS_NULL || style >= PS_USERSTYLE) {
    line.width = 0;
    return;
  }
  // Wider than the drawing area is no pen; the clamp keeps the scaling exact.
  constexpr int32_t kMaxPenWidth = 1 << 24;
  // A width of 0 still draws, one twip wide; the upper end is 32767.
  line.width = std::max<int16_t>(1, ClampToInt16(Matrix::ScaleLength(current, std::clamp(pen.width, 0, kMaxPenWidth))));
}

void EmfImportState::ReadBrush() {
  const MetaBrush& brush = player_->State().brush;
  fill = FillStyle{};
  fill.kind = kFillSolid;
  switch (brush.style) {
    // Hatches and patterns become plain fills, of the brush colour here and of opaque black in the
    // next group.
    case BS_SOLID:
    case BS_HATCHED:
    case BS_PATTERN: fill.colour = kOpaque | (brush.color & 0xFFFFFF); break;
    case BS_DIBPATTERN:
    case BS_DIBPATTERNPT:
    case BS_PATTERN8X8:
    case BS_DIBPATTERN8X8: fill.colour = kOpaque; break;
    default: fill.colour = 0; break;  // BS_NULL and unknown styles: no fill
  }
}

void EmfImportState::ReadFont() {
  const DcState& dc = player_->State();
  const MetaFont& font = dc.font;
  textAlign = dc.textAlign;
  text.SetDefault();
  // TA_CENTER includes the bit of TA_RIGHT, so it has to be tested first and as a whole.
  if ((textAlign & TA_CENTER) == TA_CENTER)
    text.alignment = kAlignCentre;
  else if (textAlign & TA_RIGHT)
    text.alignment = kAlignRight;
  else
    text.alignment = kAlignLeft;
  if (!font.faceName.empty()) {
    const QString face = QString::fromUtf16(font.faceName.data(), qsizetype(font.faceName.size()));
    text.charSet = font.charSet;
    text.SetFaceName(EncodeTextBytes(face, font.charSet).c_str());
  }
  text.pitchAndFamily = font.pitchAndFamily;
  text.charSet = font.charSet;
  // The height runs along the record's y axis, whatever the rotation.
  const double yScale = std::hypot(double(current.c), double(current.d)) / kFixedOne;
  // A height of -12 at a scale of 20 gives 240; the sign is dropped and the cap keeps the cast in
  // range.
  text.size = int16_t(std::min(std::round(std::fabs(font.height * yScale)), double(INT16_MAX)));
  if (text.size == 0) text.size = kDefaultTextSize;
  text.bold = font.weight > kNormalWeight ? 1 : 0;
  text.italic = font.italic != 0 ? 1 : 0;
  // Tenths of a degree anticlockwise become 16.16 degrees clockwise: 900 gives -5898240, which is
  // -90. Taking the remainder first keeps the result within int32_t.
  escapement = static_cast<int32_t>(int64_t{font.escapement % 3600} * 65536 / -10);
  text.colour = kOpaque | (dc.textColor & 0xFFFFFF);
}

}  // namespace penmoor
