// The main window: toolbars and status bar, clip-art windows, the timer.
#include "shell/frames/main_frame.h"

#include <QLabel>
#include <QStatusBar>
#include <algorithm>

#include "platform/settings/profile.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/lock_keys.h"
#include "platform/ui/string_table.h"
#include "shell/app/settings_fields.h"
#include "shell/app/settings_keys.h"
#include "shell/frames/editor_commands.h"
#include "shell/frames/editor_strings.h"
#include "shell/frames/toolbars_command.h"

namespace penmoor {
namespace {

// An empty entry counts as a missing one, so callers fall back to their defaults in both cases.
std::optional<std::string> StoredString(const Profile& profile, const StringSetting& setting) {
  std::string value = profile.GetProfileString(setting.section, setting.entry);
  if (value.empty()) return std::nullopt;
  return value;
}

}  // namespace

// Only the settings are read here; the bars themselves wait for OnCreate. A null host is replaced
// by a plain ToolbarHost, so toolbars_ can be used without a test everywhere else.
CMainFrame::CMainFrame(const Profile& profile, int32_t screenHeight, std::unique_ptr<ToolbarHost> toolbars)
    : toolbars_(toolbars ? std::move(toolbars) : std::make_unique<ToolbarHost>()) {
  setObjectName(kMainFrameClassName);
  toolbars_->Attach(*this);
  const ToolbarSettings settings =
      ParseToolbarSettings(StoredString(profile, kToolbarSettings).value_or(""), screenHeight);
  largeButtons = settings.largeButtons;
  colorButtons = settings.colorButtons;
  statusBarShown = settings.statusBar;
  drawingBarMayDock = settings.drawingToolbarDocks;
  g_mainWindowTimer = this;
}

CMainFrame::~CMainFrame() {
  // The list is emptied before the first window is destroyed. A RemoveClipFrame call arriving
  // during the loop then finds an empty list and cannot disturb the vector being walked.
  for (ClipArtFrame* frame : std::exchange(clipFrames_, {})) frame->DestroyWindow();
  // If another object has registered itself as the timer since, its registration and the timer id
  // are left alone.
  if (g_mainWindowTimer == this) {
    // The update timer goes with the window.
    g_mainWindowTimer = nullptr;
    g_oleUpdateTimer = 0;
  }
}

// The order matters: the screen size and the shown flags must be set before the bars are made,
// because the bar plans and visibility are taken from them.
bool CMainFrame::OnCreate(const Profile& profile, int32_t screenWidth, int32_t screenHeight) {
  screenWidth_ = screenWidth;
  screenHeight_ = screenHeight;
  for (auto [setting, shown] : {std::pair{&kMainToolbarPlacement, &standardBarShown},
                                std::pair{&kDrawingToolbarPlacement, &drawingBarShown}}) {
    // A missing entry, or one that ParseBarShown cannot read, leaves the flag at its default of
    // true.
    if (const std::optional<std::string> stored = StoredString(profile, *setting)) {
      if (const std::optional<bool> flag = ParseBarShown(*stored)) *shown = *flag;
    }
  }
  CreateStatusBar();
  // A hidden standard bar is not made at all, and ApplyBarFlags makes it once its flag is on. The
  // drawing bar is made even when hidden.
  if (standardBarShown) CreateStandardBar(profile);
  statusBar()->setVisible(statusBarShown);
  CreateDrawingBar(profile);
  return true;
}

void CMainFrame::CreateStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName("StatusBar");
  auto addPane = [bar](uint32_t textId) {
    auto* pane = new QLabel(bar);
    // The pane keeps its width while its key is off, so the others do
    // not move.
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QString::fromStdString(LoadString(textId))));
    pane->setAlignment(Qt::AlignCenter);
    bar->addPermanentWidget(pane);
    return pane;
  };
  capsPane_ = addPane(kStrIndicatorCaps);
  numPane_ = addPane(kStrIndicatorNum);
  UpdateLockIndicators();
}

// Any id other than the caps one yields the num pane. The panes exist only after CreateStatusBar,
// so this must not be called earlier.
QLabel& CMainFrame::IndicatorPane(uint32_t id) { return id == kCmdIndicatorCaps ? *capsPane_ : *numPane_; }

void CMainFrame::OnIdleUpdateCmdUI() {
  MdiFrame::OnIdleUpdateCmdUI();
  UpdateLockIndicators();
}

void CMainFrame::UpdateLockIndicators() {
  // An idle pass can come before OnCreate has made the panes. Testing one is enough, since both
  // are made together before the first update.
  if (capsPane_ == nullptr) return;
  const LockKeyState keys = CurrentLockKeys();
  capsPane_->setText(keys.capsLock ? QString::fromStdString(LoadString(kStrIndicatorCaps)) : QString());
  numPane_->setText(keys.numLock ? QString::fromStdString(LoadString(kStrIndicatorNum)) : QString());
}

