/*
 * Holds the settings in memory from LoadStartupSettings until SaveSettings puts them back into the
 * profile. The no-save flag holds back the writes made here, and SaveSettings also needs a
 * finished load. Window state and the first-start mark bypass the memory copy and go straight to
 * the profile.
 */
#include "shell/app/settings_store.h"

#include "shell/app/settings_values.h"

namespace penmoor {

void ApplicationSettings::LoadStartupSettings() {
  recentFiles = LoadRecentFiles(profile_);
  display.toolTips = Read(kToolTips);
  display.ctl3d = Read(k3dControls);
  diamond24x = Read(kDiamond24x);
  assistant.Load(profile_);
  display.undoLevels = Read(kUndoLevels);
  display.offscreen = Read(kOffscreen);
  display.colorPalette = Read(kColorPalette);
  display.offscreen16 = Read(k16BitOffscreen);
  display.alwaysDitherBitmaps = Read(kAlwaysDitherBitmaps);
  display.useCmyk = Read(kUseCmyk);
  // From here on SaveSettings may write, as the members now hold the user's values instead of the
  // defaults.
  loaded_ = true;
}

void ApplicationSettings::SaveSettings(bool withRecentFiles) {
  if (!loaded_ || noSave_) return;
  if (withRecentFiles) SaveRecentFileList();
  // Writes to the profile without passing through Write, so only the early return above applies
  // the no-save rule to it.
  assistant.Save(profile_);
  Write(kUndoLevels, display.undoLevels);
  Write(kOffscreen, display.offscreen);
  Write(kColorPalette, display.colorPalette);
  Write(kAlwaysDitherBitmaps, display.alwaysDitherBitmaps);
  Write(k16BitOffscreen, display.offscreen16);
  Write(kUseCmyk, display.useCmyk);
  Write(k3dControls, display.ctl3d);
  Write(kToolTips, display.toolTips);
}

// Can be called apart from SaveSettings and so checks the flag itself. Load first: an empty list
// clears the stored section.
void ApplicationSettings::SaveRecentFileList() {
  if (!noSave_) SaveRecentFiles(profile_, recentFiles);
}

MaximizeState ApplicationSettings::ReadMaximizeState() const {
  // A stored 2 means drawing windows only, 3 means both.
  const int32_t bits = Read(kMaximize);
  return {(bits & kMaximizeMainWindow) != 0, (bits & kMaximizeDrawingWindows) != 0};
}

std::optional<WindowRect> ApplicationSettings::StoredWindowRect() const {
  return ParseWindowRect(Read(kWindow));
}

void ApplicationSettings::SaveWindowState(const MaximizeState& state,
                                          const WindowRect& normalPosition) {
  Write(kMaximize, (state.mainWindow ? kMaximizeMainWindow : 0) |
                       (state.drawingWindows ? kMaximizeDrawingWindows : 0));
  Write(kWindow, FormatWindowRect(normalPosition));
}

bool ApplicationSettings::TakeFirstTime() {
  // A profile without the entry reads as the default 1, which makes it a first start.
  if (Read(kFirstTime) == 0) return false;
  // Under no-save the mark is not stored, and the next call returns true again.
  Write(kFirstTime, 0);
  return true;
}

int32_t ApplicationSettings::Read(const IntSetting& setting) const {
  return ReadSetting(profile_, setting);
}

std::string ApplicationSettings::Read(const StringSetting& setting) const {
  return ReadSetting(profile_, setting);
}

void ApplicationSettings::Write(const IntSetting& setting, int32_t value) {
  if (!noSave_) profile_.WriteProfileInt(setting.section, setting.entry, value);
}

void ApplicationSettings::Write(const StringSetting& setting, std::string_view value) {
  if (!noSave_) profile_.WriteProfileString(setting.section, setting.entry, value);
}

}  // namespace penmoor
