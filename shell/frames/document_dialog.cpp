// The Document dialog's controls, Match Contents, the range checks and
// the Qt prompt.
#include "shell/frames/document_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "model/document/page_application.h"
#include "model/document/tablo_doc.h"
#include "platform/ui/user_prompts.h"
#include "shell/frames/measurement_units.h"

namespace penmoor {

namespace {

constexpr double kTwipsPerInch = 1440;
// Far past every limit, so that a value too large can be typed and is
// refused with the range message instead of being cut silently.
constexpr double kLargestTyped = 1e6;

// A length in one unit: two decimals at most, trailing zeros dropped,
// then the unit's name.
class MeasurementBox final : public QDoubleSpinBox {
 public:
  MeasurementBox(const MeasurementUnit& unit, QWidget* parent) : QDoubleSpinBox(parent) {
    setLocale(QLocale::c());  // numbers in dialogs read the same everywhere
    setDecimals(2);
    setRange(0, kLargestTyped);
    setSuffix(QString(" ") + unit.name);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
  }

  QString textFromValue(double value) const override {
    QString text = locale().toString(value, 'f', decimals());
    if (text.contains('.')) {
      while (text.endsWith('0')) text.chop(1);
      if (text.endsWith('.')) text.chop(1);
    }
    return text;
  }
};

class QtDocumentPrompt final : public DocumentPrompt {
 public:
  std::optional<DocumentSettings> Edit(CTabloDoc& drawing, const DocumentSettings& settings) override {
    CDocumentDialog dialog(drawing, QApplication::activeWindow());
    dialog.SetSettings(settings);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Settings();
  }
};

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
      page->Release();
    } catch (const std::exception&) {
    }
  }
  return bounds;
}

QLabel* BuddyLabel(const char* text, QWidget* buddy) {
  auto* label = new QLabel(text, buddy->parentWidget());
  label->setBuddy(buddy);
  return label;
}

}  // namespace

void SetDocumentPrompt(DocumentPrompt* prompt) { g_documentPrompt = prompt; }

DocumentPrompt& CurrentDocumentPrompt() {
  static QtDocumentPrompt qtPrompt;
  return g_documentPrompt != nullptr ? *g_documentPrompt : qtPrompt;
}

CDocumentDialog::CDocumentDialog(CTabloDoc& drawing, QWidget* parent)
    : QDialog(parent), drawing_(drawing), unit_(UnitOf(drawing.rulerUnit)) {
  setWindowTitle("Document");

  auto* size = new QGroupBox("Document Size", this);
  width_ = new MeasurementBox(unit_, size);
  height_ = new MeasurementBox(unit_, size);
  auto* matchContents = new QPushButton("Match &Contents", size);
  // The printer's page comes with printing; until then there is no
  // printer to match.
  auto* matchPrinter = new QPushButton("Match &Printer", size);
  matchPrinter->setEnabled(false);
  connect(matchContents, &QPushButton::clicked, this, [this] { OnMatchContents(); });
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
  spacing_ = new MeasurementBox(unit_, grid);
  auto* gridLayout = new QFormLayout(grid);
  gridLayout->addRow(showGrid_);
  gridLayout->addRow(BuddyLabel("&Spacing", spacing_), spacing_);

  rulerUnits_ = new QComboBox(this);
  for (int32_t i = 0; i < kMeasurementUnitCount; ++i) rulerUnits_->addItem(UnitOf(i).listText);
  auto* unitsRow = new QHBoxLayout();
  unitsRow->addWidget(BuddyLabel("Ruler &Units", rulerUnits_));
  unitsRow->addWidget(rulerUnits_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // The style's own texts vary from desktop to desktop.
  buttons->button(QDialogButtonBox::Ok)->setText("OK");
  buttons->button(QDialogButtonBox::Cancel)->setText("Cancel");
  connect(buttons, &QDialogButtonBox::accepted, this, &CDocumentDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(size);
  layout->addWidget(grid);
  layout->addLayout(unitsRow);
  layout->addWidget(buttons);
}

double CDocumentDialog::Twips(const QDoubleSpinBox& box) const { return box.value() * unit_.twipsPerUnit; }

void CDocumentDialog::SetTwips(QDoubleSpinBox& box, double twips) { box.setValue(twips / unit_.twipsPerUnit); }

void CDocumentDialog::SetSettings(const DocumentSettings& settings) {
  SetTwips(*width_, settings.width);
  SetTwips(*height_, settings.height);
  SetTwips(*spacing_, settings.gridSpacing);
  showGrid_->setChecked(settings.showGrid);
  rulerUnits_->setCurrentIndex(settings.rulerUnit);
}

DocumentSettings CDocumentDialog::Settings() const {
  return {Twips(*width_), Twips(*height_), Twips(*spacing_), showGrid_->isChecked(), rulerUnits_->currentIndex()};
}

void CDocumentDialog::SetSizeFields(double width, double height) {
  const double smallest = kMinPageInches * kTwipsPerInch;
  SetTwips(*width_, std::max(width, smallest));
  SetTwips(*height_, std::max(height, smallest));
}

void CDocumentDialog::OnMatchContents() {
  const Rect bounds = ContentsBounds(drawing_);
  if (Rect::IsEmpty(bounds)) {
    SetSizeFields(0, 0);
    return;
  }
  // A margin at the left or top is repeated at the right or bottom.
  SetSizeFields(double(bounds.xmax) + std::max(bounds.xmin, 0), double(bounds.ymax) + std::max(bounds.ymin, 0));
}

bool CDocumentDialog::IsInRange(QDoubleSpinBox& box, double minInches, double maxInches) {
  const double inches = Twips(box) / kTwipsPerInch;
  if (inches >= minInches && inches <= maxInches) return true;
  ShowMessageText(RangeMessage(unit_, minInches, maxInches), MessageBoxIcon::kExclamation);
  box.setFocus();
  box.selectAll();
  return false;
}

void CDocumentDialog::accept() {
  if (!IsInRange(*width_, kMinPageInches, kMaxPageInches)) return;
  if (!IsInRange(*height_, kMinPageInches, kMaxPageInches)) return;
  if (!IsInRange(*spacing_, kMinGridInches, kMaxGridInches)) return;
  QDialog::accept();
}

}  // namespace penmoor
