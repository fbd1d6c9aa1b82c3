// The Line Thickness dialog's controls, its range check, its centring and
// the Qt prompt.
#include "editing/toolbox/line_thickness_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <string>

#include "platform/ui/data_exchange.h"
#include "platform/ui/user_prompts.h"

namespace penmoor {

namespace {

// Far past the limit, so that a value too large can be typed and is
// refused with the range message instead of being cut silently.
constexpr double kLargestTyped = 1e6;
// Hundredths of a point: finer than the twip (0.05 pt) widths are kept in.
constexpr int kThicknessDecimals = 2;

class QtLineThicknessPrompt final : public LineThicknessPrompt {
 public:
  std::optional<double> EditThickness(double points) override {
    CLineThicknessDialog dialog(QApplication::activeWindow());
    dialog.SetPoints(points);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Points();
  }
};

LineThicknessPrompt* g_lineThicknessPrompt = nullptr;

// The limits with 15 significant digits, without a trailing point.
std::string RangeMessage() {
  return QString(kMsgEnterNumberBetween)
      .arg(QString::fromStdString(FormatNumber(kMinThicknessPoints)),
           QString::fromStdString(FormatNumber(kMaxThicknessPoints)))
      .toStdString();
}

}  // namespace

void SetLineThicknessPrompt(LineThicknessPrompt* prompt) { g_lineThicknessPrompt = prompt; }

LineThicknessPrompt& CurrentLineThicknessPrompt() {
  static QtLineThicknessPrompt qtPrompt;
  return g_lineThicknessPrompt != nullptr ? *g_lineThicknessPrompt : qtPrompt;
}

CLineThicknessDialog::CLineThicknessDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Line Thickness");

  thickness_ = new QDoubleSpinBox(this);
  thickness_->setLocale(QLocale::c());  // numbers in dialogs read the same everywhere
  thickness_->setDecimals(kThicknessDecimals);
  thickness_->setRange(0, kLargestTyped);
  thickness_->setSuffix(" pt");
  thickness_->setButtonSymbols(QAbstractSpinBox::NoButtons);
  auto* label = new QLabel("&Thickness", this);
  label->setBuddy(thickness_);

  // The line kind this dialog once also chose; it stays hidden, the
  // thickness being all the Pencil asks for.
  auto* kind = new QComboBox(this);
  kind->addItems({"Normal", "Dashed", "Ragged", "Stippled", "Caligraphic", "Wavy Edge"});
  kind->hide();

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // The style's own texts vary from desktop to desktop.
  buttons->button(QDialogButtonBox::Ok)->setText("OK");
  buttons->button(QDialogButtonBox::Cancel)->setText("Cancel");
  connect(buttons, &QDialogButtonBox::accepted, this, &CLineThicknessDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* fields = new QFormLayout();
  fields->addRow(label, thickness_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(kind);
  layout->addWidget(buttons);
}

void CLineThicknessDialog::SetPoints(double points) { thickness_->setValue(points); }

double CLineThicknessDialog::Points() const { return thickness_->value(); }

void CLineThicknessDialog::accept() {
  const double points = Points();
  if (points < kMinThicknessPoints || points > kMaxThicknessPoints) {
    ShowMessageText(RangeMessage(), MessageBoxIcon::kExclamation);
    thickness_->setFocus();
    thickness_->selectAll();
    return;
  }
  QDialog::accept();
}

void CLineThicknessDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
  QRect area;
  if (owner != nullptr) {
    area = owner->frameGeometry();
  } else if (const QScreen* shownOn = screen()) {
    area = shownOn->availableGeometry();
  }
  if (!area.isValid()) return;
  QRect frame = frameGeometry();
  frame.moveCenter(area.center());
  move(frame.topLeft());
}

}  // namespace penmoor
