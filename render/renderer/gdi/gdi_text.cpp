// Text of CGdiRenderer: the strategies and the order DrawText tries them.
#include <algorithm>
#include <memory>

#include "model/geometry/fixed.h"
#include "model/geometry/trig.h"
#include "model/text/glyph_outliner.h"
#include "model/text/glyph_placement.h"
#include "model/text/text_outlines.h"
#include "model/text/text_style.h"
#include "render/renderer/gdi/gdi_conversions.h"
#include "render/renderer/gdi/gdi_renderer.h"
#include "render/renderer/passthrough_section.h"
#include "render/renderer/point_list.h"

namespace penmoor {
namespace {

// Draws a run of characters on a device context by trying one strategy after another until one
// returns true. DrawTextWithFont gives the device a whole run with a font already scaled and
// turned to fit currentMatrix, while DrawTextTransformed leaves the font unscaled and lets the
// world transform do that work. The outline and glyph bitmap strategies go character by character
// with ForEachRunChar, using advances that RunAdvances measures when the caller has none. Fonts,
// brushes and text settings are held by scope objects, so an early return puts the previous ones
// back.
constexpr int kFix = 16;  // fraction bits of the matrix and of scales
constexpr uint32_t kBlackStyleColour = 0xFF000000;
constexpr COLORREF kDimmedTextColor = 0x808080;

// The device font of a style at an em height and average width in the
// device's units.
FontSpec FontOf(const TextStyle& style, int32_t height, int32_t width) {
  FontSpec font;
  font.faceName = style.faceName;
  font.height = height;
  font.width = width;
  font.bold = style.bold != 0;
  font.italic = style.italic != 0;
  font.charSet = style.charSet;
  font.pitchAndFamily = style.pitchAndFamily;
  return font;
}

bool IsTrueType(const TextStyle& style) { return (style.styleFlags & kStyleTrueType) != 0; }

// Glyph contours into a point list through the glyph's matrix.
class PointListSink : public GlyphCurveSink {
 public:
  PointListSink(CPointList& list, const Matrix& glyph) : list_(list), glyph_(glyph) {}
  void AddCurve(const Curve& c) override { list_.AddCurve(c, glyph_); }
  void EndContour() override { list_.ClosePolygon(); }

 private:
  CPointList& list_;
  // Held by reference because DrawOutlinePolygons rewrites the matrix for each glyph while the
  // sink stays the same; the matrix must outlive the sink.
  const Matrix& glyph_;
};

// Selects what it is given and puts back what was there when it goes.
template <class T, T (DeviceContext::*Select)(const T&)>
class Selected {
 public:
  Selected(DeviceContext& dc, const T& value) : dc_(dc), previous_((dc.*Select)(value)) {}
  ~Selected() { (dc_.*Select)(previous_); }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  DeviceContext& dc_;
  T previous_;
};
using SelectedFont = Selected<FontSpec, &DeviceContext::SelectFont>;
using SelectedBrush = Selected<Brush, &DeviceContext::SelectBrush>;

// Baseline-aligned, transparent text in a colour, restored afterwards.
class TextSettings {
 public:
  // Each setter returns the value it replaces. With baseline alignment the point given to
  // ExtTextOut is the pen position on the baseline, where the device's default is the top of the
  // cell.
  TextSettings(DeviceContext& dc, COLORREF color)
      : dc_(dc),
        color_(dc.SetTextColor(color)),
        align_(dc.SetTextAlign(TextAlign::BaselineLeft)),
        mode_(dc.SetBkMode(BackgroundMode::Transparent)) {}
  ~TextSettings() {
    dc_.SetBkMode(mode_);
    dc_.SetTextAlign(align_);
    dc_.SetTextColor(color_);
  }
  TextSettings(const TextSettings&) = delete;
  TextSettings& operator=(const TextSettings&) = delete;

