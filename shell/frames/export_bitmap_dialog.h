// The Export Bitmap dialog and the export it runs: the choices come from
// the "Bitmap" settings, go through ExportBitmapPrompt (the Qt dialog, or
// what a test installs) and are stored again when confirmed; then the
// group is rendered and written, and what went wrong is told.
#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>
#include <string>

#include "render/interchange/bitmap_export.h"

class QCheckBox;
class QComboBox;

namespace penmoor {

class CPicObj;
class Profile;

// Control ids, as the dialog's widgets name themselves.
inline constexpr int32_t kIdExportFormat = 268;
inline constexpr int32_t kIdExportSmooth = 269;
inline constexpr int32_t kIdExportResolution = 270;
inline constexpr int32_t kIdExportHelp = 1038;

class ExportBitmapPrompt {
 public:
  // The choices confirmed with OK; nothing when the user cancelled.
  virtual std::optional<BitmapExportChoices> Ask(const BitmapExportChoices& choices) = 0;

 protected:
  ~ExportBitmapPrompt() = default;
};

// Null puts the Qt dialog back.
void SetExportBitmapPrompt(ExportBitmapPrompt* prompt);
ExportBitmapPrompt& CurrentExportBitmapPrompt();

class CExportBitmapDialog : public QDialog {
 public:
  // Format -1, an empty resolution and Smooth off until SetChoices.
  explicit CExportBitmapDialog(QWidget* parent = nullptr);

  void SetChoices(const BitmapExportChoices& choices);
  BitmapExportChoices Choices() const;

 private:
  QComboBox* format_;
  QComboBox* resolution_;
  QCheckBox* smooth_;
};

// Format 6 of the Export command. True when the file was written; false
// when the user cancelled, the size was refused (message 133) or the file
// could not be written (message 61416, any older file kept).
bool ExportBitmapFile(const std::string& path, const CPicObj& group, Profile& profile);

}  // namespace penmoor
