/*
 * Edits character attributes, some of which may have no common value in the selection. A bit in
 * mask says that the matching field of style is known; without it the control loads blank or
 * indeterminate. On saving, the exchange helpers gather in savedMask_ the attributes that hold a
 * usable value, and DoDataExchange makes that the new mask at its end. WatchFields reports user
 * input to the PreviewDialog base, and ShowPreview passes the style on to the sample.
 */
#include "shell/dialogs/font_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/fonts/font_families.h"
#include "platform/ui/string_table.h"
#include "shell/dialogs/buddy_label.h"
#include "shell/dialogs/dialog_buttons.h"
#include "shell/dialogs/dialog_strings.h"
#include "shell/dialogs/font_sample_wnd.h"
#include "shell/dialogs/points_field.h"

namespace penmoor {
namespace {

// The third check state beside 0 and 1, for an attribute whose mask bit is clear.
constexpr int32_t kIndeterminate = 2;

// The listed items are suggestions and other values can be typed. NoInsert keeps typed text from
// being added to the list on Enter.
QComboBox* EditableBox(QWidget* parent, const QStringList& items) {
  auto* box = new QComboBox(parent);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->addItems(items);
  return box;
}

}  // namespace

CTextFontDialog::CTextFontDialog(const TextStyle& initial, TextStyleMask initialMask, const std::string& sample,
                                 QWidget* parent)
    : PreviewDialog(parent),
      style(initial),
      mask(initialMask),
      faces_(EditableBox(this, {})),
      size_(EditableBox(this, {"9", "10", "12", "14", "18", "20", "24", "36", "48", "72"})),
      bold_(new QCheckBox("&Bold", this)),
      italic_(new QCheckBox("&Italic", this)),
      position_(new QComboBox(this)),
      spacing_(EditableBox(this, {"-2", "-1.5", "-1", "-0.5", "0", "0.5", "1", "1.5", "2"})),
      kerning_(new QCheckBox("&Kerning", this)),
      sample_(new CFontSampleWnd(sample.empty() ? LoadString(kStrSampleText) : sample, initial, this)) {
  setWindowTitle("Font");
  for (const FontFamily& family : ScalableFontFamilies()) faces_->addItem(QString::fromStdString(family.name));
  faces_->lineEdit()->setMaxLength(static_cast<int>(kMaxFaceNameLength));
  position_->addItems({"Normal", "Superscript", "Subscript"});
  BuildLayout();
  WatchFields();
}

void CTextFontDialog::BuildLayout() {
  auto* fields = new QFormLayout;
  fields->addRow(BuddyLabel("&Font:", faces_), faces_);
  fields->addRow(BuddyLabel("&Size:", size_), size_);
  auto* checks = new QHBoxLayout;
  checks->addWidget(bold_);
  checks->addWidget(italic_);
  checks->addWidget(kerning_);
  fields->addRow(checks);
  fields->addRow(BuddyLabel("&Position:", position_), position_);
  auto* spacing = new QHBoxLayout;
  spacing->addWidget(spacing_);
  spacing->addWidget(new QLabel("pts", this));
  fields->addRow(BuddyLabel("Spa&cing:", spacing_), spacing);
  auto* preview = new QGroupBox("Preview", this);
  auto* previewLayout = new QVBoxLayout(preview);
  sample_->setMinimumSize(260, 90);
  previewLayout->addWidget(sample_);
  auto* left = new QVBoxLayout;
  left->addLayout(fields);
  left->addWidget(preview);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addWidget(AddOkCancelButtons(*this, Qt::Vertical));
}

// These signals come from user actions, not from setText or a selection made by code, so loading
// the fields does not set off the preview. Typing and finished input take separate paths:
// textEdited goes to AfterTyping, while leaving a field, pressing Enter or picking an item goes to
// AfterChoice.
void CTextFontDialog::WatchFields() {
  auto typing = [this] { AfterTyping(); };
  auto choice = [this] { AfterChoice(); };
  for (QComboBox* box : {faces_, size_, spacing_}) {
    connect(box->lineEdit(), &QLineEdit::textEdited, this, typing);
    connect(box->lineEdit(), &QLineEdit::editingFinished, this, choice);
    connect(box, &QComboBox::activated, this, choice);
  }
  connect(position_, &QComboBox::activated, this, choice);
  for (QCheckBox* box : {bold_, italic_, kerning_}) connect(box, &QCheckBox::clicked, this, choice);
}

// On saving, an indeterminate box leaves both value and savedMask_ alone, so an attribute the user
// did not settle is not applied. A checked or cleared box stores 1 or 0 and sets its bit.
void CTextFontDialog::ExchangeCheck(DataExchange& dx, QCheckBox& box, uint8_t& value, TextStyleMask bit) {
  int32_t state = (mask & bit) != 0 ? value : kIndeterminate;
  dx.Check(box, state);
  if (dx.Saving() && state != kIndeterminate) {
    value = static_cast<uint8_t>(state);
    savedMask_ |= bit;
  }
}

// value, min and max are in twips, twenty to the point. A size of 12 points is 240, which lies
// within 20 to 5100 and is stored; 300 points is 6000 and is refused.
void CTextFontDialog::ExchangePoints(DataExchange& dx, QComboBox& box, int16_t& value, TextStyleMask bit,
                                     double min, double max, uint32_t message) {
  QLineEdit& edit = *box.lineEdit();
  if (!dx.Saving()) {
    if ((mask & bit) != 0) {
      LoadPointsField(edit, value);
    } else {
      edit.clear();
    }
    return;
  }
  // A blank field means that the attribute is to be left alone: no bit is set and no error is
  // raised.
  if (!dx.Active() || IsBlankField(edit)) return;
  // The range is checked before the value is narrowed to 16 bits, so
  // that a huge number cannot wrap into the range.
  const std::optional<double> twips = ReadPointsField(edit);
  if (twips && *twips >= min && *twips <= max) {
    // The cast drops any fraction of a twip that is left, towards zero.
    value = static_cast<int16_t>(*twips);
    savedMask_ |= bit;
  } else if (!Quiet()) {
    // In a quiet exchange a bad number raises no message; the value stays as it was and its bit
    // stays clear.
    dx.Fail(edit, LoadString(message));
  }
}

void CTextFontDialog::DoDataExchange(DataExchange& dx) {
  // Cleared at the start of each exchange, so that bits from an earlier save cannot carry over.
  savedMask_ = 0;
  ExchangeCheck(dx, *bold_, style.bold, kStyleBold);
  ExchangeCheck(dx, *italic_, style.italic, kStyleItalic);
  ExchangeCheck(dx, *kerning_, style.kerning, kStyleKerning);
  if (!dx.Saving()) {
    faces_->lineEdit()->setText((mask & kStyleFace) != 0 ? QString::fromUtf8(style.faceName) : QString());
  } else if (dx.Active() && !IsBlankField(*faces_->lineEdit())) {
    style.SetFaceName(faces_->lineEdit()->text().toUtf8().constData());
    savedMask_ |= kStyleFace;
  }
  ExchangePoints(dx, *size_, style.size, kStyleSize, kMinFontSize, kMaxFontSize, kStrFontSizeRange);
  ExchangePoints(dx, *spacing_, style.letterSpacing, kStyleLetterSpacing, -kMaxLetterSpacing, kMaxLetterSpacing,
                 kStrLetterSpacingRange);
  int32_t position = (mask & kStylePosition) != 0 ? style.position : -1;
  dx.ListIndex(*position_, position);
  // The lower bound keeps a missing selection, -1, from being stored as 255 in the unsigned byte.
  if (dx.Saving() && position >= 0 && position <= kPositionSubscript) {
    style.position = static_cast<uint8_t>(position);
    savedMask_ |= kStylePosition;
  }
  // Done last, because the helpers above still read the old mask. An exchange that is no longer
  // active leaves mask unchanged.
  if (dx.Saving() && dx.Active()) mask = savedMask_;
}

void CTextFontDialog::ShowPreview() {
  // Skips SetStyle, and with it a repaint, when the comparison finds nothing changed.
  if (style.CompareMask(sample_->Style()) != kStyleAll) sample_->SetStyle(style);
}

}  // namespace penmoor