void CMainFrame::CreateStandardBar(const Profile& profile) {
  const std::optional<std::string> stored = StoredString(profile, kMainToolbarPlacement);
  const BarPlan plan = PlanStandardBar(stored ? ParseBarPlacement(*stored) : std::nullopt);
  toolbars_->CreateBar(Toolbar::kStandard, plan, standardBarShown);
}

// The placement is parsed only if one is stored; otherwise the plan is made from an empty one. The
// button sizes are handed over before the bar is created.
void CMainFrame::CreateDrawingBar(const Profile& profile) {
  const std::optional<std::string> stored = StoredString(profile, kDrawingToolbarPlacement);
  const BarPlan plan = PlanDrawingBar(stored ? ParseBarPlacement(*stored) : std::nullopt, drawingBarMayDock,
                                      screenWidth_, screenHeight_);
  toolbars_->SetBarSizes(largeButtons, colorButtons);
  toolbars_->CreateBar(Toolbar::kDrawing, plan, drawingBarShown);
}

bool CMainFrame::CanDockDrawingBar(std::optional<Toolbar> bar) const {
  // The conditional applies to the whole "or": no bar or the drawing bar gives the
  // drawingBarMayDock flag, and the standard bar gives true.
  return !bar.has_value() || *bar == Toolbar::kDrawing ? drawingBarMayDock : true;
}

// The flags are only read, so hiding everything and showing it again brings back just the bars
// that were on before.
void CMainFrame::ShowToolBars(bool show) {
  statusBar()->setVisible(show && statusBarShown);
  toolbars_->ShowBar(Toolbar::kStandard, show && standardBarShown);
  toolbars_->ShowBar(Toolbar::kDrawing, show && drawingBarShown);
}

void CMainFrame::ShowFloatingBars(bool show) {
  for (auto [bar, shown] : {std::pair{Toolbar::kStandard, standardBarShown}, std::pair{Toolbar::kDrawing, drawingBarShown}}) {
    const std::optional<BarPlacement> place = toolbars_->CurrentPlacement(bar);
    // Docked bars, and bars without a current placement, are left as they are.
    if (shown && place.has_value() && !place->docked) toolbars_->ShowBar(bar, show);
  }
}

// Called after the flags have changed. A bar that exists is only shown or hidden and so keeps its
// place; a bar made here takes its place from the profile.
void CMainFrame::ApplyBarFlags(const Profile& profile) {
  statusBar()->setVisible(statusBarShown);
  if (toolbars_->HasBar(Toolbar::kStandard)) {
    toolbars_->ShowBar(Toolbar::kStandard, standardBarShown);
  } else if (standardBarShown) {
    CreateStandardBar(profile);
  }
  if (toolbars_->HasBar(Toolbar::kDrawing)) {
    toolbars_->ShowBar(Toolbar::kDrawing, drawingBarShown);
  } else {
    CreateDrawingBar(profile);
  }
}

void CMainFrame::AddToolbarsCommand(DisplaySettings& display, Profile& profile) {
  // The handler keeps references to display and profile, so both must live as long as the command
  // can be run.
  MessageMap().On(kCmdToolbars, [this, &display, &profile] { RunToolbarsCommand(*this, display, profile); });
}

void CMainFrame::SelectOptionPanel(int32_t panelKind, bool activate) {
  // While the drawing bar's flag is off the request is dropped, not kept for later; ShowPanel
  // comes through here too.
  if (drawingBarShown) toolbars_->SelectOptionPanel(panelKind, activate);
}

// The flag itself does not change during preview, which is how leaving it restores the earlier
// state.
void CMainFrame::OnSetPreviewMode(bool preview) { toolbars_->ShowBar(Toolbar::kDrawing, !preview && drawingBarShown); }

void CMainFrame::SaveBarState(Profile& profile, Toolbar bar, std::string_view name) const {
  // Without a current placement the entry already in the profile stays untouched.
  if (const std::optional<BarPlacement> place = toolbars_->CurrentPlacement(bar)) {
    profile.WriteProfileString(kMainSection, name, FormatBarPlacement(*place));
  }
}

void CMainFrame::AddClipFrame(ClipArtFrame& frame) { clipFrames_.push_back(&frame); }

// Removing a frame that is not in the list does nothing, which the destructor relies on after
// emptying it.
void CMainFrame::RemoveClipFrame(ClipArtFrame& frame) { std::erase(clipFrames_, &frame); }

// Documents are compared by address, and the frame added first wins if several show the same one.
ClipArtFrame* CMainFrame::FindClipFrame(const Document& document) const {
  auto it = std::find_if(clipFrames_.begin(), clipFrames_.end(),
                         [&](ClipArtFrame* frame) { return frame->ActiveDocument() == &document; });
  return it == clipFrames_.end() ? nullptr : *it;
}

bool CMainFrame::SetTimer(uint32_t id, uint32_t milliseconds) { return Timers().SetTimer(id, milliseconds); }

void CMainFrame::KillTimer(uint32_t id) { Timers().KillTimer(id); }

void CMainFrame::OnTimer(uint32_t id) {
  // Other timer ids are ignored.
  if (id == kOleUpdateTimerId) OnOleUpdateTimer();
}

}  // namespace penmoor
