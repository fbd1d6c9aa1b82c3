// Painting the page: the erase of the desk and the page, the clip of the
// prepared DC, and the page's objects through the GDI renderer and, in
// Normal quality and better, the scan converter.
#include <QPainter>
#include <memory>

#include "editing/view/tablo_view.h"
#include "model/document/page_application.h"
#include "model/document/tablo_doc.h"
#include "model/objects/pic_obj.h"
#include "platform/gdi/painter_device_context.h"
#include "render/raster/app_palette.h"
#include "render/raster/scan_converter.h"
#include "render/renderer/gdi/gdi_renderer.h"

namespace penmoor {

namespace {

// The desk around the page, and a page that could not be drawn.
constexpr COLORREF kDeskColor = 0xC0C0C0;
constexpr COLORREF kPageColor = 0xFFFFFF;
constexpr COLORREF kPageEdgeColor = 0x000000;
constexpr uint32_t kWhiteFillColour = 0xFFFFFFFF;
constexpr uint32_t kGridColour = 0xFFC0C0C0;
constexpr int16_t kGridLineTwips = 1;
// Pattern brushes repeat every 8 pixels: their origin follows the scroll
// modulo 8 so that patterns stay fixed to the page.
constexpr int32_t kBrushPhaseMask = 7;

RECT SizeRect(QSize size) { return {0, 0, size.width(), size.height()}; }

void AlignBrushWithPage(DeviceContext& dc, QPoint scroll) {
  dc.SetBrushOrigin(-scroll.x() & kBrushPhaseMask, -scroll.y() & kBrushPhaseMask);
}

// Fills the renderer's whole clip white as the drawing's first object,
// so the page's white costs no pass of its own.
void FillClipWhite(CRenderer& renderer, CScanConverter& scan) {
  Rect clip = renderer.drawingClip;
  // Rounding the clip into twips may leave its edge pixels partly
  // covered; one pixel more covers them, and the converter clips.
  Rect::Inset(-renderer.GetPixelSize(), clip);
  FillStyle white{};
  white.kind = kFillSolid;
  white.colour = kWhiteFillColour;
  scan.AdvancePass();
  if (!scan.BeginFill(&white, nullptr, Point{clip.xmin, clip.ymin}, EdgeKind::OneSided)) return;
  scan.LineTo(Point{clip.xmax, clip.ymin});
  scan.LineTo(Point{clip.xmax, clip.ymax});
  scan.LineTo(Point{clip.xmin, clip.ymax});
  scan.LineTo(Point{clip.xmin, clip.ymin});
}

}  // namespace

RECT CTabloView::PageDeviceRect() const { return SizeRect(TotalSize()); }

bool CTabloView::OnEraseBkgnd(DeviceContext& dc) {
  const QPoint scroll = GetDeviceScrollPosition();
  const QSize pageSize = TotalSize();
  const QRect page(-scroll, pageSize);
  AlignBrushWithPage(dc, scroll);
  for (const QRect& desk : QRegion(ClientRect()) - QRegion(page)) dc.FillRect(ToDeviceRect(desk), kDeskColor);

  const CTabloDoc* doc = TabloDoc();
  const bool gridShown = doc != nullptr && doc->gridFlags != 0;
  if (Buffer().HasBitmap() || (quality_ >= kQualityNormal && !gridShown)) {
    pageFillDeferred_ = 1;
  } else {
    dc.FillRect(ToDeviceRect(page), kPageColor);
  }
  // The bottom edge, then the right edge up to the top.
  const QPoint end = page.topLeft() + QPoint(pageSize.width(), pageSize.height());
  dc.FillRect({page.left(), end.y(), end.x(), end.y() + 1}, kPageEdgeColor);
  dc.FillRect({end.x(), page.top(), end.x() + 1, end.y() + 1}, kPageEdgeColor);
  return true;
}

void CTabloView::OnPrepareDC(DeviceContext& dc) {
  COffscreenView::OnPrepareDC(dc);
  dc.IntersectClipRect(PageDeviceRect());
  AlignBrushWithPage(dc, GetDeviceScrollPosition());
}

void CTabloView::OnDraw(DeviceContext& dc) {
  const WaitScope wait;
  const bool loaded = page_ != nullptr && page_->loaded != 0 && RootObject() != nullptr;
  try {
    if (loaded) {
      DrawPage(dc);
      return;
    }
  } catch (...) {
  }
  // A page that is not loaded, or whose drawing failed, shows grey.
  dc.FillRect(PageDeviceRect(), kDeskColor);
}

void CTabloView::DrawPage(DeviceContext& dc) {
  CTabloDoc& doc = *TabloDoc();
  CPicObj& root = *RootObject();
  CPicObj& group = EditedGroup() != nullptr ? *EditedGroup() : root;

  const RECT clip = dc.GetClipBox();
  CGdiRenderer renderer(&dc, &clip);
  renderer.EnableAdvancedMode();
  renderer.usePaletteColors = GetAppPalette() != nullptr;
  renderer.ConcatMatrix(viewMatrix_);
  if ((monochrome_ & kMonochromeDrawing) != 0) renderer.flagsA |= RenderFlagsA::BlackAndWhite;

  // The scan converter writes into the off-screen image; without one the
  // renderer draws everything through the device. One converter serves
  // every paint, so its buffers are grown once for the drawing.
  CScanConverter* scan = nullptr;
  bool pageFilled = false;
  if (quality_ >= kQualityNormal) {
    renderer.flagsA |= RenderFlagsA::FullDrawing;
    if (quality_ == kQualitySmoothText) renderer.flagsB |= RenderFlagsB::OutlineText;
    if (DibSection* target = dc.TargetDib()) {
      if (scanConverter_)
        scanConverter_->Retarget(clip, quality_ >= kQualitySmooth, target);
      else
        scanConverter_ = std::make_unique<CScanConverter>(clip, quality_ >= kQualitySmooth, target);
      scan = scanConverter_.get();
      scan->viewportOrigin = dc.ViewportOrigin();
      renderer.scanConverter = scan;
      renderer.UpdateTransform();
      if (pageFillDeferred_ != 0) {
        FillClipWhite(renderer, *scan);
        pageFilled = true;
      }
    }
  }
  if (!pageFilled && (Buffer().HasBitmap() || pageFillDeferred_ != 0)) dc.FillRect(clip, kPageColor);

  for (CPicObj* child = root.backmost; child != nullptr; child = child->front) {
    if ((child->flags & kObjBackground) != 0) child->Draw(renderer);
  }
  renderer.flagsC |= RenderFlagsC::SkipBackground;

  // The rest of the page shows dimmed behind the group being edited.
  if (&group != &root) {
    renderer.skipObject = &group;
    renderer.flagsA |= RenderFlagsA::Dimmed;
    root.Draw(renderer);
    renderer.flagsA &= ~RenderFlagsA::Dimmed;
    renderer.skipObject = nullptr;
  }

  // The grid lies over the dimmed page and under the edited group.
  if (doc.gridFlags != 0) {
    renderer.FlushRaster();
    renderer.scanConverter = nullptr;
    const LineStyle gridLine{kLineSolid, 0, kGridColour, kGridLineTwips, 0, {}};
    DrawGrid(renderer, (doc.gridFlags & kGridVertical) != 0 ? doc.gridSpacing : 0,
             (doc.gridFlags & kGridHorizontal) != 0 ? doc.gridSpacing : 0, Point{doc.bounds.xmin, doc.bounds.ymin},
             gridLine);
    renderer.scanConverter = scan;
    renderer.UpdateTransform();
  }

  if (CPicObj* text = textLink_.object) {
    renderer.skipObject = text;
    group.Draw(renderer);
    renderer.skipObject = nullptr;
    renderer.flagsA |= RenderFlagsA::EditedText;
    text->Draw(renderer);
    renderer.flagsA &= ~RenderFlagsA::EditedText;
  } else {
    renderer.selectionGroup = &group;
    renderer.flagsB |= RenderFlagsB::ShowSelection;
    group.Draw(renderer);
  }
  DrawTransformHandles(renderer);
  renderer.FlushRaster();

  if (!Rect::IsEmpty(dropRect_)) {
    RECT focus;
    Matrix::TransformRectToRECT(viewMatrix_, dropRect_, focus, true);
    dc.DrawFocusRect(focus);
  }
}

void CTabloView::SetDropRect(const Rect& area) {
  if (area == dropRect_ || (Rect::IsEmpty(area) && Rect::IsEmpty(dropRect_))) return;
  if (!Rect::IsEmpty(dropRect_)) InvalidateDocRect(dropRect_);
  dropRect_ = area;
  if (!Rect::IsEmpty(dropRect_)) InvalidateDocRect(dropRect_);
}

// The caret and the drag feedback lie over the page's pixels, in the
// window only.
void CTabloView::OnPaint(PainterDeviceContext& dc) {
  COffscreenView::OnPaint(dc);
  PaintCaret(dc);
  if (FeedbackActive() && !feedbackPrevBounds_.isEmpty()) {
    feedback_.PaintInverted(dc.Painter(), feedbackPrevBounds_ & ToQRect(dc.GetClipBox()));
  }
}

}  // namespace penmoor
