// Where the setup tools' dialogs and boxes appear: on screen as widgets,
// or answered from a script so that every flow runs unattended.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/setupkit/setup_symbols.h"

namespace penmoor {

enum class BoxButtons { kOk, kYesNo };
enum class BoxIcon { kInformation, kWarning, kError, kQuestion };
enum class BoxAnswer { kOk, kYes, kNo };

class DialogHost {
 public:
  virtual ~DialogHost() = default;
  // Shows dialog `id` of the dialog library until the user ends it; the
  // ending event goes into the symbol DLGEVENT, other results into the
  // dialog's symbols and lists.
  virtual void DoDialog(int id, SetupSymbols& symbols) = 0;
  virtual BoxAnswer MessageBox(std::string_view caption, std::string_view text, BoxButtons buttons,
                               BoxIcon icon) = 0;
  // A note that stays up while a step runs (dialog `id`), closed by
  // CloseNote.
  virtual void ShowNote(int id) = 0;
  virtual void CloseNote() = 0;
  // Asked before each file is copied; false when the user cancels.
  virtual bool KeepCopying(size_t done, size_t total) = 0;
};

// A host answering from `script`; an unreadable script is a fatal error.
std::unique_ptr<DialogHost> MakeScriptedHost(const std::filesystem::path& script);
// A host showing widgets; needs a QApplication.
std::unique_ptr<DialogHost> MakeWidgetHost(std::string title);

// The value of "--script FILE" in a tool's arguments, or empty.
std::filesystem::path ScriptArgument(int argc, char** argv);

}  // namespace penmoor
