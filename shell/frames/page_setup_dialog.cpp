/*
 * Lets the user edit a document's margins, scaling, paper, source, orientation and printer. The
 * constructor copies the document's settings into values_ and printer_, and DoDataExchange moves
 * them between these copies and the fields in either direction. Changing the printer saves the
 * fields, rebuilds the paper and source lists for the new queue and shows the fields again. The
 * document itself is written only in Apply.
 */
#include "shell/frames/page_setup_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "model/document/tablo_doc.h"
#include "platform/print/ppd_facts.h"
#include "platform/print/printer_setup.h"
#include "shell/frames/print_option_fields.h"

namespace penmoor {
namespace {

// Margins are stored as whole thousandths of an inch but edited in inches.
constexpr double kThousandthsPerInch = 1000;
constexpr double kMaxMarginInches = 40;

// The papers offered when the queue names none of its own.
constexpr QPageSize::PageSizeId kCommonPapers[] = {QPageSize::Letter, QPageSize::Legal, QPageSize::A4,
                                                   QPageSize::A3, QPageSize::A5, QPageSize::Executive};

}  // namespace

// shown_ keeps the settings as loaded while values_ takes the edits, since Apply needs both.
CDocPageSetupDialog::CDocPageSetupDialog(CTabloDoc& doc, QWidget* parent)
    : ExchangeDialog(parent), doc_(doc), shown_(LoadPageSetup(doc.printSettings)), values_(shown_),
      printer_(CompleteChoice(DocumentPrinter(doc.printSettings))) {
  setWindowTitle("Page Setup");
  setObjectName("pageSetupDialog");
  auto* grid = new QGridLayout(this);

  auto* paper = new QGroupBox("Paper", this);
  auto* paperForm = new QFormLayout(paper);
  size_ = new QComboBox(paper);
  size_->setObjectName("paperSize");
  source_ = new QComboBox(paper);
  source_->setObjectName("paperSource");
  paperForm->addRow("Si&ze:", size_);
  paperForm->addRow("&Source:", source_);
  grid->addWidget(paper, 0, 0, 1, 2);

  const ScalingFields scaling = MakeScalingFields(this);
  scaleChoice_ = scaling.scale;
  fitChoice_ = scaling.fit;
  scale_ = scaling.percent;
  grid->addWidget(scaling.group, 1, 0);

  auto* orientation = new QGroupBox("Orientation", this);
  auto* orientationBox = new QVBoxLayout(orientation);
  portrait_ = new QRadioButton("P&ortrait", orientation);
  landscape_ = new QRadioButton("L&andscape", orientation);
  orientationBox->addWidget(portrait_);
  orientationBox->addWidget(landscape_);
  grid->addWidget(orientation, 1, 1);

  const MarginFields margins = MakeMarginFields(this);
  // Indexed by MarginSide, so the exchange can pair each field with its value in one loop.
  margins_[kMarginLeft] = margins.left;
  margins_[kMarginRight] = margins.right;
  margins_[kMarginTop] = margins.top;
  margins_[kMarginBottom] = margins.bottom;
  centerHorizontally_ = margins.centerHorizontally;
  centerVertically_ = margins.centerVertically;
  grid->addWidget(margins.group, 2, 0, 1, 2);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton* printerButton = buttons->addButton("&Printer...", QDialogButtonBox::ActionRole);
  printerButton->setObjectName("printerButton");
  connect(buttons, &QDialogButtonBox::accepted, this, &CDocPageSetupDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CDocPageSetupDialog::reject);
  connect(printerButton, &QPushButton::clicked, this, &CDocPageSetupDialog::OnPrinterButton);
  grid->addWidget(buttons, 3, 0, 1, 2);

  // The lists must be filled before the fields are shown, because ExchangePaper selects among
  // their entries.
  ListPapers();
  ListSources();
  UpdateData(false);
}

// papers_ and the combo box are filled in the same order, so a row's index finds its paper again
// on saving.
void CDocPageSetupDialog::ListPapers() {
  QList<QPageSize> sizes = QPrinterInfo::printerInfo(QString::fromStdString(printer_.queue)).supportedPageSizes();
  if (sizes.isEmpty()) {
    for (const QPageSize::PageSizeId id : kCommonPapers) sizes.append(QPageSize(id));
  }
  const QPageSize current = PageSizeOf(printer_);
  size_->clear();
  papers_.clear();
  bool listed = false;
  for (const QPageSize& size : sizes) {
    papers_.push_back(size);
    listed = listed || size.isEquivalentTo(current);
  }
  // The current paper is added when the queue doesn't offer it. Without this it could not be
  // selected, and saving would replace it with another size.
  if (!listed) papers_.push_back(current);
  for (const QPageSize& size : papers_) size_->addItem(size.name());
}

void CDocPageSetupDialog::ListSources() {
  source_->clear();
  // Row 0 stands for automatic choice, and the queue's own sources follow from row 1.
  // ExchangePaper relies on this offset.
  source_->addItem("Automatically Select");
  for (const std::string& text : QueuePpdFacts(printer_.queue).sourceTexts) source_->addItem(QString::fromStdString(text));
}

void CDocPageSetupDialog::ChoosePrinter(const std::string& queue) {
  // Edits made so far are saved first, or showing the fields again would lose them. If that fails,
  // the printer stays as it was.
  if (!UpdateData(true)) return;
  printer_.queue = queue;
  // A source number counts within one queue's list and means nothing for another, so the choice
  // returns to automatic.
  printer_.source = 0;
  ListPapers();
  ListSources();
  UpdateData(false);
}

void CDocPageSetupDialog::OnPrinterButton() {
  QStringList queues = QPrinterInfo::availablePrinterNames();
  if (queues.isEmpty()) return;
  bool chosen = false;
  // indexOf gives -1 for a queue that is no longer available; the first name is then preselected.
  // The list is not editable, so only an available queue can be picked.
  const QString queue = QInputDialog::getItem(this, "Printer", "&Name:", queues,
                                              std::max<qsizetype>(0, queues.indexOf(QString::fromStdString(printer_.queue))),
                                              false, &chosen);
  if (chosen) ChoosePrinter(queue.toStdString());
}

// A stored 1250 is shown as 1.25. A typed 1.2504 becomes 1250.4 and is stored as 1250, rounded to
// the nearest thousandth.
void CDocPageSetupDialog::ExchangeMargin(DataExchange& dx, QLineEdit& edit, MarginSide side) {
  double inches = values_.margins[side] / kThousandthsPerInch;
  dx.Number(edit, inches);
  dx.NumberRange(edit, inches, 0, kMaxMarginInches);
  if (dx.Saving() && dx.Active()) values_.margins[side] = static_cast<int32_t>(std::lround(inches * kThousandthsPerInch));
}

void CDocPageSetupDialog::ExchangePaper(DataExchange& dx) {
  if (!dx.Saving()) {
    const QPageSize current = PageSizeOf(printer_);
    for (size_t i = 0; i < papers_.size(); ++i) {
      if (papers_[i].isEquivalentTo(current)) size_->setCurrentIndex(static_cast<int>(i));
    }
    // kSourceUser is row 1 and kSourceUser + 2 is row 3; any lower number is row 0. Saving
    // reverses this.
    const int source = printer_.source >= kSourceUser ? printer_.source - kSourceUser + 1 : 0;
    // A source past the end of the list is shown as automatic.
    source_->setCurrentIndex(source < source_->count() ? source : 0);
    (printer_.orientation == kOrientLandscape ? landscape_ : portrait_)->setChecked(true);
    return;
  }
  const int index = size_->currentIndex();
  // With no row selected, the printer keeps its paper.
  if (index >= 0 && static_cast<size_t>(index) < papers_.size()) SetPaper(printer_, papers_[static_cast<size_t>(index)]);
  printer_.source = static_cast<int16_t>(source_->currentIndex() <= 0 ? 0 : kSourceUser + source_->currentIndex() - 1);
  printer_.orientation = landscape_->isChecked() ? kOrientLandscape : kOrientPortrait;
}

void CDocPageSetupDialog::DoDataExchange(DataExchange& dx) {
  if (dx.Saving()) {
    // The fit choice must be read before the scale, since it decides whether the range check below
    // applies.
    values_.fit = fitChoice_->isChecked() ? 1 : 0;
  } else {
    (values_.fit != 0 ? fitChoice_ : scaleChoice_)->setChecked(true);
  }
  dx.Number(*scale_, values_.scalePercent);
  // With Fit on one page the scale is not used, so any number will do.
  if (values_.fit == 0) dx.NumberRange(*scale_, values_.scalePercent, kMinScalePercent, kMaxScalePercent);
  dx.Check(*centerHorizontally_, values_.centerHorizontally);
  dx.Check(*centerVertically_, values_.centerVertically);
  for (const MarginSide side : {kMarginLeft, kMarginRight, kMarginTop, kMarginBottom}) {
    ExchangeMargin(dx, *margins_[side], side);
  }
  // The printer choice is exchanged last and only while the exchange is still active, so printer_
  // is left alone otherwise.
  if (dx.Active()) ExchangePaper(dx);
}

// Hands over both the loaded and the edited values, then stores the printer in the same settings
// and marks the document as modified, even if nothing was changed.
void CDocPageSetupDialog::Apply() {
  ApplyPageSetup(shown_, values_, doc_.printSettings);
  SetDocumentPrinter(doc_.printSettings, printer_);
  doc_.MarkModified();
}

}  // namespace penmoor
