// Menus and accelerator tables as data: what a frame shows in its menu
// bar and which keys run which commands. Texts mark the access key with
// "&" and put the shortcut shown after a tab.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace penmoor {

struct MenuItem {
  // 0 with no text and no items: a separator; with items: a popup.
  uint32_t id = 0;
  std::string text;
  std::vector<MenuItem> items;

  bool IsSeparator() const { return id == 0 && text.empty() && items.empty(); }
  bool IsPopup() const { return !items.empty() || (id == 0 && !text.empty()); }
};

// The popups of a menu bar, in order.
using MenuResource = std::vector<MenuItem>;

struct Accelerator {
  // Qt's portable key text: "Ctrl+N", "Shift+F1", "Alt+Backspace", "Esc".
  std::string keys;
  uint32_t id;
};

using AcceleratorTable = std::vector<Accelerator>;

inline MenuItem Separator() { return {}; }
inline MenuItem Popup(std::string text, std::vector<MenuItem> items) {
  return {0, std::move(text), std::move(items)};
}

}  // namespace penmoor
