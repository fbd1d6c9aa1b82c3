// The Document dialog's controls, Match Contents, the exchange of its
// fields and the Qt prompt.
#include "shell/frames/document_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "model/document/measurement_units.h"
#include "model/document/page_application.h"
#include "model/document/tablo_doc.h"
#include "platform/print/printer_setup.h"
#include "shell/dialogs/buddy_label.h"
#include "shell/dialogs/dialog_buttons.h"
#include "shell/dialogs/measurement_exchange.h"

namespace penmoor {

namespace {

// A double, so that dividing whole twips keeps the fraction: 12240 twips are 8.5 inches, not 8.
constexpr double kTwipsPerInch = 1440;

// Shows the dialog modally over the active window. A cancelled dialog yields no value, which tells
// the caller to keep the old settings; otherwise the edited settings are returned and applying
// them is left to the caller.
class QtDocumentPrompt final : public DocumentPrompt {
 public:
  std::optional<DocumentSettings> Edit(CTabloDoc& drawing, const DocumentSettings& settings) override {
    CDocumentDialog dialog(drawing, QApplication::activeWindow());
    dialog.SetSettings(settings);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Settings();
  }
};

// Null stands for the Qt prompt. The pointer is not owned here, so a prompt that is set must stay
// alive until it is replaced.
DocumentPrompt* g_documentPrompt = nullptr;

// The bounds of every page's root, each page held while it is measured.
Rect ContentsBounds(CTabloDoc& drawing) {
  const WaitScope wait;
  Rect bounds;
  Rect::SetEmpty(bounds);
  for (CDocumentPage* page = drawing.firstPage; page != nullptr; page = page->nextPage) {
    page->Acquire();
    if (page->root != nullptr) page->root->GetBounds(bounds, false);
    // A page that cannot be written stays loaded and dirty in the
    // drawing, which asks about it when it closes.
    try {
      // Release comes after the measuring, as the root is used only while the page is held. A
      // failure is swallowed so that the loop still reaches the remaining pages.
      page->Release();
    } catch (const std::exception&) {
    }
  }
  return bounds;
}

}  // namespace

// Passing null brings the Qt prompt back.
void SetDocumentPrompt(DocumentPrompt* prompt) { g_documentPrompt = prompt; }

DocumentPrompt& CurrentDocumentPrompt() {
  // Created at the first call and kept for the rest of the program, so the returned reference
  // stays valid.
  static QtDocumentPrompt qtPrompt;
  return g_documentPrompt != nullptr ? *g_documentPrompt : qtPrompt;
}

// The unit for the measurement fields is taken from the drawing once, here. The unit chosen in the
// list is exchanged as a setting of its own and does not convert the fields in this code.
CDocumentDialog::CDocumentDialog(CTabloDoc& drawing, QWidget* parent)
    : ExchangeDialog(parent), drawing_(drawing), unit_(drawing.rulerUnit) {
  setWindowTitle("Document");

  auto* size = new QGroupBox("Document Size", this);
  width_ = new QLineEdit(size);
  height_ = new QLineEdit(size);
  auto* matchContents = new QPushButton("Match &Contents", size);
  auto* matchPrinter = new QPushButton("Match &Printer", size);
  connect(matchContents, &QPushButton::clicked, this, [this] { OnMatchContents(); });
  connect(matchPrinter, &QPushButton::clicked, this, [this] { OnMatchPrinter(); });
  auto* sizeFields = new QFormLayout();
  sizeFields->addRow(BuddyLabel("&Width", width_), width_);
  sizeFields->addRow(BuddyLabel("&Height", height_), height_);
  auto* sizeButtons = new QVBoxLayout();
  sizeButtons->addWidget(matchContents);
  sizeButtons->addWidget(matchPrinter);
  auto* sizeLayout = new QHBoxLayout(size);
  sizeLayout->addLayout(sizeFields);
  sizeLayout->addLayout(sizeButtons);

  auto* grid = new QGroupBox("Grid", this);
  showGrid_ = new QCheckBox("Show &Grid", grid);
  spacing_ = new QLineEdit(grid);
  auto* gridLayout = new QFormLayout(grid);
  gridLayout->addRow(showGrid_);
  gridLayout->addRow(BuddyLabel("&Spacing", spacing_), spacing_);

  rulerUnits_ = new QComboBox(this);
  // Added in index order because the exchange stores the chosen row's index as the ruler unit;
  // sorting or skipping entries would select the wrong unit.
  for (int32_t i = 0; i < kMeasurementUnitCount; ++i) rulerUnits_->addItem(UnitListText(i));
  auto* unitsRow = new QHBoxLayout();
  unitsRow->addWidget(BuddyLabel("Ruler &Units", rulerUnits_));
  unitsRow->addWidget(rulerUnits_);

  QDialogButtonBox* buttons = AddDialogButtons(*this, Qt::Horizontal);
  // The style's own texts vary from desktop to desktop.
  buttons->button(QDialogButtonBox::Ok)->setText("OK");
  buttons->button(QDialogButtonBox::Cancel)->setText("Cancel");

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(size);
  layout->addWidget(grid);
  layout->addLayout(unitsRow);
  layout->addWidget(buttons);
}

// Keeps a copy and fills the fields from it; the caller's settings are not changed by later edits.
void CDocumentDialog::SetSettings(const DocumentSettings& settings) {
  settings_ = settings;
  UpdateData(false);
}

// Writes the two fields only, not settings_, so a matched size can still be edited or cancelled.
// Clamping happens while the values are doubles, since converting one too large for int32_t would
// be undefined.
void CDocumentDialog::SetSizeFields(double width, double height) {
  // Past the largest measurement the range check refuses it anyway.
  const double smallest = kMinPageInches * kTwipsPerInch;
  auto w = static_cast<int32_t>(std::clamp(width, smallest, kMaxMeasurementTwips));
  auto h = static_cast<int32_t>(std::clamp(height, smallest, kMaxMeasurementTwips));
  DataExchange toFields(false);
  DDX_MeasurementInt(toFields, *width_, unit_, w);
  DDX_MeasurementInt(toFields, *height_, unit_, h);
}

void CDocumentDialog::OnMatchPrinter() {
  const std::optional<PaperTwips> paper = PrinterPaperTwips(DocumentPrinter(drawing_.printSettings));
  // Without a known paper size the fields keep what they show.
  if (!paper) return;
  const PrintSettings& s = drawing_.printSettings;
  // The size is the printable area: 12240 x 15840 paper with margins of 1440 on each side gives
  // 9360 x 12960, or 6.5 x 9 inches. Margins wider than the paper end at the smallest page,
  // through the clamp.
  SetSizeFields(paper->width - s.marginLeft - s.marginRight, paper->height - s.marginTop - s.marginBottom);
}

// The page runs from its origin to the contents' far edge plus the near margin: contents from 720
// to 5000 make it 5720 wide. Contents that start left of the origin, at -300 say, add nothing and
// give 5000. The sums are made as doubles so they cannot overflow.
void CDocumentDialog::OnMatchContents() {
  const Rect bounds = ContentsBounds(drawing_);
  if (Rect::IsEmpty(bounds)) {
    // Nothing drawn: the clamp raises both zeros to the smallest page size.
    SetSizeFields(0, 0);
    return;
  }
  // A margin at the left or top is repeated at the right or bottom.
  SetSizeFields(double(bounds.xmax) + std::max(bounds.xmin, 0), double(bounds.ymax) + std::max(bounds.ymin, 0));
}

// Runs in both directions, filling the controls or reading them, as dx says. Each range check
// follows the transfer of its own field, because it tests the value just read.
void CDocumentDialog::DoDataExchange(DataExchange& dx) {
  // The check box is exchanged as a number, so the flag goes through a local; when the fields are
  // being filled it comes back unchanged.
  int32_t showGrid = settings_.showGrid ? 1 : 0;
  dx.Check(*showGrid_, showGrid);
  settings_.showGrid = showGrid == 1;
  dx.ListIndex(*rulerUnits_, settings_.rulerUnit);
  DDX_Measurement(dx, *width_, unit_, settings_.width);
  // Settings are kept in twips but the limits are in inches, hence the division; the unit is
  // passed along too.
  DDV_Measurement(dx, *width_, settings_.width / kTwipsPerInch, kMinPageInches, kMaxPageInches, unit_);
  DDX_Measurement(dx, *height_, unit_, settings_.height);
  DDV_Measurement(dx, *height_, settings_.height / kTwipsPerInch, kMinPageInches, kMaxPageInches, unit_);
  DDX_Measurement(dx, *spacing_, unit_, settings_.gridSpacing);
  // The grid spacing has limits of its own, apart from the page's.
  DDV_Measurement(dx, *spacing_, settings_.gridSpacing / kTwipsPerInch, kMinGridInches, kMaxGridInches, unit_);
}

}  // namespace penmoor
