// The modal questions the program asks its user: message boxes and the
// file dialogs. They go through one interface so that tests answer them
// instead of a person; without one installed, Qt's dialogs ask.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace penmoor {

enum class MessageBoxIcon : uint8_t { kNone, kInformation, kQuestion, kExclamation, kStop };
enum class MessageBoxButtons : uint8_t { kOk, kOkCancel, kYesNo, kYesNoCancel };
enum class MessageBoxResult : uint8_t { kOk, kCancel, kYes, kNo };

struct FileDialogRequest {
  std::string title;
  // Qt's filter form: "Drawings (*.pmr)".
  std::string filter;
  // The name the save dialog proposes.
  std::string suggestedName;
};

class UserPrompts {
 public:
  virtual MessageBoxResult ShowMessage(const std::string& text, MessageBoxIcon icon,
                                       MessageBoxButtons buttons) = 0;
  // The file chosen, or nothing when the user cancelled.
  virtual std::optional<std::string> AskOpenFileName(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> AskSaveFileName(const FileDialogRequest& request) = 0;

 protected:
  ~UserPrompts() = default;
};

// Null puts Qt's dialogs back.
void SetUserPrompts(UserPrompts* prompts);
UserPrompts& CurrentUserPrompts();

// A message box with the string-table text of textId.
MessageBoxResult ShowMessageBox(uint32_t textId, MessageBoxIcon icon,
                                MessageBoxButtons buttons = MessageBoxButtons::kOk);
MessageBoxResult ShowMessageText(const std::string& text, MessageBoxIcon icon,
                                 MessageBoxButtons buttons = MessageBoxButtons::kOk);

}  // namespace penmoor
