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
  // Qt's filter form: "Drawings (*.pmr)", several joined by ";;".
  std::string filter;
  // The name the save dialog proposes.
  std::string suggestedName;
  // Where the dialog opens; empty: wherever the dialog likes.
  std::string folder;
  // The filter shown first, 1 for the first; the dialog puts the one the
  // user left chosen back here. 0: the first, and nothing put back.
  int32_t filterIndex = 0;
  // The save dialog asks before a chosen file is replaced; a caller that
  // still completes the name checks the final name itself.
  bool confirmOverwrite = true;
};

class UserPrompts {
 public:
  virtual MessageBoxResult ShowMessage(const std::string& text, MessageBoxIcon icon,
                                       MessageBoxButtons buttons) = 0;
  // The file chosen, or nothing when the user cancelled.
  virtual std::optional<std::string> AskOpenFileName(FileDialogRequest& request) = 0;
  virtual std::optional<std::string> AskSaveFileName(FileDialogRequest& request) = 0;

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
