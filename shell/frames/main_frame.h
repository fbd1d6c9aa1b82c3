// CMainFrame: the editor's main window. It holds the drawing windows,
// the status bar and the two toolbars (through ToolbarHost), keeps their
// shown flags and places, owns the list of floating clip-art windows
// opened from it, and runs the deferred update of embedded copies on its
// timer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editing/tools/tool_host.h"
#include "model/document/ole_update.h"
#include "platform/ui/mdi_frame.h"
#include "shell/frames/bar_placement.h"
#include "shell/frames/clip_art_frame.h"
#include "shell/frames/toolbar_host.h"

class QLabel;

namespace penmoor {

class Profile;
struct DisplaySettings;

// The frame's object name, by which a second editor finds the first.
inline constexpr char kMainFrameClassName[] = "PenmoorMDIFrame";

class CMainFrame : public MdiFrame, public MainWindowTimer, public ToolFrame {
 public:
  // Reads "Toolbar settings"; screenHeight decides the default button
  // size. Installs itself as the main window's timer.
  CMainFrame(const Profile& profile, int32_t screenHeight, std::unique_ptr<ToolbarHost> toolbars = nullptr);
  ~CMainFrame() override;

  // Reads the toolbars' shown flags, makes the status bar and the
  // toolbars. False when the frame could not be made.
  bool OnCreate(const Profile& profile, int32_t screenWidth, int32_t screenHeight);

  ToolbarHost& Toolbars() { return *toolbars_; }
  QLabel& IndicatorPane(uint32_t id);
  // The idle pass also brings the lock-key indicators up to date.
  void OnIdleUpdateCmdUI() override;

  bool CanDockDrawingBar(std::optional<Toolbar> bar) const;
  // Shows the status bar and toolbars per their flags, or hides all.
  void ShowToolBars(bool show);
  // Shows or hides the floating toolbars whose flag is on.
  void ShowFloatingBars(bool show);
  // Shows or hides the status bar and the toolbars per their flags; a
  // toolbar not made yet is made: the drawing toolbar always, the
  // standard toolbar when it is to be shown.
  void ApplyBarFlags(const Profile& profile);
  // The Toolbars command, always enabled; confirming it writes
  // "Toolbar settings" to profile.
  void AddToolbarsCommand(DisplaySettings& display, Profile& profile);
  void SelectOptionPanel(int32_t panelKind, bool activate);
  // Print preview hides the drawing toolbar; leaving it shows it again
  // when its flag is on.
  void OnSetPreviewMode(bool preview);
  // Stores the bar's place under name; nothing for a bar not made.
  void SaveBarState(Profile& profile, Toolbar bar, std::string_view name) const;

  void AddClipFrame(ClipArtFrame& frame);
  void RemoveClipFrame(ClipArtFrame& frame);
  // The clip-art window showing document; null when none.
  ClipArtFrame* FindClipFrame(const Document& document) const;

  // ToolFrame: the tools' view of the frame and its drawing toolbar.
  bool IsVisible() const override { return isVisible(); }
  bool IsInPlace() const override { return false; }
  void ShowPanel(int32_t panel) override { SelectOptionPanel(panel, true); }
  PanelToolBar* DrawingToolBar() override { return toolbars_->DrawingPanel(); }

  // MainWindowTimer.
  bool SetTimer(uint32_t id, uint32_t milliseconds) override;
  void KillTimer(uint32_t id) override;
  void OnTimer(uint32_t id) override;

  bool standardBarShown = true;
  bool drawingBarShown = true;
  bool statusBarShown = true;
  bool largeButtons = true;
  bool colorButtons = true;
  bool drawingBarMayDock = true;

 private:
  void CreateStatusBar();
  void UpdateLockIndicators();
  void CreateStandardBar(const Profile& profile);
  void CreateDrawingBar(const Profile& profile);

  std::unique_ptr<ToolbarHost> toolbars_;
  // Pixels; where a floating drawing toolbar must come back on.
  int32_t screenWidth_ = 0, screenHeight_ = 0;
  QLabel* capsPane_ = nullptr;
  QLabel* numPane_ = nullptr;
  std::vector<ClipArtFrame*> clipFrames_;
};

}  // namespace penmoor
