// Makes the editor known to the Linux desktop in the user's own folders:
// a desktop entry that opens drawings, the drawing MIME type, the program
// icon and the empty "Penmoor Drawing.pmr" offered by "New Document" menus.
// Every write is skipped when the file already holds the right content, so
// registering on each start costs nothing once it has been done.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace penmoor {

inline constexpr char kDrawingMimeType[] = "application/x-penmoor-drawing";

struct XdgFolders {
  std::filesystem::path dataHome;   // $XDG_DATA_HOME or $HOME/.local/share
  std::filesystem::path templates;  // XDG_TEMPLATES_DIR or $HOME/Templates;
                                    // empty when it names $HOME itself, the
                                    // usual way of switching templates off
};
XdgFolders UserXdgFolders();

// The templates folder that the text of a user-dirs.dirs file names for a
// user whose home is `home`: "$HOME/..." or an absolute path; any other
// value, or none, gives $HOME/Templates.
std::filesystem::path TemplatesFolder(std::string_view userDirs, const std::filesystem::path& home);

// One argument of a desktop entry's Exec line, quoted where it holds blanks
// or other reserved characters and escaped as a string value of the file.
std::string DesktopExecArgument(std::string_view argument);

// Registers the drawing type and the program: desktop entry and MIME type.
bool RegisterShellFileTypes(const std::filesystem::path& programPath, const XdgFolders& folders,
                            std::string* error = nullptr);
// The program's icon as SVG text, as the desktop is given it.
const char* ProgramIconSvg();

// The icon and the new-drawing template.
bool RegisterShellExtras(const XdgFolders& folders, std::string* error = nullptr);

}  // namespace penmoor
