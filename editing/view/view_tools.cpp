/*
 * Holds the installed tool source and the active view as plain global pointers; the setters
 * replace them without deleting the old object.
 */
#include "editing/view/view_tools.h"

namespace penmoor {

namespace {

ViewToolSource* g_viewToolSource = nullptr;
CTabloView* g_activeView = nullptr;

}  // namespace

void SetViewToolSource(ViewToolSource* source) { g_viewToolSource = source; }
ViewToolSource* GetViewToolSource() { return g_viewToolSource; }

CTabloView* ActiveView() { return g_activeView; }
void SetActiveView(CTabloView* view) { g_activeView = view; }

}  // namespace penmoor
