// Installing the application's services for the views and tools.
#include "shell/app/program/editor_services.h"

#include "editing/clipboard/view_drags.h"
#include "editing/tools/tool_host.h"
#include "editing/view/page_name_prompt.h"
#include "editing/view/view_context_menus.h"
#include "model/document/import_hook.h"
#include "model/geometry/units.h"
#include "render/interchange/import_file.h"
#include "shell/frames/object_servers.h"
#include "shell/frames/embedded_window.h"
#include "shell/frames/in_place_frame.h"
#include "model/document/tablo_cntr_item.h"
#include "render/interchange/drawing_object_server.h"
#include "shell/dialogs/rename_page_dialog.h"
#include "shell/frames/editor_menus.h"
#include "shell/frames/main_frame.h"

namespace penmoor {

// Hooks this object and several free functions into the layers below. The three references are
// kept, so the settings, the current tool and the wait state must outlive it.
EditorServices::EditorServices(ApplicationSettings& settings, penmoor::CurrentTool& current, WaitState& wait)
    : settings_(settings), current_(current), wait_(wait) {
  SetViewToolSource(this);
  SetContextMenuLookup(&EditorContextMenu);
  SetOffscreenSettings(this);
  SetSnapAssistant(this);
  SetPageNamePrompt(&RenamePageDialogPrompt());
  InstallFileImport();
  InstallClipboardDrags();
  InstallObjectServers();
  // Captures this, so the destructor has to put an empty editor in its place.
  TheDrawingServer().SetEditor([this](ClientItem& item, bool inPlace) { return EditEmbedded(item, inPlace); });
}

// True means a window or an in-place frame was opened; an item that is not a CTabloCntrItem is
// turned down with false.
bool EditorServices::EditEmbedded(ClientItem& item, bool inPlace) {
  auto* drawing = dynamic_cast<CTabloCntrItem*>(&item);
  if (drawing == nullptr) return false;
  if (!inPlace) return CEmbeddedWindow::Open(*drawing) != nullptr;
  return CInPlaceFrame::Activate(*drawing, current_) != nullptr;
}

// Apart from the tool source, the hooks are cleared without asking who set them, so a successor
// must be constructed after this object is gone.
EditorServices::~EditorServices() {
  if (GetViewToolSource() == this) SetViewToolSource(nullptr);
  SetContextMenuLookup(nullptr);
  SetOffscreenSettings(nullptr);
  SetSnapAssistant(nullptr);
  SetPageNamePrompt(nullptr);
  g_importFile = nullptr;
  UninstallClipboardDrags();
  TheDrawingServer().SetEditor({});
  RemoveObjectServers();
}

void EditorServices::ShowZoom(int32_t zoom) {
  ToolFrame* frame = g_toolHost != nullptr ? g_toolHost->CurrentMainWindow() : nullptr;
  // A null frame, or one that is not a CMainFrame, gives a null cast and shows nothing. The zoom
  // is a fraction of kFixedOne, so half of kFixedOne shows 50; starting with 100.0 keeps the
  // product in floating point, without integer overflow or truncation.
  if (auto* main = dynamic_cast<CMainFrame*>(frame)) main->Toolbars().ShowZoomPercent(100.0 * zoom / kFixedOne);
}

CTool& EditorServices::ToolByNumber(int32_t toolNumber) { return current_.Tools().ByNumber(toolNumber); }

// Built anew on each call, so changed settings count from the next reading. The values are matched
// by position and must keep the order SnapAssistantValues expects.
SnapAssistantValues EditorServices::Values() const {
  const AssistantSettings& assistant = settings_.assistant;
  return {assistant.connectFactor,  assistant.gridFactor,     assistant.snapEnabled,
          assistant.connectReach,   assistant.curveTolerance, assistant.lineTolerance,
          assistant.shapeTolerance, assistant.tapSmall,       assistant.tapMedium,
          assistant.tapLarge};
}

}  // namespace penmoor
