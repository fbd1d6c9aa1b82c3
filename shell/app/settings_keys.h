// Every value the editor keeps in the profile: its section, its name, its
// default and, for integers, the range a stored value is held to. Values
// outside the range come from hand edits or other versions; they are
// pulled to the nearest end rather than refused, so a too-large "Undo
// Levels" still means "many".
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

namespace penmoor {

inline constexpr std::string_view kMainSection = "Penmoor";
inline constexpr std::string_view kBitmapSection = "Bitmap";
inline constexpr std::string_view kCompatibilitySection = "Compatibility";
inline constexpr std::string_view kAssistantSection = "Assistant";
inline constexpr std::string_view kRecentFileSection = "Recent File List";

struct IntSetting {
  std::string_view section;
  std::string_view entry;
  int32_t defaultValue;
  int32_t min = std::numeric_limits<int32_t>::min();
  int32_t max = std::numeric_limits<int32_t>::max();
  bool isSwitch = false;  // on/off: any nonzero stored value reads as 1
};

struct StringSetting {
  std::string_view section;
  std::string_view entry;
  std::string_view defaultValue = {};
};

constexpr IntSetting Switch(std::string_view section, std::string_view entry,
                            int32_t defaultValue) {
  return {section, entry, defaultValue, 0, 1, true};
}

// The undo list's limits are those the Options dialog accepts: at least
// two steps so that an edit can always be undone and redone, at most 200
// because every step keeps the page's old state in memory.
inline constexpr int32_t kMinUndoLevels = 2;
inline constexpr int32_t kMaxUndoLevels = 200;

// Display and editing settings, read at start-up and written at exit.
inline constexpr IntSetting kToolTips = Switch(kMainSection, "ToolTips", 1);
// No control here draws differently with it; it is read and stored so the
// user's choice survives.
inline constexpr IntSetting k3dControls = Switch(kMainSection, "3D Controls", 0);
inline constexpr IntSetting kUndoLevels{kMainSection, "Undo Levels", 20, kMinUndoLevels,
                                        kMaxUndoLevels};
inline constexpr IntSetting kOffscreen = Switch(kMainSection, "Offscreen", 1);
inline constexpr IntSetting kColorPalette = Switch(kMainSection, "Color Palette", 1);
inline constexpr IntSetting k16BitOffscreen = Switch(kMainSection, "16 Bit Offscreen", 1);
inline constexpr IntSetting kAlwaysDitherBitmaps = Switch(kMainSection, "Always Dither Bitmaps", 0);
inline constexpr IntSetting kUseCmyk = Switch(kMainSection, "Use CMYK", 1);

// Written by the Options command at once, read by printing.
inline constexpr IntSetting kDisablePostscript = Switch(kMainSection, "Disable Postscript", 0);

// Bit 0: the main window is maximised; bit 1: drawing windows are.
inline constexpr int32_t kMaximizeMainWindow = 1;
inline constexpr int32_t kMaximizeDrawingWindows = 2;
inline constexpr IntSetting kMaximize{kMainSection, "Maximize",
                                      kMaximizeMainWindow | kMaximizeDrawingWindows, 0,
                                      kMaximizeMainWindow | kMaximizeDrawingWindows};
inline constexpr StringSetting kWindow{kMainSection, "Window"};
inline constexpr IntSetting kFirstTime = Switch(kMainSection, "First time", 1);
inline constexpr StringSetting kCmdLine{kMainSection, "CmdLine"};

inline constexpr StringSetting kToolbarSettings{kMainSection, "Toolbar settings"};
inline constexpr StringSetting kOleToolbarSettings{kMainSection, "OLE Toolbar settings"};
inline constexpr StringSetting kDrawingToolbarPlacement{kMainSection, "Tablo ToolBar"};
inline constexpr StringSetting kMainToolbarPlacement{kMainSection, "Main ToolBar"};
inline constexpr StringSetting kOleDrawingToolbarPlacement{kMainSection, "Tablo OLE ToolBar"};
inline constexpr StringSetting kOleMainToolbarPlacement{kMainSection, "Main OLE ToolBar"};

// Import filter indexes 1..7 are the fixed filters, 8 the "Other" entry of
// the last unknown extension; export formats are 1..6.
inline constexpr int32_t kImportFilterCount = 8;
inline constexpr int32_t kExportFormatCount = 6;
inline constexpr StringSetting kImportDir{kMainSection, "Import Dir"};
inline constexpr IntSetting kImportFormat{kMainSection, "Import Format", 1, 1, kImportFilterCount};
inline constexpr StringSetting kImportCustom{kMainSection, "Import Custom"};
inline constexpr StringSetting kExportDir{kMainSection, "Export Dir"};
inline constexpr IntSetting kExportFormat{kMainSection, "Export Format", 1, 1, kExportFormatCount};

// Bitmap export: format 0..3 indexes its list (8-bit grey to 32-bit with
// alpha); "Smooth" is off at 0 and on at any other value.
inline constexpr int32_t kBitmapFormatCount = 4;
inline constexpr IntSetting kBitmapFormat{kBitmapSection, "Format", 2, 0, kBitmapFormatCount - 1};
inline constexpr StringSetting kBitmapResolution{kBitmapSection, "Res", "Screen"};
inline constexpr IntSetting kBitmapSmooth{kBitmapSection, "Smooth", 2};

// Read once at start-up and never written.
inline constexpr IntSetting kDiamond24x = Switch(kCompatibilitySection, "Diamond24x", 0);

}  // namespace penmoor
