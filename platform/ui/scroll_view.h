// ScrollView: a view whose content is larger than its window. The widget
// owns its two scroll bars and paints the area beside them (the client
// area); content is addressed in device pixels, the client area showing
// them from the scroll position on.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>

#include "model/geometry/rect.h"
#include "platform/ui/view_host.h"

class QScrollBar;
class QWidget;

namespace penmoor {

class DeviceContext;
class PainterDeviceContext;

// Buttons and keys held during a mouse or key event.
enum MouseKeyFlags : uint32_t {
  kMouseLeft = 0x01,
  kMouseRight = 0x02,
  kMouseShift = 0x04,
  kMouseControl = 0x08,
  kMouseMiddle = 0x10,
};

// The Shift and Ctrl bits of MouseKeyFlags.
uint32_t ModifierFlags(Qt::KeyboardModifiers modifiers);

// Qt rectangles and device rectangles (right and bottom exclusive).
inline RECT ToDeviceRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
inline QRect ToQRect(const RECT& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

class ScrollView : public ViewHost {
 public:
  explicit ScrollView(QWidget* parent = nullptr);
  ~ScrollView() override;

  // Sizes in device pixels; a zero page size becomes a tenth of the total,
  // a zero line size a tenth of the page. The position is clamped to the
  // new range.
  void SetScrollSizes(QSize total, QSize page, QSize line);
  QSize TotalSize() const { return total_; }
  QSize PageSize() const { return page_; }
  QSize LineSize() const { return line_; }

  QPoint GetDeviceScrollPosition() const { return position_; }
  // Scrolls to `position`, clamped to 0..(total - client) on each axis.
  void ScrollToPosition(QPoint position);
  // Scrolls by delta, clamped; false when the position would not change.
  // With doScroll false only the answer is computed. Scroll bars and
  // wheel go through here, so views override it to follow scrolling.
  virtual bool OnScrollBy(QSize delta, bool doScroll);

  // The window area beside the visible scroll bars, at (0, 0).
  QRect ClientRect() const;
  QWidget& Window() { return *this; }
  QScrollBar& HorizontalBar() { return *horizontalBar_; }
  QScrollBar& VerticalBar() { return *verticalBar_; }

  // Painting: the paint context is clipped to the paint rectangle within
  // the client area, erased (OnEraseBkgnd), then handed to OnPaint, which
  // by default prepares it and calls OnDraw.
  virtual void OnPaint(PainterDeviceContext& dc);
  // Moves the origin so that device coordinates land on the client area.
  virtual void OnPrepareDC(DeviceContext& dc);
  virtual void OnDraw(DeviceContext& dc) = 0;
  // True when the background was painted; false leaves it to the window
  // colour.
  virtual bool OnEraseBkgnd(DeviceContext& dc);
  // The client area became cx x cy pixels (window resize or scroll bars
  // shown or hidden).
  virtual void OnSize(int32_t cx, int32_t cy);

  // Input, in client coordinates with MouseKeyFlags.
  virtual void OnLButtonDown(uint32_t flags, QPoint point);
  virtual void OnLButtonDblClk(uint32_t flags, QPoint point);
  virtual void OnLButtonUp(uint32_t flags, QPoint point);
  virtual void OnRButtonDown(uint32_t flags, QPoint point);
  virtual void OnRButtonUp(uint32_t flags, QPoint point);
  virtual void OnMouseMove(uint32_t flags, QPoint point);
  // Before every mouse move and on entering: true when the view set the
  // cursor itself; false restores the arrow.
  virtual bool OnSetCursor();
  // key is a Qt::Key; flags has kMouseShift and kMouseControl.
  virtual void OnKeyDown(int key, bool autoRepeat, uint32_t flags);
  virtual void OnKeyUp(int key, bool autoRepeat, uint32_t flags);
  // What was typed: a key press's text (none with Alt or Meta held),
  // after its OnKeyDown, or what an input method committed (flags 0).
  virtual void OnChar(const QString& text, uint32_t flags);
  // The window gained or lost the keyboard focus.
  virtual void OnSetFocus();
  virtual void OnKillFocus();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // Tab is a key of the view: it never moves the focus on.
  bool focusNextPrevChild(bool next) override;

 private:
  // Shows the bars the total size needs, sets their ranges and steps,
  // clamps the position; reports a changed client size through OnSize.
  void UpdateBars();
  // Calls OnSize when the client size differs from the one last reported.
  void ReportClientSize();
  QPoint MaxPosition() const;
  void ScrollContent(QPoint newPosition);
  void SyncBarValues();
  void OnBarMoved(Qt::Orientation orientation, int value);

  QScrollBar* horizontalBar_;
  QScrollBar* verticalBar_;
  QSize total_{0, 0};
  QSize page_{0, 0};
  QSize line_{0, 0};
  QPoint position_{0, 0};
  QSize reportedClient_{-1, -1};
  bool syncingBars_ = false;
  int sizeReportDepth_ = 0;
};

}  // namespace penmoor
