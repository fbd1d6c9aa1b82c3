// CTabloView: the window that shows one page of a drawing and in which
// every tool works. Its sections, one file each:
//
//   tablo_view.cpp              links, set-up, document updates, activation
//   tablo_view_coordinates.cpp  matrices, zoom, scroll sizes, dirty areas
//   tablo_view_input.cpp        presses and cursor requests to the tools
//   tablo_view_paint.cpp        erase, DC preparation, the page's paint
//   tablo_view_grid.cpp         the grid lines over the page
//   tablo_view_feedback.cpp     drag feedback of the tools
//   tablo_view_page.cpp         changing the page shown
//   tablo_view_hit_test.cpp     what lies under a point, floating parts
//   tablo_view_selection.cpp    the selection and the edited group
//   tablo_view_handles.cpp      the transform handles around the selection
//   tablo_view_commands.cpp     the view's commands and their menu states
//   tablo_view_zoom_commands.cpp 100 %, Show All, zoom in and out
//   tablo_view_rulers.cpp       the rulers beside the view
//   tablo_view_text.cpp         starting and ending a text edit, text styles
//   tablo_view_caret.cpp        the edited text's caret and its blinking
//   tablo_view_keys.cpp         keys: tools, nudging, pages
//   tablo_view_typing.cpp       keys and characters while a text is edited
//   tablo_view_context_menu.cpp the right button's menu
//   tablo_view_page_commands.cpp adding, deleting, renaming pages; the tab bar
//
// Coordinates: document twips (origin at the page's top-left corner, y
// down); device pixels (the view matrix of the document, before
// scrolling); client pixels (device pixels less the scroll position).
// All are 32-bit: the zoom cap keeps the page within kMaxPagePixels.
#pragma once

#include <QRect>
#include <QRegion>
#include <cstdint>
#include <functional>
#include <memory>

#include "editing/view/feedback_buffers.h"
#include "editing/view/offscreen_view.h"
#include "editing/view/view_scale.h"
#include "editing/view/view_tracking.h"
#include "model/document/drawing_view.h"
#include "model/geometry/matrix.h"
#include "model/geometry/units.h"
#include "model/objects/object_view.h"
#include "model/objects/view_link.h"
#include "model/planar/styles.h"
#include "model/text/text_style.h"
#include "platform/ui/window_timers.h"

class QMenu;

namespace penmoor {

class CDocumentPage;
class CPicShape;
class Path;
struct Edge;
struct Loop;
struct Vertex;
class CGdiRenderer;
class CPageTabBar;
class CPicObj;
class CPicText;
class CRenderer;
class CRulerBar;
class CScanConverter;
class CTabloDoc;
class CTool;
class PainterDeviceContext;
enum class CaretMove : uint8_t;

// Bits of the view's feedback flags.
struct FeedbackFlags {
  static constexpr uint8_t BuffersExist = 0x01;
  static constexpr uint8_t Active = 0x02;
  static constexpr uint8_t FrameOpen = 0x04;
};

// Bit 0 of the monochrome field: draw in black and white.
inline constexpr int32_t kMonochromeDrawing = 0x1;

// UpdateTextHighlight's modes.
enum TextHighlightMode : int { kShowCaret = 0, kToggleCaret = 1, kHideCaret = 2 };

// The transform handles shown around the selection.
enum HandleMode : uint8_t { kNoHandles = 0, kRotateHandles = 1, kScaleHandles = 2 };

// The hit-test flag that hits objects anywhere in their frames (a text
// in its box) instead of on their ink.
inline constexpr int32_t kHitFramesOnly = 0x1;

// A hit test of the view: the point (twips) and flags passed to the
// objects, then what was hit: a child of the edited group, or else a
// fill, line and vertex of the group's own drawing.
struct HitQuery {
  Point point{};
  int32_t flags = 0;  // kHitFramesOnly or 0
  CPicObj* object = nullptr;
  Loop* fill = nullptr;
  Edge* edge = nullptr;
  Vertex* vertex = nullptr;
};

class CTabloView : public COffscreenView, public DrawingView, public TrackedView, public ObjectView {
 public:
  explicit CTabloView(QWidget* parent = nullptr);
  ~CTabloView() override;

