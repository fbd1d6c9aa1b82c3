/*
 * Picks the writer for the target's format number, runs it on the view's edited group and reports
 * a failure. The metafile and EPS branches only set a flag and share the message at the end, while
 * the bitmap branch returns its own result.
 */
#include "shell/frames/export_writers.h"

#include <ctime>

#include "editing/view/tablo_view.h"
#include "model/document/tablo_doc.h"
#include "platform/ui/string_table.h"
#include "platform/ui/user_prompts.h"
#include "render/interchange/eps_export.h"
#include "render/interchange/metafile_writer.h"
#include "shell/app/settings_keys.h"
#include "shell/app/settings_values.h"
#include "shell/frames/editor_strings.h"
#include "shell/frames/export_bitmap_dialog.h"

namespace penmoor {

bool WriteExportFile(CTabloView& view, const ExportTarget& target, Profile& profile) {
  const CPicObj& group = *view.EditedGroup();
  bool written = false;
  switch (target.format) {
    // Returns at once, because false can also mean that the user cancelled; the shared message
    // below would call that a failure, and would repeat one already shown.
    case kExportAsBitmap: return ExportBitmapFile(target.path, group, profile);
    case kExportAsWmf: written = WritePlaceableMetaFile(target.path, group); break;
    case kExportAsEps: {
      const EpsOptions options{target.path, ReadSetting(profile, kUseCmyk) != 0, std::time(nullptr)};
      const EpsResult result = ExportEpsFile(target.path, group, options);
      if (result == EpsResult::kWrittenWithoutPreview) {
        ShowMessageText("The EPS file was written without its preview: the drawing is too large for one.",
                        MessageBoxIcon::kInformation);
      }
      // A file without its preview still counts as written, so only kFailed leads to the error
      // message.
      written = result != EpsResult::kFailed;
      break;
    }
    // Each number not named above is written as an enhanced metafile, so the caller has to refuse
    // unsupported formats beforehand. A view without a document gives an empty title.
    default: {
      const std::string title = view.TabloDoc() != nullptr ? view.TabloDoc()->GetTitle() : std::string();
      written = WriteEnhMetaFile(target.path, group, EnhMetaFileDescription(LoadString(kStrAppTitle), title));
      break;
    }
  }
  if (!written) ShowMessageBox(kStrOperationFailed, MessageBoxIcon::kExclamation);
  return written;
}

}  // namespace penmoor
