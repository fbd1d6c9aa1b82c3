/*
 * Extends Qt's print dialog with a tab that edits a copy of the document's print settings. The
 * constructor builds the tab and fills it through UpdateData(false); accept runs the same
 * DoDataExchange in the saving direction and closes only when no field failed. The document itself
 * is not written here: the caller reads Settings after the dialog is accepted.
 */
#include "shell/frames/print_options_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

#include "model/document/tablo_doc.h"
#include "platform/ui/data_exchange.h"
#include "shell/dialogs/measurement_exchange.h"
#include "shell/frames/drawing_print_job.h"
#include "shell/frames/page_setup_values.h"
#include "shell/frames/print_option_fields.h"

namespace penmoor {
namespace {

constexpr double kPercentPerScale = 100.0 / kPrintScaleOne;

}  // namespace

CPrintOptionsDialog::CPrintOptionsDialog(CTabloDoc& doc, QPrinter& printer, QWidget* parent)
    : QPrintDialog(&printer, parent), unit_(doc.rulerUnit), settings_(doc.printSettings) {
  // The copy drops the printer blocks, so the caller has to store the chosen printer after taking
  // Settings.
  settings_.devMode.clear();
  settings_.devNames.clear();
  setOption(QAbstractPrintDialog::PrintSelection, false);
  setOption(QAbstractPrintDialog::PrintPageRange, true);
  // Keeps the range valid, 1 to 1, when the document counts no pages.
  setMinMax(1, std::max(1, CountDocumentPages(doc)));

  tab_ = new QWidget();
  tab_->setObjectName("printMarginsTab");
  tab_->setWindowTitle("Print Margins");
  auto* grid = new QGridLayout(tab_);
  const MarginFields margins = MakeMarginFields(tab_);
  left_ = margins.left;
  right_ = margins.right;
  top_ = margins.top;
  bottom_ = margins.bottom;
  centerHorizontally_ = margins.centerHorizontally;
  centerVertically_ = margins.centerVertically;
  grid->addWidget(margins.group, 0, 0);
  const ScalingFields scaling = MakeScalingFields(tab_);
  scaleChoice_ = scaling.scale;
  fitChoice_ = scaling.fit;
  scale_ = scaling.percent;
  grid->addWidget(scaling.group, 1, 0);
  noPostScript_ = new QCheckBox("&Disable PostScript", tab_);
  noPostScript_->setObjectName("noPostScript");
  grid->addWidget(noPostScript_, 2, 0);
  setOptionTabs({tab_});
  UpdateData(false);
}

bool CPrintOptionsDialog::UpdateData(bool save) {
  DataExchange dx(save);
  DoDataExchange(dx);
  return !dx.Failed();
}

void CPrintOptionsDialog::accept() {
  if (UpdateData(true)) QPrintDialog::accept();
}

void CPrintOptionsDialog::ExchangeScale(DataExchange& dx) {
  // Shown to a hundredth; an unchanged field keeps the exact scale.
  const double shown = std::round(settings_.scale * kPercentPerScale * 100) / 100;
  // A stored scale of 33.3333 percent shows as 33.33; if that comes back, percent equals shown and
  // the finer value survives.
  double percent = shown;
  dx.Number(*scale_, percent);
  // The range is enforced only with Scale chosen. With Fit chosen a 5 is accepted, but
  // ScaleInRange keeps it out of the stored scale.
  if (settings_.fitOnOnePage == 0) dx.NumberRange(*scale_, percent, kMinScalePercent, kMaxScalePercent);
  if (dx.Saving() && dx.Active() && percent != shown && ScaleInRange(percent)) {
    settings_.scale = static_cast<int32_t>(percent / kPercentPerScale);
  }
}

void CPrintOptionsDialog::DoDataExchange(DataExchange& dx) {
  int32_t centerH = settings_.centerHorizontally;
  int32_t centerV = settings_.centerVertically;
  int32_t noPostScript = settings_.noPostScript;
  dx.Check(*centerHorizontally_, centerH);
  dx.Check(*centerVertically_, centerV);
  DDX_MeasurementInt(dx, *left_, unit_, settings_.marginLeft);
  DDX_MeasurementInt(dx, *right_, unit_, settings_.marginRight);
  DDX_MeasurementInt(dx, *top_, unit_, settings_.marginTop);
  DDX_MeasurementInt(dx, *bottom_, unit_, settings_.marginBottom);
  if (dx.Saving()) {
    // Set before ExchangeScale, which reads it to decide whether the range applies.
    settings_.fitOnOnePage = fitChoice_->isChecked() ? 1 : 0;
  } else {
    (settings_.fitOnOnePage != 0 ? fitChoice_ : scaleChoice_)->setChecked(true);
  }
  ExchangeScale(dx);
  dx.Check(*noPostScript_, noPostScript);
  // The check boxes go through locals and reach settings_ only while the exchange is still active,
  // as 0 or 1.
  if (dx.Saving() && dx.Active()) {
    settings_.centerHorizontally = centerH != 0 ? 1 : 0;
    settings_.centerVertically = centerV != 0 ? 1 : 0;
    settings_.noPostScript = noPostScript != 0 ? 1 : 0;
  }
}

}  // namespace penmoor