  DocumentView& AsDocumentView() override { return *this; }
  // The drawing shown; null before the view joins one.
  CTabloDoc* TabloDoc() const;
  // The root of the page shown and the group being edited; null without
  // a page.
  CPicObj* RootObject() const { return rootLink_.object; }
  CPicObj* EditedGroup() const { return groupLink_.object; }

  // ---- Coordinates. ----
  // The scale of 100 % on this view's screen.
  int32_t GetUnitZoom() const;
  void GetViewMatrix(Matrix& out) const { out = viewMatrix_; }
  void GetDeviceToDocMatrix(Matrix& out) const;
  void GetClientToDocMatrix(Matrix& out) const;
  void GetDocToClientMatrix(Matrix& out) const;
  // The client area in document twips, within the page.
  void GetVisibleDocRect(Rect& out) const;
  // The client point lies on the scrollable page area.
  bool IsInPageArea(int32_t x, int32_t y) const;
  int32_t UnitsPerPixel() const { return unitsPerPixel_; }
  int32_t ZoomLimit() const { return zoomLimit_; }

  // ---- Zoom and scrolling. ----
  // sx, sy: 16.16 pixels per twip (sy < 1: derived from sx); centre in
  // twips, or null to scroll to the page's corner.
  void SetZoom(int32_t sx, const Point* centre, int32_t sy);
  // Zooms so that the rectangle (twips) fills the client area.
  void ZoomToRect(const Rect& r, bool keepAspect);
  // Scroll sizes, zoom cap and the tolerance units after a change of the
  // zoom, the page bounds or the client size.
  void UpdateScrollSizes();
  // FixMul(unit zoom, factor) (16.16), centred on the selection when
  // zooming in, else on the visible area.
  void SetRelativeZoom(int32_t factor);
  // Twice or half the scale, centred on the visible area.
  void ZoomBy(bool in);
  // Fits the edited group's drawing (with a margin), or the page when
  // the group is empty.
  void ShowAll();

  // ---- Rulers and page tabs (tablo_view_rulers.cpp). ----
  // Stacks the bars behind the view in the order the frame lays them out.
  virtual void RaiseAdornments();
  // Shows the bars the drawing asks for.
  void ApplyDocumentBars();
  void ShowRulers(bool on);
  bool RulersShown() const { return hRuler_ != nullptr; }
  // The rulers follow the view's zoom, scroll position and the drawing's
  // ruler unit; nothing without rulers.
  void UpdateRulers();
  // The rulers mark the rectangle's extent (twips); null or empty hides
  // the marks.
  void SetRulerMarks(const Rect* r);
  void SetRulerMarksAt(Point p);
  // The screen's resolution may have changed (the window moved to
  // another screen): the rulers and the zoom box follow.
  void OnDisplayChange();

  // ---- Pages (tablo_view_page_commands.cpp). None of them is undone. ----
  // Shows or hides the page-tab bar in the view's bar area; without a bar
  // area there is none to show.
  void ShowPageTabs(bool on);
  CPageTabBar* PageTabBar() const { return pageTabBar_; }
  // A new empty page after the page shown, which the view then shows,
  // with the page tabs.
  void OnAddPage();
  // Asks first. Every view on the page goes to its neighbour, which is
  // loaded first: a neighbour that cannot be read keeps the page.
  void OnDeletePage();
  // Through the page-name prompt.
  void OnRenamePage();

