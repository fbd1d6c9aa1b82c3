// Presses, double clicks and cursor requests go to a tool: the current
// one, or the stylus eraser while the pen is held upside down. The view
// does no drawing work of its own here; the tool tracks until release.
#include <QApplication>
#include <functional>
#include <memory>

#include "editing/tools/tool.h"
#include "editing/view/tablo_view.h"
#include "editing/view/view_tools.h"
#include "platform/input/input_source.h"

namespace penmoor {

CTool* CTabloView::ToolForPointer() {
  ViewToolSource* source = GetViewToolSource();
  if (source == nullptr) return nullptr;
  return IsPenInverted(*this) ? &source->StylusEraser() : &source->CurrentTool();
}

void CTabloView::PressTool(QPoint point, const std::function<void(CTool&)>& press) {
  if (!IsInPageArea(point.x(), point.y())) return;
  CTool* tool = ToolForPointer();
  if (tool == nullptr) return;
  // No handler of the view runs until the tool returns, however it ends;
  // a press meanwhile (the pen put down again) belongs to the tool.
  InputSource& source = CurrentInputSource();
  source.HoldViewInput(this);
  const std::unique_ptr<InputSource, void (*)(InputSource*)> held(&source, [](InputSource* s) {
    s->HoldViewInput(nullptr);
  });
  press(*tool);
}

void CTabloView::OnLButtonDown(uint32_t flags, QPoint point) {
  SetRulerMarks(nullptr);
  if (!hasFocus()) setFocus();
  PressTool(point, [&](CTool& tool) { tool.OnLButtonDown(this, flags, point); });
  // The tool has read what it wanted of the pen; the rest is stale.
  FlushTabletQueue(tablet_.context);
}

void CTabloView::OnLButtonDblClk(uint32_t flags, QPoint point) {
  PressTool(point, [&](CTool& tool) { tool.OnLButtonDblClk(this, flags, point); });
  FlushTabletQueue(tablet_.context);
}

void CTabloView::OnLButtonUp(uint32_t flags, QPoint point) {
  COffscreenView::OnLButtonUp(flags, point);
  FlushTabletQueue(tablet_.context);
}

void CTabloView::OnMouseMove(uint32_t flags, QPoint point) {
  COffscreenView::OnMouseMove(flags, point);
  UpkeepEraserMemory(*this);
}

bool CTabloView::OnSetCursor() { return UpdateCursor(false); }

bool CTabloView::UpdateCursor(bool checkWindow) {
  // The tracking tool owns the cursor until its drag ends.
  if (FeedbackActive()) return true;
  const QPoint global = CurrentInputSource().CursorPos();
  if (checkWindow && QApplication::widgetAt(global) != this) return false;
  const QPoint client = mapFromGlobal(global);
  if (!IsInPageArea(client.x(), client.y())) return false;
  CTool* tool = ToolForPointer();
  if (tool == nullptr) return false;
  Point docPoint;
  GetMousePos(*this, docPoint);
  return tool->OnSetCursor(this, docPoint);
}

}  // namespace penmoor
