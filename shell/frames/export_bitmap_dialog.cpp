// The Export Bitmap dialog, its Qt prompt and the export command's run.
#include "shell/frames/export_bitmap_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWhatsThis>

#include "platform/settings/profile.h"
#include "render/raster/dib_image.h"
#include "platform/ui/user_prompts.h"
#include "shell/app/settings_values.h"
#include "shell/frames/editor_strings.h"

namespace penmoor {

namespace {

// The position in this list is the format value that is stored in the settings and given to the
// renderer: "8 bit grayscale" is 0 and "32 bit color  w/ alpha" is 3. Reordering the texts would
// change the meaning of stored settings.
constexpr const char* kFormats[] = {"8 bit grayscale", "8 bit color", "24 bit color", "32 bit color  w/ alpha"};
// These are suggestions only. The box is editable and its text, not its index, is passed on, so
// "200" can be typed as well.
constexpr const char* kResolutions[] = {"Screen", "72", "150", "300"};

// The object name is the id in decimal, "268" for the format box, so a control can be found by its
// number.
void NameControl(QWidget& control, int32_t id) { control.setObjectName(QString::number(id)); }

class QtExportBitmapPrompt final : public ExportBitmapPrompt {
 public:
  std::optional<BitmapExportChoices> Ask(const BitmapExportChoices& choices) override {
    CExportBitmapDialog dialog(QApplication::activeWindow());
    dialog.SetChoices(choices);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Choices();
  }
};

// Not owned: whoever installs a prompt keeps it alive until another one, or null, is set.
ExportBitmapPrompt* g_exportBitmapPrompt = nullptr;

// Without a primary screen, both directions fall back to kDefaultScreenDpi. The casts drop any
// fraction, so 95.9 becomes 95.
Point ScreenDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {kDefaultScreenDpi, kDefaultScreenDpi};
  return {static_cast<int32_t>(screen->logicalDotsPerInchX()), static_cast<int32_t>(screen->logicalDotsPerInchY())};
}

BitmapExportChoices LoadChoices(const Profile& profile) {
  return {ReadSetting(profile, kBitmapFormat), ReadSetting(profile, kBitmapResolution),
          ReadSetting(profile, kBitmapSmooth)};
}

void StoreChoices(Profile& profile, const BitmapExportChoices& choices) {
  WriteSetting(profile, kBitmapFormat, choices.format);
  WriteSetting(profile, kBitmapResolution, choices.resolution);
  WriteSetting(profile, kBitmapSmooth, choices.smooth);
}

}  // namespace

void SetExportBitmapPrompt(ExportBitmapPrompt* prompt) { g_exportBitmapPrompt = prompt; }

// The installed prompt is looked up on each call, so a change takes effect at the next export. The
// Qt prompt is made on first use and holds no dialog between calls.
ExportBitmapPrompt& CurrentExportBitmapPrompt() {
  static QtExportBitmapPrompt qtPrompt;
  return g_exportBitmapPrompt != nullptr ? *g_exportBitmapPrompt : qtPrompt;
}

CExportBitmapDialog::CExportBitmapDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Export Bitmap");
  format_ = new QComboBox(this);
  for (const char* text : kFormats) format_->addItem(text);
  // Adding the first item to an empty combo box selects it; -1 takes that back, so no format looks
  // chosen before SetChoices.
  format_->setCurrentIndex(-1);
  NameControl(*format_, kIdExportFormat);
  resolution_ = new QComboBox(this);
  resolution_->setEditable(true);
  // Without this, pressing Enter in the edit field would add the typed text to the list.
  resolution_->setInsertPolicy(QComboBox::NoInsert);
  for (const char* text : kResolutions) resolution_->addItem(text);
  resolution_->setCurrentIndex(-1);
  resolution_->setEditText({});
  NameControl(*resolution_, kIdExportResolution);
  smooth_ = new QCheckBox("&Smooth", this);
  NameControl(*smooth_, kIdExportSmooth);

  auto* formatLabel = new QLabel("&Format", this);
  formatLabel->setBuddy(format_);
  auto* resolutionLabel = new QLabel("&Resolution", this);
  resolutionLabel->setBuddy(resolution_);
  auto* fields = new QGridLayout();
  fields->addWidget(formatLabel, 0, 0);
  fields->addWidget(format_, 0, 1, 1, 2);
  fields->addWidget(resolutionLabel, 1, 0);
  fields->addWidget(resolution_, 1, 1);
  fields->addWidget(new QLabel("dpi", this), 1, 2);
  fields->addWidget(smooth_, 2, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText("OK");
  buttons->button(QDialogButtonBox::Cancel)->setText("Cancel");
  QPushButton* help = buttons->addButton("&Help", QDialogButtonBox::HelpRole);
  NameControl(*help, kIdExportHelp);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [] { QWhatsThis::enterWhatsThisMode(); });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(buttons);
}

// Takes values straight from the settings, so it must cope with ones the lists don't have.
void CExportBitmapDialog::SetChoices(const BitmapExportChoices& choices) {
  // With four formats, 0 to 3 are selected as they are; 4 or -2 leaves the box without a
  // selection.
  format_->setCurrentIndex(choices.format >= 0 && choices.format < format_->count() ? choices.format : -1);
  // "72" is found at index 1. An unlisted "200" gives -1, which clears the selection, and the text
  // set afterwards puts "200" in the field.
  const int listed = resolution_->findText(QString::fromStdString(choices.resolution));
  resolution_->setCurrentIndex(listed);
  // A typed resolution that is not in the list is kept as typed.
  resolution_->setEditText(QString::fromStdString(choices.resolution));
  smooth_->setChecked(choices.smooth != 0);
}

// The format is -1 while nothing is selected, the resolution is the text exactly as it stands in
// the field, and Smooth is turned into 1 or 0.
BitmapExportChoices CExportBitmapDialog::Choices() const {
  return {format_->currentIndex(), resolution_->currentText().toStdString(), smooth_->isChecked() ? 1 : 0};
}

// Runs ask, store, render and write in that order and stops at the first step that fails.
// Cancelling returns false without a message and leaves the settings untouched, so a caller can't
// tell it from a failure by the result.
bool ExportBitmapFile(const std::string& path, const CPicObj& group, Profile& profile) {
  const std::optional<BitmapExportChoices> choices = CurrentExportBitmapPrompt().Ask(LoadChoices(profile));
  if (!choices) return false;
  // The dialog's area is painted again before the long render.
  QApplication::processEvents();
  // Stored before the render, so the next dialog starts with these choices even when the size is
  // refused or the file can't be written.
  StoreChoices(profile, *choices);
  ExportImage image;
  if (RenderBitmapExport(group, *choices, ScreenDpi(), image) == ExportResult::kTooLarge) {
    ShowMessageBox(kStrBitmapTooLarge, MessageBoxIcon::kExclamation);
    return false;
  }
  if (!WriteBitmapExportFile(path, image)) {
    ShowMessageBox(kStrOperationFailed, MessageBoxIcon::kExclamation);
    return false;
  }
  return true;
}

}  // namespace penmoor
