/*
 * Works out the paths and contents of the files that make up a menu group, and finds in a menu
 * file the desktop entries that belong to it. Nothing is written to disk here; MenuGroupFiles
 * hands back paths with their contents. The id from MenuGroupId starts each file name, which is
 * how MenuGroupEntries later recognises the group's entries. A change to how the id is made would
 * leave entries written before it unmatched.
 */
#include "platform/setupkit/menu_group.h"

#include "platform/desktop/desktop_exec.h"

namespace penmoor {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFilenameOpen = "<Filename>";
constexpr std::string_view kFilenameClose = "</Filename>";

std::string XmlText(std::string_view text) {
  // One pass over the input, so the "&" of an inserted entity is not escaped again.
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

// Item names must still differ once reduced: "Read me" and "Read-me" would share one file.
std::string EntryFileName(std::string_view groupName, const MenuGroupItem& item) {
  return MenuGroupId(groupName) + "-" + MenuGroupId(item.name) + ".desktop";
}

std::string DesktopEntry(const MenuGroupItem& item) {
  std::string exec;
  for (const std::string& argument : item.exec) {
    exec += (exec.empty() ? "" : " ") + DesktopExecArgument(argument);
  }
  return "[Desktop Entry]\nType=Application\nName=" + DesktopStringValue(item.name) +
         "\nExec=" + exec + "\nTerminal=false\n";
}

// Only the group name needs escaping; the id and entry names hold nothing but letters, digits, "-"
// and ".".
std::string MenuText(std::string_view groupName, const std::vector<MenuGroupItem>& items) {
  const std::string id = MenuGroupId(groupName);
  std::string text =
      "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
      " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
      "<Menu>\n  <Name>Applications</Name>\n  <Menu>\n    <Name>" +
      XmlText(groupName) + "</Name>\n    <Directory>" + id +
      ".directory</Directory>\n    <Include>\n";
  for (const MenuGroupItem& item : items) {
    text += "      " + std::string(kFilenameOpen) + EntryFileName(groupName, item) +
            std::string(kFilenameClose) + "\n";
  }
  return text + "    </Include>\n  </Menu>\n</Menu>\n";
}

}  // namespace

std::string MenuGroupId(std::string_view groupName) {
  std::string id;
  for (char c : groupName) {
    // Explicit ranges keep the result independent of the locale. Each byte of a non-ASCII letter
    // counts as a separator.
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (plain) {
      id += c;
    } else if (!id.empty() && id.back() != '-') {
      id += '-';
    }
  }
  while (!id.empty() && id.back() == '-') id.pop_back();
  // A name without a single letter or digit still needs a usable file name.
  return id.empty() ? "group" : id;
}

fs::path MenuGroupMenuFile(std::string_view groupName, const fs::path& configHome) {
  return configHome / "menus" / "applications-merged" / (MenuGroupId(groupName) + ".menu");
}

fs::path MenuGroupDirectoryFile(std::string_view groupName, const fs::path& dataHome) {
  return dataHome / "desktop-directories" / (MenuGroupId(groupName) + ".directory");
}

std::vector<MenuFile> MenuGroupFiles(std::string_view groupName, const std::vector<MenuGroupItem>& items,
                                     const fs::path& configHome, const fs::path& dataHome) {
  std::vector<MenuFile> files;
  files.push_back({MenuGroupMenuFile(groupName, configHome), MenuText(groupName, items)});
  files.push_back({MenuGroupDirectoryFile(groupName, dataHome),
                   "[Desktop Entry]\nType=Directory\nName=" + DesktopStringValue(groupName) + "\n"});
  for (const MenuGroupItem& item : items) {
    files.push_back({dataHome / "applications" / EntryFileName(groupName, item), DesktopEntry(item)});
  }
  return files;
}

std::vector<std::string> MenuGroupEntries(std::string_view groupName, std::string_view menuText) {
  const std::string prefix = MenuGroupId(groupName) + "-";
  std::vector<std::string> entries;
  for (size_t at = menuText.find(kFilenameOpen); at != std::string_view::npos;
       at = menuText.find(kFilenameOpen, at + 1)) {
    const size_t start = at + kFilenameOpen.size();
    const size_t end = menuText.find(kFilenameClose, start);
    // An element that is not closed ends the search; the entries found before it are kept.
    if (end == std::string_view::npos) break;
    const std::string_view name = menuText.substr(start, end - start);
    // The names are read from a file and used for deleting, so one that could lead out of the
    // entries folder is passed over.
    const bool plain = name.find_first_of("/\\&<>") == std::string_view::npos && name != "." &&
                       name != "..";
    // The "-" in the prefix keeps groups apart: "Pen" looks for "Pen-" and does not match
    // "Penmoor-Editor.desktop".
    if (plain && name.starts_with(prefix) && name.ends_with(".desktop")) {
      entries.emplace_back(name);
    }
  }
  return entries;
}

}  // namespace penmoor
