// CClipView: the drawing view of a clip-art window, hidden while the
// window is rolled up. It shows the whole page, never becomes the active drawing view or takes the focus, and a
// press on an object drags a copy of that object alone out of it; the
// clip-art drawing itself never changes.
#pragma once

#include "editing/view/tablo_view.h"

namespace penmoor {

class CClipFrame;

class CClipView : public CTabloView {
 public:
  CClipView() = default;

  // The drawing view's first update, then the page fitted and the frame
  // sized to the page's proportions within its limits.
  void OnInitialUpdate() override;
  void OnActivateView(bool activate) override;
  void OnSize(int32_t cx, int32_t cy) override;
  void OnSetFocus() override;
  bool OnSetCursor() override;
  void OnLButtonDown(uint32_t flags, QPoint point) override;
  // Normal and Smooth in turn.
  void OnLButtonDblClk(uint32_t flags, QPoint point) override;
  void OnLButtonUp(uint32_t flags, QPoint point) override;
  void OnRButtonUp(uint32_t flags, QPoint point) override;
  void OnMouseMove(uint32_t flags, QPoint point) override;

 private:
  CClipFrame* Frame() const;
  // The unlocked object under the client point; null over empty page.
  CPicObj* ObjectAt(QPoint point);
};

}  // namespace penmoor
