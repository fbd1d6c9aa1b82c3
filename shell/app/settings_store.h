// ApplicationSettings: the settings the editor holds from start-up to
// exit, the profile they come from, and the rule that an instance which
// only handed its command line over, only registered itself, or never
// read its settings writes nothing back: its defaults must not replace
// what the user chose.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/document/page_application.h"
#include "platform/settings/profile.h"
#include "shell/app/settings_assistant.h"
#include "shell/app/settings_fields.h"
#include "shell/app/settings_keys.h"
#include "shell/app/settings_recent_files.h"

namespace penmoor {

// Display and editing switches; 0 or 1 except undoLevels.
struct DisplaySettings {
  int32_t toolTips = kToolTips.defaultValue;
  int32_t ctl3d = k3dControls.defaultValue;
  int32_t undoLevels = kUndoLevels.defaultValue;
  int32_t offscreen = kOffscreen.defaultValue;
  int32_t colorPalette = kColorPalette.defaultValue;
  int32_t offscreen16 = k16BitOffscreen.defaultValue;
  int32_t alwaysDitherBitmaps = kAlwaysDitherBitmaps.defaultValue;
  int32_t useCmyk = kUseCmyk.defaultValue;
};

struct MaximizeState {
  bool mainWindow = false;
  bool drawingWindows = false;
};

class ApplicationSettings final : public UndoLevelsSetting {
 public:
  ApplicationSettings() = default;

  // The values read once at start-up: tooltips, 3-D controls, the
  // compatibility switch, the Assistant levels, the display switches and
  // the recent files.
  void LoadStartupSettings();
  // The values written at exit; the recent files only when asked.
  void SaveSettings(bool withRecentFiles);
  void SaveRecentFileList();

  // "Maximize", read when the main window is first shown.
  MaximizeState ReadMaximizeState() const;
  std::optional<WindowRect> StoredWindowRect() const;
  // What closing the main window stores: its zoom state, whether drawing
  // windows are maximised, and its normal position.
  void SaveWindowState(const MaximizeState& state, const WindowRect& normalPosition);
  // True on the very first start; marks the profile so the next is not.
  bool TakeFirstTime();

  // Values the commands read and store themselves.
  int32_t Read(const IntSetting& setting) const;
  std::string Read(const StringSetting& setting) const;
  void Write(const IntSetting& setting, int32_t value);
  void Write(const StringSetting& setting, std::string_view value);

  void SetNoSave() { noSave_ = true; }
  bool NoSave() const { return noSave_; }
  // Writes what changed to the file; false when it could not be written.
  bool Flush() { return profile_.Flush(); }
  std::string ProfileFileName() const { return profile_.FileName(); }
  // For values their own dialogs write when confirmed.
  Profile& GetProfile() { return profile_; }

  int32_t UndoLevels() const override { return display.undoLevels; }

  DisplaySettings display;
  AssistantSettings assistant;
  RecentFiles recentFiles;
  int32_t diamond24x = kDiamond24x.defaultValue;

 private:
  Profile profile_;
  bool loaded_ = false;
  bool noSave_ = false;
};

}  // namespace penmoor
