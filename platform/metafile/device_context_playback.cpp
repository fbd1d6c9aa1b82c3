/*
 * Turns metafile records into calls on a DeviceContext. OnRecord sorts them: lines and shapes are
 * first collected in path_ by ReplayOnPath, then DrawPath traces them in output coordinates and
 * fills or strokes them, while texts and bitmaps are drawn directly. The same path_ serves both a
 * single drawing record and a whole path bracket, so when OnRecord clears it decides what the next
 * DrawPath shows.
 */
#include "platform/metafile/device_context_playback.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "platform/metafile/emf_records.h"
#include "render/raster/dib_image.h"

namespace penmoor {

namespace {

// Rounds to the nearest unit: x 5 at scale 0.5 with offset 10 is 12.5 and gives 13. The clamp to
// 2^30 either way comes before the cast, because casting a double outside the int32_t range is
// undefined.
Point Map(const Affine& m, const Point& p) {
  auto clamp = [](double v) { return int32_t(std::clamp(std::round(v), -double(1 << 30), double(1 << 30))); };
  return {clamp(m.a * p.x + m.c * p.y + m.tx), clamp(m.b * p.x + m.d * p.y + m.ty)};
}

// How much a length grows under the transform (its mean scale).
double LengthScale(const Affine& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

Pen PenOf(const MetaPen& pen, const Affine& m) {
  const uint32_t style = pen.style & PS_STYLE_MASK;
  if (style == PS_NULL) return kNullPen;
  // The width grows by the square root of the transform's area factor: scales of 2 and 8 give 4,
  // so a pen 3 wide becomes 12. The absolute value in LengthScale keeps this valid when the
  // transform mirrors.
  const int32_t width = int32_t(std::clamp(std::round(pen.width * LengthScale(m)), 0.0, double(1 << 20)));
  return {style == PS_INSIDEFRAME ? PenStyle::InsideFrame : PenStyle::Solid, width, pen.color & 0xFFFFFF};
}

Brush BrushOf(const MetaBrush& brush) {
  switch (brush.style) {
    case BS_SOLID:
    case BS_HATCHED:
    case BS_PATTERN: return {BrushKind::Solid, brush.color & 0xFFFFFF};
    case BS_NULL: return kNullBrush;
    default: return kBlackBrush;  // pattern bitmaps are not drawn
  }
}

// Tells OnRecord which records have an inside to fill; the others, such as polylines and arcs, are
// only stroked.
bool IsFilledShape(uint32_t type) {
  switch (type) {
    case EMR_POLYGON:
    case EMR_POLYPOLYGON:
    case EMR_POLYGON16:
    case EMR_POLYPOLYGON16:
    case EMR_RECTANGLE:
    case EMR_ELLIPSE:
    case EMR_ROUNDRECT:
    case EMR_CHORD:
    case EMR_PIE: return true;
    default: return false;
  }
}

}  // namespace

// Points and types run in parallel, one type per point, with the close flag added to the type of a
// figure's last point.
void DeviceContextPlayback::TracePath(const Affine& m) {
  const std::vector<Point>& points = path_.Points();
  const std::vector<uint8_t>& types = path_.Types();
  dc_.BeginPath();
  Point start{0, 0};
  for (size_t i = 0; i < points.size(); ++i) {
    const uint8_t type = types[i] & ~PT_CLOSEFIGURE;
    bool closes = (types[i] & PT_CLOSEFIGURE) != 0;
    if (type == PT_MOVETO) {
      start = Map(m, points[i]);
      dc_.MoveTo(start);
    } else if (type == PT_BEZIERTO && i + 2 < points.size()) {
      const POINT bezier[] = {Map(m, points[i]), Map(m, points[i + 1]), Map(m, points[i + 2])};
      // A curve takes three points and its close flag sits on the third, its end point, so the
      // flag read from the first is not enough.
      closes = closes || (types[i + 2] & PT_CLOSEFIGURE);
      dc_.PolyBezierTo(bezier, 3);
      i += 2;
    } else {
      // Also takes curve points with fewer than three left, so the index never runs past the end.
      dc_.LineTo(Map(m, points[i]));
    }
    if (closes) dc_.LineTo(start);
  }
  dc_.EndPath();
}

void DeviceContextPlayback::DrawPath(const MetafilePlayer& player, bool stroke, bool fill) {
  if (path_.Empty()) return;
  const DcState& s = player.State();
  const Affine m = player.RecordToOutput();
  dc_.SetPolyFillMode(s.polyFillMode == WINDING ? PolyFillMode::Winding : PolyFillMode::Alternate);
  // A device path serves one fill or one stroke, so it is traced once for each.
  if (fill) {
    dc_.SelectBrush(BrushOf(s.brush));
    TracePath(m);
    dc_.FillPath();
  }
  // Stroking comes after filling so that the outline lies on top of the fill.
  if (stroke) {
    dc_.SelectPen(PenOf(s.pen, m));
    TracePath(m);
    dc_.StrokePath();
  }
}

void DeviceContextPlayback::DrawText(const EmfRecord& r, size_t at, bool wide, const MetafilePlayer& player) {
  std::optional<EmrText> t = ReadEmrText(r, at, wide);
  if (!t) return;
  const DcState& s = player.State();
  const Affine m = player.RecordToOutput();
  if (t->options & ETO_OPAQUE) {
    const Point a = Map(m, {t->clip.left, t->clip.top});
    const Point b = Map(m, {t->clip.right, t->clip.bottom});
    // A mirroring transform swaps the corners: top 10 and bottom 30 map to -10 and -30, which are
    // put back in order as -30 and -10.
    dc_.FillRect({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}, s.bkColor);
  }
  // Tested only after the background is filled, since a text without characters can still carry an
  // opaque rectangle. Glyph indices are not character codes, so they cannot be drawn as text
  // bytes.
  if (t->chars == 0 || (t->options & ETO_GLYPH_INDEX)) return;
  const std::string bytes = EmrTextBytes(r, *t, wide, s.font.charSet);
  FontSpec font;
  font.faceName = QString::fromUtf16(s.font.faceName.data(), qsizetype(s.font.faceName.size())).toStdString();
  // The length of the transformed vertical unit, so rotation keeps the text size: at a quarter
  // turn d is 0 but c is 1 or -1.
  const double yScale = std::hypot(m.c, m.d);
  font.height = std::max(1, int32_t(std::min(std::fabs(s.font.height * yScale), double(1 << 20))));
  font.escapement = s.font.escapement;
  font.bold = s.font.weight > 400;
  font.italic = s.font.italic != 0;
  font.charSet = s.font.charSet;
  font.pitchAndFamily = s.font.pitchAndFamily;
  dc_.SelectFont(font);
  dc_.SetTextColor(s.textColor);
  dc_.SetBkMode(s.bkMode == OPAQUE ? BackgroundMode::Opaque : BackgroundMode::Transparent);
  // TA_BASELINE (24) contains the bit of TA_BOTTOM (8), so the masked value must equal it; a test
  // for non-zero would take bottom alignment for baseline.
  dc_.SetTextAlign((s.textAlign & TA_BASELINE) == TA_BASELINE ? TextAlign::BaselineLeft : TextAlign::TopLeft);
  const Point p = Map(m, t->reference);
  dc_.ExtTextOut(p.x, p.y, bytes.data(), int32_t(bytes.size()), nullptr);
}

void DeviceContextPlayback::DrawBitmap(const EmfRecord& r, const MetafilePlayer& player) {
  std::optional<BitmapRecord> b = ReadBitmapRecord(r);
  if (!b || b->usage != DIB_RGB_COLORS || b->offBmi == 0) return;
  // The offsets and sizes come from the record itself, so they are checked against its bytes
  // before pointers are made from them.
  if (!r.Holds(b->offBmi, b->cbBmi) || !r.Holds(b->offBits, b->cbBits)) return;
  const Rect source{b->xSrc, b->xSrc + b->cxSrc, b->ySrc, b->ySrc + b->cySrc};
  DibImage image;
  if (!image.LoadFromDib(r.bytes.data() + b->offBmi, b->cbBmi, r.bytes.data() + b->offBits, b->cbBits, &source))
    return;
  const Affine m = player.RecordToOutput();
  const Point a = Map(m, {b->xDest, b->yDest});
  // The far corner is summed in 64 bits, because position plus extent can exceed int32_t.
  const Point c = Map(m, {int32_t(std::clamp<int64_t>(int64_t{b->xDest} + b->cxDest, INT32_MIN, INT32_MAX)),
                          int32_t(std::clamp<int64_t>(int64_t{b->yDest} + b->cyDest, INT32_MIN, INT32_MAX))});
  dc_.StretchDIBits({a.x, a.y, c.x, c.y}, {0, 0, image.width, image.height}, image.View(), RasterOp::SrcCopy);
}

void DeviceContextPlayback::OnRecord(const EmfRecord& r, const MetafilePlayer& player) {
  const bool inBracket = player.PathDepth() > 0;
  switch (r.type) {
    case EMR_BEGINPATH:
    case EMR_ABORTPATH: path_.Clear(); return;
    case EMR_FILLPATH: DrawPath(player, false, true); path_.Clear(); return;
    case EMR_STROKEPATH: DrawPath(player, true, false); path_.Clear(); return;
    case EMR_STROKEANDFILLPATH: DrawPath(player, true, true); path_.Clear(); return;
    case EMR_EXTTEXTOUTA:
    case EMR_EXTTEXTOUTW:
      // Inside a path bracket text is left out, neither drawn nor added to the path.
      if (!inBracket) DrawText(r, kEmrExtTextOutTextOffset, r.type == EMR_EXTTEXTOUTW, player);
      return;
    case EMR_BITBLT:
    case EMR_STRETCHBLT:
    case EMR_SETDIBITSTODEVICE:
    case EMR_STRETCHDIBITS: DrawBitmap(r, player); return;
    default: break;
  }
  // Within a bracket drawing records only add to path_, which waits there for the fill or stroke
  // record that draws it.
  if (!IsDrawingRecord(r.type) || inBracket) {
    ReplayOnPath(path_, r, player.State());  // the current position, a figure's end
    return;
  }
  // A bracket that was ended but never painted may have left points here, which would be drawn
  // along with this record.
  path_.Clear();
  if (ReplayOnPath(path_, r, player.State()) && !path_.Empty())
    DrawPath(player, true, IsFilledShape(r.type));
  // Keeps this record's points out of a later fill or stroke record.
  path_.Clear();
}

void PlayEnhMetaFile(const EnhMetaFile& metafile, DeviceContext& dc, const RECT& output) {
  DeviceContextPlayback playback(dc);
  MetafilePlayer(metafile, output).Play(playback);
}

}  // namespace penmoor
