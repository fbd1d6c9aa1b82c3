// Drawing a text: its frame for drag feedback, or its box while edited
// and its lines as runs of one style through the renderer's text
// operation, or as glyph outlines filled by its scan converter when the
// renderer asks for outline text.
#include "model/geometry/fixed.h"
#include "model/geometry/path.h"
#include "model/planar/styles.h"
#include "model/text/glyph_placement.h"
#include "model/text/pic_text.h"
#include "model/text/text_outlines.h"
#include "render/renderer/renderer.h"

namespace penmoor {
namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;
constexpr uint32_t kPlaceholderGrey = 0xFF808080;
// The width handle: a circle with auto width, a square without.
constexpr uint32_t kWidthHandleAuto = HandleFlags::White | HandleFlags::Circle;
constexpr uint32_t kWidthHandleFixed = HandleFlags::White | 0x01;
// Runs are cut once they hold more than this many bytes, which keeps
// them within what every back end's text call takes.
constexpr int kDrawRunCut = 249;
constexpr int kDrawRunBuffer = kDrawRunCut + 2;

LineStyle ThinLine(uint32_t colour) {
  LineStyle line{};
  line.kind = kLineSolid;
  line.colour = colour;
  line.width = 1;
  return line;
}

FillStyle SolidFill(uint32_t colour) {
  FillStyle fill{};
  fill.kind = kFillSolid;
  fill.colour = colour;
  return fill;
}

void DrawRect(CRenderer& r, const Rect& rect, const LineStyle* line, const FillStyle* fill) {
  Path path;
  if (MakeRectPath(path, rect) == 0) r.DrawPath(path, line, fill);
}

// One run of characters of one style, collected for the renderer.
struct DrawRun {
  char bytes[kDrawRunBuffer];
  int32_t advances[kDrawRunBuffer];
  int count = 0;
  int64_t startPen = 0;
  int64_t endPen = 0;
  int16_t style = -1;
};

class LineDrawer {
 public:
  LineDrawer(const CPicText& text, CRenderer& r) : text_(text), r_(r) {}

  void Draw(const TextLine& line) {
    DrawRun run;
    int64_t pen = line.x;
    for (int32_t k = line.first; k < line.first + line.count; ++k) {
      const TextChar& c = text_.chars[k];
      if (c.code != kParagraphEnd) {
        if (run.count > 0 && run.style != c.style) Flush(line, run);
        if (run.count == 0) {
          run.style = c.style;
          run.startPen = pen;
        }
        if (c.code > 0xFF) {
          Append(run, static_cast<char>(c.code >> 8), c.laidAdvance);
          Append(run, static_cast<char>(c.code & 0xFF), 0);
        } else {
          Append(run, static_cast<char>(c.code), c.laidAdvance);
        }
        run.endPen = pen + c.laidAdvance;
      }
      pen += c.laidAdvance;
      if (run.count > kDrawRunCut) Flush(line, run);
    }
    if (run.count > 0) Flush(line, run);
  }

 private:
  static void Append(DrawRun& run, char byte, int32_t advance) {
    run.bytes[run.count] = byte;
    run.advances[run.count++] = advance;
  }

  void Flush(const TextLine& line, DrawRun& run) {
    int16_t shift = 0;
    const TextStyle style = GlyphStyleOf(text_.styles[run.style], shift);
    const Point origin{SaturateInt32(run.startPen), line.baseline + shift};
    const bool drawn =
        (WantsOutlineText(r_) && DrawTextOutlines(r_, run.count, origin, run.bytes, run.advances, style)) ||
        r_.DrawText(run.count, origin, run.bytes, run.advances, style);
    if (!drawn && (r_.flagsB & RenderFlagsB::Printing) == 0) DrawPlaceholder(line, run);
    run.count = 0;
  }

  // Where the back end cannot draw the text, a box shows where it is.
  void DrawPlaceholder(const TextLine& line, const DrawRun& run) {
    Rect area;
    Rect::FromCoords(SaturateInt32(run.startPen), line.baseline - line.ascent, SaturateInt32(run.endPen),
                     line.baseline, area);
    if ((r_.flagsA & RenderFlagsA::FullDrawing) != 0) {
      const FillStyle grey = SolidFill(kPlaceholderGrey);
      DrawRect(r_, area, nullptr, &grey);
    } else {
      const bool dimmed = (r_.flagsA & RenderFlagsA::Dimmed) != 0;
      const LineStyle outline = ThinLine(dimmed ? kPlaceholderGrey : kOpaqueBlack);
      DrawRect(r_, area, &outline, nullptr);
    }
  }

  const CPicText& text_;
  CRenderer& r_;
};

}  // namespace

void CPicText::Draw(CRenderer& r) const {
  if (r.skipObject == this) return;
  if ((r.flagsA & RenderFlagsA::OnlyChanged) != 0 && (flags & kObjBoundsChanged) == 0) return;
  EnsureLayout();
  RenderState state;
  r.SaveState(state);
  r.ConcatObjectMatrix(matrix);
  if (Rect::Overlaps(r.drawingClip, inkBounds)) {
    if ((r.flagsA & RenderFlagsA::FramesOnly) != 0) {
      const LineStyle line = ThinLine(kOpaqueBlack);
      DrawRect(r, frame, &line, nullptr);
    } else {
      if ((r.flagsA & RenderFlagsA::EditedText) != 0) {
        const LineStyle line = ThinLine(kOpaqueBlack);
        const FillStyle white = SolidFill(kOpaqueWhite);
        DrawRect(r, box, &line, &white);
        Point handle;
        Rect::HandlePoint(box, kFrameWidthHandle, handle);
        r.DrawHandle(handle, autoWidth ? kWidthHandleAuto : kWidthHandleFixed);
      }
      LineDrawer drawer(*this, r);
      Rect drawnInk;
      Rect::SetEmpty(drawnInk);
      for (const TextLine& line : lines) {
        Rect extent = line.ink;
        Rect::IncludePoint({line.x, line.baseline - line.ascent}, extent);
        if (!Rect::Overlaps(r.drawingClip, extent)) continue;
        drawer.Draw(line);
        Rect::Union(drawnInk, line.ink, drawnInk);
      }
      Rect device;
      Matrix::TransformRect(r.currentMatrix, drawnInk, device);
      Rect::Union(r.drawnBounds, device, r.drawnBounds);
    }
  }
  if ((flags & kObjSelected) != 0 && parent != nullptr && parent == r.selectionGroup) {
    r.DrawSelectionFrame(box);
  }
  r.RestoreState(state);
}

}  // namespace penmoor
