// Save, Save As and Close of one document.
#include "platform/ui/document_commands.h"

#include <filesystem>
#include <optional>

#include "platform/framework/document.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/framework_strings.h"
#include "platform/ui/multi_doc_template.h"
#include "platform/ui/string_table.h"
#include "platform/ui/user_prompts.h"

namespace penmoor {

DocumentCommands::DocumentCommands(Document& document, MultiDocTemplate& docTemplate)
    : document_(document), docTemplate_(docTemplate) {
  // The handlers drop the bool results, which matter to SaveModified when it saves before a close.
  MessageMap().On(kCmdFileSave, [this] { DoFileSave(); });
  MessageMap().On(kCmdFileSaveAs, [this] { DoSaveAs(); });
  MessageMap().On(kCmdFileClose, [this] { OnFileClose(); });
}

bool DocumentCommands::DoFileSave() {
  // A document without a path, or a read-only one, cannot be written in place, so the user is
  // asked for a name.
  if (document_.GetPathName().empty() || document_.IsReadOnly()) return DoSaveAs();
  return SaveTo(document_.GetPathName());
}

bool DocumentCommands::DoSaveAs() {
  const std::string extension = docTemplate_.GetDocString(DocString::kFilterExt);
  FileDialogRequest request;
  request.title = LoadString(kStrSaveAsTitle);
  request.filter = docTemplate_.GetDocString(DocString::kFilterName);
  request.suggestedName =
      document_.GetPathName().empty() ? document_.GetTitle() + extension : document_.GetPathName();
  std::optional<std::string> path = CurrentUserPrompts().AskSaveFileName(request);
  // Cancelling counts as not saved, which also stops a close that was waiting for this save.
  if (!path.has_value()) return false;
  // A name typed without an extension gets the document's.
  if (std::filesystem::path(*path).extension().empty()) *path += extension;
  return SaveTo(*path);
}

bool DocumentCommands::SaveTo(const std::string& path) {
  // The write happens here for both Save and Save As, so a failure is shown once and false goes
  // back to the caller.
  if (document_.DoSave(path)) return true;
  ReportFailure();
  return false;
}

void DocumentCommands::ReportFailure() const {
  ShowMessageText(document_.LastError(), MessageBoxIcon::kExclamation);
}

// True means that closing may go on: nothing was changed, the save succeeded, or the user chose
// No. After Yes, a cancelled file dialog or a failed write gives false, and the document stays
// open with its changes.
bool DocumentCommands::SaveModified() {
  if (!document_.IsModified()) return true;
  // Only the file name is shown, so "/docs/plan.txt" is asked about as "plan.txt"; a document
  // never saved goes by its title.
  const std::string name = document_.GetPathName().empty()
                               ? document_.GetTitle()
                               : std::filesystem::path(document_.GetPathName()).filename().string();
  switch (ShowMessageText(FormatString1(kStrAskToSave, name), MessageBoxIcon::kExclamation,
                          MessageBoxButtons::kYesNoCancel)) {
    case MessageBoxResult::kYes: return DoFileSave();
    case MessageBoxResult::kNo: return true;
    // Cancel, like any answer other than Yes or No, keeps the document open.
    default: return false;
  }
}

void DocumentCommands::OnFileClose() {
  if (SaveModified()) docTemplate_.CloseDocument(document_);
}

}  // namespace penmoor
