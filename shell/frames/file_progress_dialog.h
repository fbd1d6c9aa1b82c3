// The note the Import and Export commands show while they read or write
// a file: a modeless box with one line of text, centred over its owner,
// shown as soon as it is made and gone with the command that owns it.
#pragma once

#include <QDialog>
#include <cstdint>

namespace penmoor {

inline constexpr int32_t kDialogImportProgress = 124;
inline constexpr int32_t kDialogExportProgress = 125;

class CFileProgressDialog : public QDialog {
 public:
  // dialogId: kDialogImportProgress or kDialogExportProgress.
  CFileProgressDialog(int32_t dialogId, QWidget* parentWindow);
};

}  // namespace penmoor
