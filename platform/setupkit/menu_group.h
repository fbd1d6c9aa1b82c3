// A group of the desktop's application menu: a merged menu file in
// $XDG_CONFIG_HOME/menus/applications-merged, a directory entry naming the
// group and one desktop entry per item, all named after the group's id.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace penmoor {

struct MenuGroupItem {
  std::string name;               // shown in the menu
  std::vector<std::string> exec;  // the program (absolute) and its arguments
};

struct MenuFile {
  std::filesystem::path path;
  std::string content;
};

// The group's name reduced to letters, digits and "-", so that it names
// files and nothing else: "Larkspire Penmoor" is "Larkspire-Penmoor".
std::string MenuGroupId(std::string_view groupName);

// The files of the group, menu file first.
std::vector<MenuFile> MenuGroupFiles(std::string_view groupName, const std::vector<MenuGroupItem>& items,
                                     const std::filesystem::path& configHome,
                                     const std::filesystem::path& dataHome);

std::filesystem::path MenuGroupMenuFile(std::string_view groupName,
                                        const std::filesystem::path& configHome);
std::filesystem::path MenuGroupDirectoryFile(std::string_view groupName,
                                             const std::filesystem::path& dataHome);

// The desktop entries a group's menu file includes that belong to the
// group (plain file names starting with its id): what removing it deletes.
std::vector<std::string> MenuGroupEntries(std::string_view groupName, std::string_view menuText);

}  // namespace penmoor
