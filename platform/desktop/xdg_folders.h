// The user's base folders as the XDG conventions name them.
#pragma once

#include <filesystem>
#include <string_view>

namespace penmoor {

struct XdgFolders {
  std::filesystem::path dataHome;   // $XDG_DATA_HOME or $HOME/.local/share
  std::filesystem::path templates;  // XDG_TEMPLATES_DIR or $HOME/Templates;
                                    // empty when it names $HOME itself, the
                                    // usual way of switching templates off
};
XdgFolders UserXdgFolders();

std::filesystem::path UserHomeFolder();
std::filesystem::path UserConfigHome();  // $XDG_CONFIG_HOME or $HOME/.config
std::filesystem::path UserDataHome();    // $XDG_DATA_HOME or $HOME/.local/share

// The templates folder that the text of a user-dirs.dirs file names for a
// user whose home is `home`: "$HOME/..." or an absolute path; any other
// value, or none, gives $HOME/Templates.
std::filesystem::path TemplatesFolder(std::string_view userDirs, const std::filesystem::path& home);

}  // namespace penmoor