  // ---- Selection and group editing. Each changing operation runs as
  // one change of the page shown (one undo step, or part of the caller's
  // open change); a failure restores the page and tells the user. ----
  // The edited group as a shape; null without a page.
  CPicShape* EditedShape() const;
  // The edited text, null when no text is being edited.
  CPicObj* EditedText() const { return textLink_.object; }
  // Fills the results of q: the edited text, else the frontmost unlocked
  // child of the edited group under the point, else the group's drawing.
  void HitTest(HitQuery& q);
  // Floating parts go back into the edited group's drawing; nothing (and
  // no change) without floating parts.
  void MergeFloatingShapes();
  // Ends a text edit and edits that group, whose own matrix is then
  // worked into its drawing, so the edited drawing is in page twips.
  void EditGroup(CPicShape& group);
  void LeaveGroup();
  // All three are false while a text is edited. Drawing parts: selected
  // lines and fills of the group's drawing, or a selected floating child.
  bool HasSelection() const;
  bool HasSelectedDrawingParts() const;
  bool HasSelectedObjects() const;
  // Geometry only, in twips; empty when nothing is selected.
  void GetSelectionBounds(Rect& out) const;
  // Lifts the selected lines and fills of the group's drawing into a new
  // floating child, the group's backmost, so they move as one object.
  // Nothing (and no change) without selected parts.
  void FloatSelectedParts();
  // Every unlocked child and every line and fill of the group's drawing.
  void SelectAll(bool select);
  // Adds what lies inside the closed path (twips) to the selection.
  void SelectInsidePath(Path& path);
  // The selected objects and parts, or the edited text's selected
  // characters.
  void DeleteSelection();
  // Floats the selected parts and transforms every selected child.
  // aboutCentre: m is linear and the selection's centre stays in place.
  void TransformSelection(const Matrix& m, bool aboutCentre);
  // For the restacking commands.
  void ClearMovedMarks();
  // Copies of the selected objects and parts, in front of them at the
  // same place and in the same order, become the selection
  // (tablo_view_duplicate.cpp).
  void DuplicateSelection();
  // Moves the selection so that its centre comes to the centre of the
  // visible area, but not past the drawing's left or top edge
  // (tablo_view_move_into_view.cpp). Nothing without a selection.
  void MoveSelectionIntoView();

  // ---- Text editing (tablo_view_text.cpp). ----
  // Starts editing the text in this view, or ends the edit (null); a
  // text left blank is deleted when its edit ends. One change of the
  // page.
  void BeginTextEdit(CPicText* text);
  // Redraws the edited text's caret or selection: 0 shows the caret,
  // 1 toggles it (blink), 2 hides it.
  void UpdateTextHighlight(int mode);
  // The style the Text panel and the text dialogs show; a clear mask bit
  // marks that attribute as mixed.
  TextStyleMask GetSelectionTextStyle(TextStyle& out) const;
  // To the edited text's selection, else to every selected text of the
  // edited group, else to the Text tool's style. One change.
  void ApplyTextStyle(const TextStyle& style, TextStyleMask mask);

  // ---- Keyboard, caret and context menu. ----
  // The caret blinks by this timer while a text is edited and the view
  // has the focus.
  static constexpr uint32_t kCaretTimer = 14;
  // The caret or text selection as shown (device pixels).
  const QRegion& CaretRegion() const { return caretRegion_; }
  const WindowTimers& Timers() const { return timers_; }
  void OnTimer(uint32_t id);
  // The menu resource that fits what is selected (ContextMenuNumber).
  int ContextMenuResource() const;
  // That menu as a popup whose items' states come from their update
  // handlers and whose commands go to this view; null when the shell
  // installed no such menu.
  std::unique_ptr<QMenu> CreateContextMenu();

  // ---- Transform handles: eight handles (corners, then edge midpoints)
  // on the selection's bounds, which scale or rotate it. ----
  uint8_t GetHandleMode() const { return handleMode_; }
  // Twips; empty while no handles show.
  const Rect& HandleRect() const { return handleRect_; }
  void SetHandleMode(uint8_t mode);
  // The Rotate and Scale commands: the handles of that mode come up with
  // the Arrow as the current tool, or go when they are already up.
  void ToggleHandleMode(uint8_t mode);
  void DrawTransformHandles(CRenderer& renderer) const;
  // The handle whose point is nearest the point (twips) and closer than
  // the Assistant's handle reach, the lowest number among equals; -1 for
  // none or while no handles show.
  int HandleAt(Point p) const;
  // Over a handle: sets its cursor (cursorOnly) or drags it. False when
  // the point is on no handle.
  bool TrackTransformHandle(Point p, bool cursorOnly);

  // ---- Commands. ----
  // Replay the newest step of the page shown; a failed replay restores
  // the page, keeps the step and tells the user.
  void OnEditUndo();
  void OnEditRedo();
  // The view's message map, which the command libraries above the view
  // join with their handlers.
  CommandMap& Commands() { return MessageMap(); }
  // Set while a text dialog is open, so that the edited text stays
  // edited while the dialog has the focus.
  bool KeepTextEdit() const { return keepTextEdit_ != 0; }
  void SetKeepTextEdit(bool keep) { keepTextEdit_ = keep ? 1 : 0; }

