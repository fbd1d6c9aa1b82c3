/*
 * Exchanges four paragraph measures between edit boxes and public members in twips. Each field
 * goes through ExchangeInches, which converts the text and then checks the result; the caller sets
 * the members before the dialog loads and reads them after it is accepted.
 */
#include "shell/dialogs/paragraph_dialog.h"

#include <QFormLayout>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "model/document/measurement_units.h"
#include "shell/dialogs/buddy_label.h"
#include "shell/dialogs/dialog_buttons.h"
#include "shell/dialogs/measurement_exchange.h"

namespace penmoor {
namespace {

constexpr double kTwipsPerInch = 1440;

void ExchangeInches(DataExchange& dx, QLineEdit& edit, int32_t unit, double& twips, double min, double max,
                    int32_t rangeUnit) {
  // The read must come first, since the check works on the twips it has just stored.
  DDX_Measurement(dx, edit, unit, twips);
  DDV_Measurement(dx, edit, twips / kTwipsPerInch, min, max, rangeUnit);
}

}  // namespace

CParagraphDialog::CParagraphDialog(int32_t unit, QWidget* parent)
    : ExchangeDialog(parent),
      unit_(unit),
      indent_(new QLineEdit(this)),
      left_(new QLineEdit(this)),
      right_(new QLineEdit(this)),
      spacing_(new QLineEdit(this)) {
  setWindowTitle("Paragraph");
  auto* fields = new QFormLayout;
  fields->addRow(BuddyLabel("&Indent", indent_), indent_);
  fields->addRow(BuddyLabel("&Left margin", left_), left_);
  fields->addRow(BuddyLabel("&Right margin", right_), right_);
  fields->addRow(BuddyLabel("Line &spacing", spacing_), spacing_);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(AddOkCancelButtons(*this, Qt::Vertical));
}

void CParagraphDialog::DoDataExchange(DataExchange& dx) {
  ExchangeInches(dx, *indent_, unit_, indent, -10, 10, unit_);
  ExchangeInches(dx, *left_, unit_, leftMargin, 0, 10, unit_);
  ExchangeInches(dx, *right_, unit_, rightMargin, 0, 10, unit_);
  // A bare number here means points, but the limits are still inches: -5 to 10 allows -360 to 720
  // points. A range message names them in the ruler's unit, not in points.
  ExchangeInches(dx, *spacing_, kUnitPoints, lineSpacing, -5, 10, unit_);
}

}  // namespace penmoor
