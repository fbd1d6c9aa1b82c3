// Makes the editor known to the Linux desktop in the user's own folders:
// a desktop entry that opens drawings, the drawing MIME type, the program
// icon and the empty "Penmoor Drawing.pmr" offered by "New Document" menus.
// Every write is skipped when the file already holds the right content, so
// registering on each start costs nothing once it has been done.
#pragma once

#include <filesystem>
#include <string>

#include "platform/desktop/desktop_exec.h"
#include "platform/desktop/xdg_folders.h"

namespace penmoor {

inline constexpr char kDrawingMimeType[] = "application/x-penmoor-drawing";

// Registers the drawing type and the program: desktop entry and MIME type.
bool RegisterShellFileTypes(const std::filesystem::path& programPath, const XdgFolders& folders,
                            std::string* error = nullptr);
// The program's icon as SVG text, as the desktop is given it.
const char* ProgramIconSvg();

// The icon and the new-drawing template.
bool RegisterShellExtras(const XdgFolders& folders, std::string* error = nullptr);

}  // namespace penmoor