  // ---- Display. ----
  uint8_t Quality() const { return quality_; }
  void SetQuality(uint8_t quality);
  int32_t Monochrome() const { return monochrome_; }
  void SetMonochrome(int32_t monochrome);

  // ---- Input. ----
  // Lets the tool under the pointer set the cursor; true when it did (or
  // a drag owns the cursor). checkWindow: false when the pointer is over
  // another window.
  bool UpdateCursor(bool checkWindow);

  // ---- Drag feedback, called by the tools in this order. ----
  void BeginFeedback();
  void BeginFeedbackFrame();
  // The open frame's renderer (client pixels through the document-to-
  // client matrix); null while no frame is open.
  CGdiRenderer* GetFeedbackRenderer() { return feedbackRenderer_.get(); }
  void EndFeedbackFrame();
  void EndFeedback();
  void FreeFeedbackBuffers();
  bool FeedbackActive() const { return (feedbackFlags_ & FeedbackFlags::Active) != 0; }

  // Where a drop over the view would place what is dragged (twips), shown
  // as a focus rectangle; empty while nothing is dragged over the view.
  const Rect& DropRect() const { return dropRect_; }
  void SetDropRect(const Rect& area);

  // Grid lines every xSpacing and ySpacing (16.16 twips; 0 or less: none
  // on that axis) from origin (twips), across the renderer's clip.
  void DrawGrid(CRenderer& renderer, int32_t xSpacing, int32_t ySpacing, Point origin, const LineStyle& style);

  // ---- DrawingView. ----
  void OnUpdate(DocumentView* sender, intptr_t hint) override;
  CDocumentPage* ShownPage() const override { return page_; }
  void RefreshTransformHandles() override;
  void RefreshPageTabs() override;
  // A page that fails to load is not shown: the page shown stays.
  void GoToPage(CDocumentPage& page) override;
  void ShowWholePage() override;
  void ForgetPages() override;

  // ---- TrackedView. ----
  Matrix ClientToDocMatrix() const override;
  QWidget& TrackedWindow() override { return *this; }
  int32_t UnitsPerHundredth() const override { return unitsPerHundredth_; }
  ViewTabletState& Tablet() override { return tablet_; }

  // ---- ObjectView. ----
  void ForgetObject(CPicObj* object) override;
  // Repaints the area (twips) with a margin of kInvalidateMarginPixels.
  void InvalidateDocRect(const Rect& area) override;

  // ---- Framework overrides. ----
  // Releases the page shown before leaving the document.
  void DetachDocument() override;
  void OnInitialUpdate() override;
  void OnActivateView(bool activate) override;
  bool OnScrollBy(QSize delta, bool doScroll) override;
  void OnSize(int32_t cx, int32_t cy) override;
  void OnPaint(PainterDeviceContext& dc) override;
  void OnPrepareDC(DeviceContext& dc) override;
  void OnDraw(DeviceContext& dc) override;
  bool OnEraseBkgnd(DeviceContext& dc) override;
  void OnLButtonDown(uint32_t flags, QPoint point) override;
  void OnLButtonDblClk(uint32_t flags, QPoint point) override;
  void OnLButtonUp(uint32_t flags, QPoint point) override;
  void OnRButtonUp(uint32_t flags, QPoint point) override;
  void OnMouseMove(uint32_t flags, QPoint point) override;
  bool OnSetCursor() override;
  void OnKeyDown(int key, bool autoRepeat, uint32_t flags) override;
  void OnKeyUp(int key, bool autoRepeat, uint32_t flags) override;
  void OnChar(const QString& text, uint32_t flags) override;
  void OnSetFocus() override;
  void OnKillFocus() override;

  // Dirty areas get this margin, for line joins and handles that reach
  // past the objects' bounds.
  static constexpr int32_t kInvalidateMarginPixels = 5;

 protected:
  // The screen's LOGPIXELSX and LOGPIXELSY.
  ScreenResolution Screen() const;
  bool event(QEvent* event) override;

