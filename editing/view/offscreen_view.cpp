// Off-screen painting of a view: the image, its dirty region and scrolling.
#include "editing/view/offscreen_view.h"

#include <QScreen>
#include <algorithm>
#include <vector>

#include "editing/view/redraw_parts.h"
#include "platform/gdi/painter_device_context.h"
#include "render/raster/app_palette.h"

namespace penmoor {

namespace {

// Not owned: the pointer is read afresh at each query, so the object must stay alive until another
// one, or null, is installed.
const OffscreenSettings* g_offscreenSettings = nullptr;

bool OffscreenOn() { return g_offscreenSettings == nullptr || g_offscreenSettings->OffscreenEnabled(); }
bool SixteenBitOffscreenOn() {
  return g_offscreenSettings == nullptr || g_offscreenSettings->SixteenBitOffscreen();
}

// Every live view, so that a display change reaches them all.
std::vector<COffscreenView*>& LiveViews() {
  // Built on first use, so a view may register however early it is constructed.
  static std::vector<COffscreenView*> views;
  return views;
}

// Depth assumed when the view is not on a screen yet.
constexpr int32_t kTrueColorScreenBits = 32;
constexpr int32_t kPaletteScreenBits = 8;

}  // namespace

void SetOffscreenSettings(const OffscreenSettings* settings) { g_offscreenSettings = settings; }

COffscreenView::COffscreenView(QWidget* parent) : ScrollView(parent) { LiveViews().push_back(this); }

COffscreenView::~COffscreenView() { std::erase(LiveViews(), this); }

// Without an image only the window is invalidated; no dirty region is kept, because CreateImage
// marks the whole client area once an image exists.
void COffscreenView::InvalidateDrawing(const RECT* rect) {
  const QRect client = ClientRect();
  if (buffer_.HasBitmap()) {
    if (rect == nullptr) {
      dirtyRegion_ = QRegion(client);
    } else {
      dirtyRegion_ |= ToQRect(*rect);
    }
  }
  update(rect != nullptr ? ToQRect(*rect) : client);
}

bool COffscreenView::PaintOffscreen() {
  if (!OffscreenOn() || enabled_ == 0) return false;
  const QPoint position = GetDeviceScrollPosition();
  // Old minus new position: scrolling down from y 100 to 130 gives -30, which moves the pixels up
  // by 30. The position is recorded below even without an image, so a later image is not shifted
  // by an outdated distance.
  if (buffer_.HasBitmap() && position != lastScrollPos_) ScrollImage(lastScrollPos_ - position);
  lastScrollPos_ = position;
  if (!buffer_.HasBitmap() && !CreateImage()) return false;
  RedrawDirtyBox();
  return true;
}

void COffscreenView::ScrollImage(QPoint delta) {
  // The old dirty region must travel with its pixels before the uncovered part is added, which is
  // already in the new coordinates.
  dirtyRegion_.translate(delta);
  dirtyRegion_ |= buffer_.Scroll(ClientRect(), delta);
}

bool COffscreenView::CreateImage() {
  const QRect client = ClientRect();
  // A view without a client area has nothing to buffer; that is no
  // reason to give up off-screen painting.
  if (client.isEmpty()) return false;
  const int32_t depth = ScreenBitsPerPixel();
  ScreenImageOptions options;
  options.allow16Bit = SixteenBitOffscreenOn();
  options.paletteDevice = depth == kPaletteScreenBits;
  options.appPalette = GetAppPalette();
  options.appInverseMap = GetAppInverseMap();
  if (!buffer_.CreateForScreen(depth, client.width(), client.height(), options)) {
    // Stays off, so later paints draw directly instead of retrying, until ResetOffscreenBuffers
    // sets it again.
    enabled_ = 0;
    return false;
  }
  // Has to follow the creation: InvalidateDrawing records a dirty region only when there is a
  // bitmap.
  InvalidateDrawing(nullptr);
  return true;
}

void COffscreenView::RedrawDirtyBox() {
  const QRegion dirty = dirtyRegion_ & buffer_.Image().rect();
  // Cleared before drawing, so that anything OnDraw invalidates is kept for the next paint.
  dirtyRegion_ = QRegion();
  if (dirty.isEmpty()) return;
  for (const QRect& part : RedrawnParts(dirty)) {
    // Clips only intersect, so each part needs a new context; a reused one would be left with the
    // overlap of two parts.
    PainterDeviceContext dc(buffer_.Image(), &buffer_.Section());
    dc.IntersectClipRect(ToDeviceRect(part));
    OnPrepareDC(dc);
    OnDraw(dc);
  }
}

void COffscreenView::OnPaint(PainterDeviceContext& dc) {
  const QRect box = ToQRect(dc.GetClipBox());
  if (box.height() <= 0) return;
  if (!PaintOffscreen()) {
    ScrollView::OnPaint(dc);
    return;
  }
  // Pixels past the scrollable area are the background the erase left.
  const QRect copied = ClientRect() & box & buffer_.Image().rect() & QRect(QPoint(0, 0), TotalSize());
  if (!copied.isEmpty()) dc.Painter().drawImage(copied.topLeft(), buffer_.Image(), copied);
}

// The image has the client area's size, so it is dropped here and the next paint makes one that
// fits.
void COffscreenView::OnSize(int32_t cx, int32_t cy) {
  ScrollView::OnSize(cx, cy);
  FreeBuffer();
}

void COffscreenView::FreeBuffer() {
  buffer_.Free();
  dirtyRegion_ = QRegion();
}

void COffscreenView::ResetOffscreenBuffers() {
  for (COffscreenView* view : LiveViews()) {
    view->update();
    view->FreeBuffer();
    view->enabled_ = 1;
  }
  ResetAppPalette();
}

int32_t COffscreenView::ScreenBitsPerPixel() const {
  const QScreen* shownOn = screen();
  return shownOn != nullptr ? shownOn->depth() : kTrueColorScreenBits;
}

}  // namespace penmoor
