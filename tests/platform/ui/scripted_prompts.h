// Prompts the test answers: message boxes and file dialogs take their
// answers from queues and record what was asked.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/user_prompts.h"

namespace penmoor {

// Answers message boxes and file dialogs from queues and records what
// was asked; an empty queue answers Cancel (or no file).
class ScriptedPrompts : public UserPrompts {
 public:
  ScriptedPrompts() { SetUserPrompts(this); }
  ~ScriptedPrompts() { SetUserPrompts(nullptr); }

  MessageBoxResult ShowMessage(const std::string& text, MessageBoxIcon, MessageBoxButtons) override {
    messages.push_back(text);
    return Take(answers, MessageBoxResult::kCancel);
  }
  std::optional<std::string> AskOpenFileName(const FileDialogRequest& request) override {
    requests.push_back(request);
    return Take(fileNames, std::optional<std::string>());
  }
  std::optional<std::string> AskSaveFileName(const FileDialogRequest& request) override {
    requests.push_back(request);
    return Take(fileNames, std::optional<std::string>());
  }

  std::deque<MessageBoxResult> answers;
  std::deque<std::optional<std::string>> fileNames;
  std::vector<std::string> messages;
  std::vector<FileDialogRequest> requests;

 private:
  template <typename T>
  static T Take(std::deque<T>& queue, T otherwise) {
    if (queue.empty()) return otherwise;
    T front = queue.front();
    queue.pop_front();
    return front;
  }
};

}  // namespace penmoor