 private:
  // The tool a press or cursor request goes to; null without a tool
  // source.
  CTool* ToolForPointer();
  // Hands a press on the page to that tool, the view's own input held
  // until it returns.
  void PressTool(QPoint point, const std::function<void(CTool&)>& press);
  // The main toolbar's zoom box shows the scale sx as a zoom factor.
  void ShowZoomInBox(int32_t sx) const;
  // The page's size in device pixels: the scroll view's total.
  RECT PageDeviceRect() const;
  // One paint of the page into dc, which may throw.
  void DrawPage(DeviceContext& dc);
  // Pixels of a device rectangle (bounds inclusive) with a margin on
  // every side; empty for an empty rectangle.
  static QRect GrownPixels(const Rect& pixels, int32_t margin);
  // Buffers of the client's size, made anew when the size changed.
  void EnsureFeedbackBuffers();
  // Shows the feedback as it now is over area (client pixels) at once.
  void RepaintFeedback(const QRect& area);
  // Attaches the root and group links to the page's root.
  void LinkPageRoot();
  // Detaches the links from the page shown, which the view no longer
  // shows; returns that page.
  CDocumentPage* UnlinkPage();
  void InvalidateAll() { InvalidateDrawing(nullptr); }
  // The view's command and update handlers, once at construction.
  void AddCommandHandlers();
  void AddPageHandlers();
  void AddRulerHandlers();
  void AddZoomHandlers();
  // The bars outlive the view in their frame; they must not clear the
  // view's pointers to them once it is gone.
  void ForgetAdornments();
  // The edited text's selection is not empty.
  bool HasTextSelection() const;

  // Text editing and its keys (tablo_view_text.cpp, tablo_view_caret.cpp,
  // tablo_view_typing.cpp, tablo_view_keys.cpp).
  CPicText* EditedPicText() const;
  // The part of BeginTextEdit that may fail.
  void SwitchTextEdit(CPicText* text);
  // The caret or selection region for the text's state now.
  QRegion BuildCaretRegion(const CPicText& text) const;
  // Shows region (device pixels) as the caret, repainting only the
  // pixels whose inversion changes.
  void ShowTextHighlight(const QRegion& region);
  // The caret follows the text after a change of the page.
  void RefreshTextHighlight();
  void StartCaretBlink();
  // The caret goes from the screen and stops blinking; input methods
  // stop composing for the view.
  void DropCaret();
  void PaintCaret(PainterDeviceContext& dc);
  // The edited text's own keys; others do nothing while it is edited.
  void TextKeyDown(CPicText& text, int key, uint32_t flags);
  void TypeText(CPicText& text, const QString& typed);
  void MoveTextCaret(CPicText& text, CaretMove move, bool extend);
  void DeleteTextChar(CPicText& text, bool forward);
  void ChangeLetterSpacing(CPicText& text, int direction, bool wide);
  // The view's own keys while no text is edited.
  void ViewKeyDown(int key, uint32_t flags);
  void Nudge(int dx, int dy);
  void GoToPageKey(int key);
  void SelectToolByLetter(QChar letter);

  CDocumentPage* page_ = nullptr;  // acquired while shown
  ViewLink rootLink_;
  ViewLink groupLink_;
  Matrix viewMatrix_{kFixedOne, 0, 0, kFixedOne, 0, 0};
  int32_t unitsPerPixel_ = 1;
  int32_t unitsPerHundredth_ = 1;
  int32_t zoomLimit_ = kZoomFree;
  uint8_t quality_;
  int32_t monochrome_ = 0;
  ViewLink textLink_;
  QRegion caretRegion_;
  uint8_t caretShown_ = 0;
  uint8_t keepTextEdit_ = 0;
  uint8_t pageFillDeferred_ = 0;

  // Drag feedback.
  uint8_t feedbackFlags_ = 0;
  QRect feedbackClient_;
  FeedbackBuffers feedback_;
  QRect feedbackPrevBounds_;  // client pixels of the frame on the screen
  std::unique_ptr<PainterDeviceContext> feedbackDC_;
  std::unique_ptr<CGdiRenderer> feedbackRenderer_;
  std::unique_ptr<CScanConverter> scanConverter_;  // reused by every paint

  uint8_t handleMode_ = 0;  // 0 none, 1 rotate, 2 scale
  Rect handleRect_;
  CRulerBar* hRuler_ = nullptr;
  CRulerBar* vRuler_ = nullptr;
  CRulerBar* rulerCorner_ = nullptr;
  CPageTabBar* pageTabBar_ = nullptr;
  ViewTabletState tablet_;
  Rect dropRect_;
  WindowTimers timers_{[this](uint32_t id) { OnTimer(id); }};
};

}  // namespace penmoor
