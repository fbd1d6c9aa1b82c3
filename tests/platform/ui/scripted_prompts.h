// Prompts the test answers: message boxes and file dialogs take their
// answers from queues and record what was asked.
#pragma once

#include <cstdint>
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
  std::optional<std::string> AskOpenFileName(FileDialogRequest& request) override { return AskFile(request); }
  std::optional<std::string> AskSaveFileName(FileDialogRequest& request) override { return AskFile(request); }

  std::deque<MessageBoxResult> answers;
  std::deque<std::optional<std::string>> fileNames;
  // The filter the user leaves chosen with each file; empty: as offered.
  std::deque<int32_t> filterIndexes;
  std::vector<std::string> messages;
  std::vector<FileDialogRequest> requests;

 private:
  std::optional<std::string> AskFile(FileDialogRequest& request) {
    requests.push_back(request);
    request.filterIndex = Take(filterIndexes, request.filterIndex);
    return Take(fileNames, std::optional<std::string>());
  }
  template <typename T>
  static T Take(std::deque<T>& queue, T otherwise) {
    if (queue.empty()) return otherwise;
    T front = queue.front();
    queue.pop_front();
    return front;
  }
};

}  // namespace penmoor
