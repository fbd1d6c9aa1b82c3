// COffscreenView: a scroll view that paints through a client-sized image.
// A paint redraws only the stale (dirty) part of the image and copies it to
// the window; scrolling moves the image's pixels so that only the strip
// scrolled into view is drawn.
#pragma once

#include <QPoint>
#include <QRegion>
#include <cstdint>

#include "model/geometry/rect.h"
#include "platform/gdi/dib_section_image.h"
#include "platform/ui/scroll_view.h"

namespace penmoor {

// The display settings the views read; installed by the program.
class OffscreenSettings {
 public:
  virtual ~OffscreenSettings() = default;
  // "Offscreen": paint through an image at all.
  virtual bool OffscreenEnabled() const = 0;
  // "16 Bit Offscreen": 16-bit screens may use 16-bit images.
  virtual bool SixteenBitOffscreen() const = 0;
};

// Null restores the defaults (both on).
void SetOffscreenSettings(const OffscreenSettings* settings);

class COffscreenView : public ScrollView {
 public:
  explicit COffscreenView(QWidget* parent = nullptr);
  ~COffscreenView() override;

  // Marks rect (client pixels; null: the whole client area) stale in the
  // image and invalidates it in the window.
  void InvalidateDrawing(const RECT* rect);
  // Brings the image up to date; false when off-screen painting is off or
  // the image cannot be made.
  bool PaintOffscreen();
  // Drops the image and the dirty region.
  void FreeBuffer();
  CDibSection& Buffer() { return buffer_; }
  bool Enabled() const { return enabled_ != 0; }
  const QRegion& DirtyRegion() const { return dirtyRegion_; }

  // After a display or settings change: every view loses its image and is
  // repainted, off-screen painting is allowed again and the application
  // palette is rebuilt on its next use.
  static void ResetOffscreenBuffers();

  void OnPaint(PainterDeviceContext& dc) override;
  void OnSize(int32_t cx, int32_t cy) override;

 protected:
  // The depth of the screen the view is shown on (PLANES x BITSPIXEL).
  virtual int32_t ScreenBitsPerPixel() const;

 private:
  // Moves the image's pixels by delta and marks the uncovered part dirty.
  void ScrollImage(QPoint delta);
  bool CreateImage();
  void RedrawDirtyBox();

  int32_t enabled_ = 1;
  QRegion dirtyRegion_;
  QPoint lastScrollPos_{0, 0};
  CDibSection buffer_;
};

}  // namespace penmoor