 private:
  DeviceContext& dc_;
  COLORREF color_;
  TextAlign align_;
  BackgroundMode mode_;
};

}  // namespace

COLORREF CGdiRenderer::TextColor(const TextStyle& style) const {
  const bool dimmed = (flagsA & RenderFlagsA::Dimmed) != 0;
  if (flagsA & RenderFlagsA::FullDrawing) {
    return GdiColor(dimmed ? LightenColor(style.colour) : style.colour);
  }
  // Without FullDrawing the style's colour is ignored: text is black, or mid grey when dimmed.
  return GdiColor(dimmed ? kDimmedTextColor : 0);
}

Brush CGdiRenderer::TextBrush(const TextStyle& style) const {
  if (flagsA & RenderFlagsA::FullDrawing) return Brush{BrushKind::Solid, TextColor(style)};
  return (flagsA & RenderFlagsA::Dimmed) ? kGrayBrush : kBlackBrush;
}

bool CGdiRenderer::DrawText(int count, const Point& origin, const char* bytes,
                            const int32_t* advances, const TextStyle& style) {
  // Metafiles get only these two strategies, and the style as given, since the black substitution
  // comes later.
  if (flagsA & RenderFlagsA::MetafileOutput) {
    return DrawTextWithFont(count, origin, bytes, advances, style) ||
           DrawTextOutlines(count, origin, bytes, advances, style);
  }
  TextStyle drawn = style;
  if (flagsA & RenderFlagsA::BlackAndWhite) drawn.colour = kBlackStyleColour;
  if (WantsOutlineText(*this) && DrawTextOutlines(count, origin, bytes, advances, drawn)) return true;
  if (DrawTextWithFont(count, origin, bytes, advances, drawn)) return true;
  if ((flagsB & RenderFlagsB::AdvancedMode) &&
      DrawTextTransformed(count, origin, bytes, advances, drawn)) {
    return true;
  }
  if (redirect) {
    const PassthroughScope section(redirect);
    if (redirect->DrawText(count, origin, bytes, advances, drawn)) return true;
  }
  if (IsTrueType(drawn) && DrawTextGlyphBitmaps(count, origin, bytes, advances, drawn)) return true;
  // Last resort even when outlines were not wanted above; a font that is not TrueType fails here
  // at once and the run stays undrawn.
  return DrawTextOutlines(count, origin, bytes, advances, drawn);
}

// When measured, the result has one entry per byte, not per character: a double-byte character's
// advance sits at its lead byte and its second byte keeps 0. A face that cannot be created gives
// all zeros, a negative count an empty list.
std::vector<int32_t> CGdiRenderer::RunAdvances(int count, const char* bytes, const int32_t* advances,
                                               const TextStyle& style) const {
  if (advances) return std::vector<int32_t>(advances, advances + std::max(count, 0));
  std::vector<int32_t> measured(std::max(count, 0), 0);
  const std::unique_ptr<FontFace> face = style.CreateFont(style.size);
  if (face == nullptr) return measured;
  for (int i = 0; i < count; ++i) {
    const auto byte = static_cast<uint8_t>(bytes[i]);
    if (style.IsLeadByte(byte) && i + 1 < count) {
      measured[i] = face->Advance(static_cast<uint16_t>(byte << 8 | static_cast<uint8_t>(bytes[i + 1])));
      ++i;
    } else {
      measured[i] = face->Advance(byte);
    }
  }
  return measured;
}

bool CGdiRenderer::DrawTextOutlines(int count, const Point& origin, const char* bytes,
                                    const int32_t* advances, const TextStyle& style) {
  if (!IsTrueType(style)) return false;
  const std::vector<int32_t> run = RunAdvances(count, bytes, advances, style);
  if (scanConverter) return ::penmoor::DrawTextOutlines(*this, count, origin, bytes, run.data(), style);
  return DrawOutlinePolygons(count, origin, bytes, run.data(), style);
}

bool CGdiRenderer::DrawOutlinePolygons(int count, const Point& origin, const char* bytes,
                                       const int32_t* advances, const TextStyle& style) {
  const std::unique_ptr<FontFace> face = style.CreateFont(kGlyphOutlineHeight);
  if (face == nullptr) return false;
  DeviceContext& dc = *deviceContext_;
  const SelectedBrush brush(dc, TextBrush(style));
  dc.SelectPen(kNullPen);
  CPointList list(flatness);
  Matrix glyph;
  PointListSink sink(list, glyph);
  GlyphOutliner outliner(sink);
  outliner.SetFace(face.get());
  bool drawn = true;
  ForEachRunChar(count, bytes, advances, style, origin.x, [&](uint16_t code, int32_t penX) {
    if (!drawn) return;
    PlaceGlyph(style.size, {penX, origin.y}, currentMatrix, glyph);
    drawn = outliner.OutlineChar(code);
    if (!drawn) return;
    // An empty list or a single point encloses nothing. Filling glyph by glyph keeps overlapping
    // neighbours from cancelling each other under an alternating fill mode.
    if (list.polygonCount > 1 || (list.polygonCount == 1 && list.polygonCounts[0] > 1)) {
      FillPolygons(list.points, list.polygonCounts, list.polygonCount);
    }
    list.Reset();
  });
  return drawn;
}

bool CGdiRenderer::DrawTextWithFont(int count, const Point& origin, const char* bytes,
                                    const int32_t* advances, const TextStyle& style) {
  const Matrix& m = currentMatrix;
  FontSpec font;
  int32_t scale;
  if (Matrix::IsUprightScale(m)) {
    // Height follows the vertical scale and width the horizontal one, so uneven scales still fit:
    // with m.d at 2.0 and m.a at 1.0 only the height doubles.
    font = FontOf(style, FixMul(m.d, style.size, kFix), FixMul(m.a, style.avgCharWidth, kFix));
    scale = m.a;
  } else if (IsRotationScale(m) && !(flagsA & RenderFlagsA::MetafileOutput)) {
    // The length of the transformed x axis is the uniform scale: a = b = 46341 is 45 degrees at
    // about 65536, or 1.0.
    const int32_t length = Point::Length({m.a, m.b});
    const int32_t angle = FixAtan2(m.b, m.a, kFix, kFix);  // 16.16 degrees
    font = FontOf(style, FixMul(length, style.size, kFix), FixMul(length, style.avgCharWidth, kFix));
    // Escapement counts counter-clockwise while a positive angle turns clockwise on a y-down
    // device, hence the sign: 45 degrees gives -450.
    font.escapement = FixMul(-angle, 10, kFix);  // tenths of a degree
    scale = length;
  } else {
    return false;
  }
  DeviceContext& dc = *deviceContext_;
  const SelectedFont selected(dc, font);
  FlushRaster();
  const TextSettings settings(dc, TextColor(style));
  Point at;
  Matrix::TransformPoint(m, origin, at);
  if (advances == nullptr) return dc.ExtTextOut(at.x, at.y, bytes, count, nullptr);

  // A device font takes a limited run; a double-byte character is never cut.
  int32_t sent = std::min(count, kMaxFontRunBytes);
  if (sent < count && sent > 0) {
    // Characters are walked from the start because a second byte can look like a lead byte. If 254
    // single bytes precede a double-byte character, the walk goes from 254 to 256, past 255, so
    // sent drops to 254.
    int32_t lead = 0;
    while (lead < sent) lead += style.IsLeadByte(static_cast<uint8_t>(bytes[lead])) ? 2 : 1;
    if (lead > sent) --sent;
  }
  // Spacings from the scaled running sums, so rounding never accumulates.
  std::vector<int32_t> spacings(std::max(sent, 0));
  int64_t sum = 0;
  int32_t previous = 0;
  for (int32_t i = 0; i < sent; ++i) {
    sum += advances[i];
    // At scale 1.5, advances 3 and 3 give spacings that sum to 9 whichever way 4.5 rounds;
    // rounding each alone would give 8 or 10. The sum is 64 bits wide and is clamped to fit
    // FixMul.
    const int32_t scaled = FixMul(SaturateInt32(sum), scale, kFix);
    spacings[i] = scaled - previous;
    previous = scaled;
  }
  return dc.ExtTextOut(at.x, at.y, bytes, sent, spacings.data());
}

bool CGdiRenderer::DrawTextTransformed(int count, const Point& origin, const char* bytes,
                                       const int32_t* advances, const TextStyle& style) {
  FlushRaster();
  DeviceContext& dc = *deviceContext_;
  const int saved = dc.SaveDC();
  bool drawn = false;
  {
    // Size, origin and advances all stay in drawing units, as the world transform scales them;
    // scaling here too would apply the matrix twice.
    const SelectedFont font(dc, FontOf(style, style.size, style.avgCharWidth));
    const TextSettings settings(dc, TextColor(style));
    XFORM xform;
    MatrixToXform(currentMatrix, xform);
    if (dc.ModifyWorldTransform(xform, WorldTransformMode::RightMultiply)) {
      drawn = dc.ExtTextOut(origin.x, origin.y, bytes, count, advances);
    }
  }
  // The block has ended, so font and text settings are already back; this drops the world
  // transform, whether or not the text was drawn.
  dc.RestoreDC(saved);
  return drawn;
}

bool CGdiRenderer::DrawTextGlyphBitmaps(int count, const Point& origin, const char* bytes,
                                        const int32_t* advances, const TextStyle& style) {
  if (!IsTrueType(style)) return false;
  FlushRaster();
  DeviceContext& dc = *deviceContext_;
  const SelectedFont font(dc, FontOf(style, kGlyphBitmapHeight, 0));
  const SelectedBrush brush(dc, TextBrush(style));
  const Matrix& m = currentMatrix;
  // A 16.16 factor from the 64-unit font to the style's size: size 96 gives 1.5, or 98304.
  const int32_t f = FixDiv(style.size, kGlyphBitmapHeight, kFix);
  // The second row's sign turns the glyph's y-up coordinates downward.
  const GlyphMatrix glyphMatrix{FixMul(f, m.a, kFix), FixMul(f, m.b, kFix), -FixMul(f, m.c, kFix),
                                -FixMul(f, m.d, kFix)};
  const std::vector<int32_t> run = RunAdvances(count, bytes, advances, style);
  std::vector<uint8_t> bits;  // kept between characters, grown when needed
  bool drawn = true;
  ForEachRunChar(count, bytes, run.data(), style, origin.x, [&](uint16_t code, int32_t penX) {
    if (!drawn) return;
    GlyphBitmapMetrics metrics{};
    const int32_t size = dc.GetGlyphBitmap(code, glyphMatrix, metrics, nullptr, 0);
    if (size == 0) return;  // a blank glyph: only the pen moves
    // PaintGlyphMask gets no byte count, only the box, so the size must equal stride times rows or
    // the bits would be misread.
    if (size < 0 || size != GlyphMaskStride(metrics.blackBoxX) * metrics.blackBoxY) {
      drawn = false;
      return;
    }
    if (static_cast<int32_t>(bits.size()) < size) bits.resize(size);
    if (dc.GetGlyphBitmap(code, glyphMatrix, metrics, bits.data(), size) != size) {
      drawn = false;
      return;
    }
    // The bitmap is already scaled and turned, so only the pen position is transformed. As the
    // glyph is upside down, glyphOrigin.y marks its lower edge on the device: pen.y 100, origin 0
    // and 10 rows paint from 90 down to 100.
    Point pen;
    Matrix::TransformPoint(m, {penX, origin.y}, pen);
    // The glyph's rows come bottom row first.
    dc.PaintGlyphMask(pen.x + metrics.glyphOrigin.x, pen.y + metrics.glyphOrigin.y - metrics.blackBoxY,
                      GlyphMask{bits.data(), metrics.blackBoxX, metrics.blackBoxY, true});
  });
  return drawn;
}

}  // namespace penmoor
