// CommandUI: what an update handler may change about the menu item,
// accelerator or button that stands for one command.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace penmoor {

// SetCheck states.
enum CheckState : int { kUnchecked = 0, kChecked = 1, kIndeterminate = 2 };

class CommandUI {
 public:
  explicit CommandUI(uint32_t id) : id_(id) {}
  virtual ~CommandUI() = default;

  uint32_t Id() const { return id_; }
  virtual void Enable(bool enable = true) = 0;
  virtual void SetCheck(int check = kChecked) = 0;
  virtual void SetText(const std::string& text) = 0;
  // A menu item that stands for a list: shows one item per text, with
  // the ids Id(), Id() + 1, ... Nothing for buttons and keys.
  virtual void ReplaceWithItems(const std::vector<std::string>& texts) { (void)texts; }

 private:
  uint32_t id_;
};

// Records what the handlers decided, for callers that only need the
// answer (may this command run now?).
class CommandState : public CommandUI {
 public:
  using CommandUI::CommandUI;
  void Enable(bool enable = true) override { enabled = enable; }
  void SetCheck(int check = kChecked) override { this->check = check; }
  void SetText(const std::string& text) override { this->text = text; }

  bool enabled = true;
  int check = kUnchecked;
  std::string text;
};

}  // namespace penmoor
