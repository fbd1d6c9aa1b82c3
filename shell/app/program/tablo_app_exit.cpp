// The editor's end: the window state and the documents when the main
// window closes (clip art of another frame stays open), the settings and the colour list when the program ends.
#include <QRect>

#include "editing/tools/tablet_binding.h"
#include "shell/app/program/tablo_app.h"
#include "shell/app/settings_keys.h"
#include "shell/colours/color_file.h"
#include "shell/controls/toolbar_drawing.h"
#include "model/document/tablo_doc.h"
#include "shell/frames/clip_frame.h"
#include "shell/frames/main_frame.h"
#include "shell/frames/tablo_doc_template.h"

namespace penmoor {

bool CTabloApp::SaveAllModified() {
  if (GetMainWnd() != nullptr && !settings_.NoSave()) {
    CMainFrame& frame = MainFrame();
    frame.SaveBarState(settings_.GetProfile(), Toolbar::kDrawing, kDrawingToolbarPlacement.entry);
    frame.SaveBarState(settings_.GetProfile(), Toolbar::kStandard, kMainToolbarPlacement.entry);
    const QRect normal = frame.normalGeometry();
    settings_.SaveWindowState({.mainWindow = frame.isMaximized(), .drawingWindows = childrenMaximized_},
                              {normal.left(), normal.top(), normal.right() + 1, normal.bottom() + 1});
  }
  return Application::SaveAllModified();
}

void CTabloApp::CloseAllDocuments() { CloseAllDocuments(GetMainWnd()); }

void CTabloApp::CloseAllDocuments(const QWidget* closingFrame) {
  for (const auto& docTemplate : DocTemplates()) {
    for (Document* document : docTemplate->Documents()) {
      if (auto* drawing = dynamic_cast<CTabloDoc*>(document)) {
        CloseUnlessClipArt(*drawing, closingFrame);
      } else {
        docTemplate->CloseDocument(*document);
      }
    }
  }
}

int CTabloApp::ExitInstance() {
  // An editor that handed over or only registered never loaded the list.
  // The palette's window goes while the application still runs.
  SetSharedColorPalette(nullptr);
  colorMenu_.reset();
  SaveColorList();
  FreeColorList();
  FreeSharedGdiObjects();
  if (settings_.NoSave()) return exitCode_;
  SaveSettings(false);
  if (tabletPresent_) UnloadWintab();
  if (RecentFileMenu* recent = RecentFiles()) {
    settings_.recentFiles = {};
    std::copy_n(recent->Files().begin(), std::min(recent->Files().size(), settings_.recentFiles.size()),
                settings_.recentFiles.begin());
    settings_.SaveRecentFileList();
  }
  settings_.Flush();
  Application::ExitInstance();
  return exitCode_;
}

void CTabloApp::SaveSettings(bool withRecentFiles) { settings_.SaveSettings(withRecentFiles); }

}  // namespace penmoor
