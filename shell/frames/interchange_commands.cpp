/*
 * Takes a file name from the user, remembers the choices in the profile and hands the file to a
 * reader or writer. Both commands fill the dialog request from the settings kept by the last run,
 * and a cancelled dialog leaves those settings as they were. An import then works inside
 * RunPageChange, where ImportInto fills one new shape or drops it again. An export has
 * ResolveExportTarget settle the final name before it asks about overwriting and writes.
 */
#include "shell/frames/interchange_commands.h"

#include <exception>
#include <filesystem>
#include <new>
#include <optional>

#include "editing/view/tablo_view.h"
#include "model/document/import_hook.h"
#include "model/document/page_application.h"
#include "model/document/page_edit.h"
#include "model/document/tablo_doc.h"
#include "model/objects/pic_shape.h"
#include "platform/settings/profile.h"
#include "platform/ui/string_table.h"
#include "platform/ui/user_prompts.h"
#include "render/interchange/file_extension.h"
#include "shell/app/command_line.h"
#include "shell/app/settings_keys.h"
#include "shell/app/settings_values.h"
#include "shell/frames/editor_commands.h"
#include "shell/frames/editor_strings.h"
#include "shell/frames/export_writers.h"
#include "shell/frames/file_progress_dialog.h"
#include "shell/frames/interchange_formats.h"
#include "shell/frames/object_commands.h"

namespace penmoor {
namespace {

// Mode 2 of ImportFile: every reader in turn, whatever the extension.
constexpr int kTryEveryReader = 2;

// The shape joins the edited group before the file is read, so the reader fills an object that
// already has its place in the drawing. The old selection is dropped first, which leaves the new
// shape as the selected one.
void ImportInto(CTabloView& view, const std::string& path, CFileProgressDialog& note) {
  view.SelectAll(false);
  auto* shape = new CPicShape();
  view.EditedGroup()->InsertChild(shape, InsertWhere::kFrontmost);
  shape->SetSelected(true);
  if (!ImportFile(path, kTryEveryReader, shape)) {
    note.hide();
    if (ShowMessageBox(kStrImportNotUnderstood, MessageBoxIcon::kQuestion, MessageBoxButtons::kYesNo) ==
        MessageBoxResult::kYes)
      InsertChosenFile(view, path);
  }
  // Empty bounds mean that the shape received nothing to show, whether the readers failed or one
  // succeeded without drawing. Deleting it keeps an invisible object out of the group.
  Rect bounds;
  Rect::SetEmpty(bounds);
  shape->GetBounds(bounds, false);
  if (Rect::IsEmpty(bounds)) shape->Delete();
  view.MoveSelectionIntoView();
}

std::string OverwriteQuestion(const std::string& path) {
  return std::filesystem::path(path).filename().string() + " already exists.\nDo you want to replace it?";
}

}  // namespace

void RunImport(CTabloView& view) {
  Profile profile;
  const std::string custom = ReadSetting(profile, kImportCustom);
  FileDialogRequest request;
  request.title = LoadString(kStrImportTitle);
  request.filter = ImportFilterList(custom);
  request.folder = ReadSetting(profile, kImportDir);
  request.filterIndex = ReadSetting(profile, kImportFormat);
  const std::optional<std::string> path = CurrentUserPrompts().AskOpenFileName(request);
  if (!path) return;
  WriteSetting(profile, kImportDir, GetPathFolder(*path));
  const std::string extension = LowerExtension(*path);
  if (!IsKnownImportExtension(extension)) {
    // For plan.svg the custom extension becomes svg and the filter index 8, the place of the Other
    // filter behind the seven fixed ones when the list is next built.
    WriteSetting(profile, kImportCustom, extension);
    request.filterIndex = kImportFilterOther;
  }
  WriteSetting(profile, kImportFormat, request.filterIndex);

  // Folder and filter are stored by now, so they are remembered even when there is no page or
  // edited group to import into.
  CDocumentPage* page = view.ShownPage();
  if (page == nullptr || view.EditedGroup() == nullptr) return;
  CFileProgressDialog note(kDialogImportProgress, view.window());
  const WaitScope wait;
  RunPageChange(*page, kChangeEdit, [&] { ImportInto(view, *path, note); });
}

void RunExport(CTabloView& view) {
  if (view.EditedGroup() == nullptr) return;
  Profile profile;
  FileDialogRequest request;
  request.title = LoadString(kStrExportTitle);
  request.filter = ExportFilterList();
  request.folder = ReadSetting(profile, kExportDir);
  request.filterIndex = ReadSetting(profile, kExportFormat);
  // The name may still gain its extension: the final name is checked below.
  request.confirmOverwrite = false;
  const std::optional<std::string> typed = CurrentUserPrompts().AskSaveFileName(request);
  if (!typed) return;
  WriteSetting(profile, kExportDir, GetPathFolder(*typed));
  // Typing plan under filter 2 gives plan.wmf, and only this finished name can be tested for an
  // existing file.
  const ExportTarget target = ResolveExportTarget(*typed, request.filterIndex);
  if (std::filesystem::exists(target.path) &&
      ShowMessageText(OverwriteQuestion(target.path), MessageBoxIcon::kExclamation, MessageBoxButtons::kYesNo) !=
          MessageBoxResult::kYes)
    return;
  // A refused overwrite keeps the old format, while a write that fails later still leaves the new
  // one stored.
  WriteSetting(profile, kExportFormat, target.format);
  CFileProgressDialog note(kDialogExportProgress, view.window());
  const WaitScope wait;
  // std::bad_alloc derives from std::exception, so its handler has to come first or the memory
  // message would never appear.
  try {
    WriteExportFile(view, target, profile);
  } catch (const std::bad_alloc&) {
    ShowMessageBox(kStrNoMemory, MessageBoxIcon::kExclamation);
  } catch (const std::exception&) {
    ShowMessageBox(kStrOperationFailed, MessageBoxIcon::kExclamation);
  }
}

void AddInterchangeCommands(CTabloView& view) {
  view.Commands().On(kCmdImport, [&view] { RunImport(view); });
  view.Commands().On(kCmdExport, [&view] { RunExport(view); });
}

}  // namespace penmoor
