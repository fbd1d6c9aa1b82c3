/*
 * Edits a LineStyle through three layers: the public style, member copies of its values, and the
 * controls. Loading copies style into the members and then into the controls; saving reads the
 * controls into the members and writes style only while the exchange is active. Values of kinds
 * other than the style's stay in the members and controls, so choosing such a kind again finds
 * them as they were. User changes restart the preview timer, whose quiet read uses the same
 * exchange and so changes style before the dialog closes.
 */
#include "shell/dialogs/line_style_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QVBoxLayout>

#include "platform/ui/string_table.h"
#include "shell/dialogs/buddy_label.h"
#include "shell/dialogs/dialog_buttons.h"
#include "shell/dialogs/dialog_strings.h"
#include "shell/dialogs/line_preview_wnd.h"
#include "shell/dialogs/loaded_field.h"
#include "shell/dialogs/points_field.h"

namespace penmoor {
namespace {

// A list of a kind's parameters: the kind, its label and entries, the
// style parameter it sets and the index it starts at.
struct KindParamList {
  uint8_t kind;
  const char* label;
  QStringList items;
  int param;
  int32_t initial;
};

const std::array<KindParamList, kKindListCount>& KindLists() {
  // The rows follow the order on screen, which is not always the order of the parameters: Jiggle
  // sets params[3] and comes before Rotate, which sets params[2]. The table needs exactly
  // kKindListCount rows, because lists_ and listIndexes_ are indexed in step with it.
  static const std::array<KindParamList, kKindListCount> lists{{
      {kLineRagged, "&Pattern",
       {"Solid", "Simple", "Random", "Dotted", "Random Dotted", "Triple Dotted", "Random Triple Dotted"}, 0, 1},
      {kLineRagged, "Wave &Height", {"Flat", "Wavy", "Very Wavy", "Wild"}, 1, 1},
      {kLineRagged, "Wave &Length", {"Very Short", "Short", "Medium", "Long"}, 2, 1},
      {kLineStipple, "Dot &Size", {"Tiny", "Small", "Medium", "Large"}, 0, 1},
      {kLineStipple, "&Variation", {"One Size", "Small Variation", "Varied Sizes", "Random Sizes"}, 1, 2},
      {kLineStipple, "D&ensity", {"Very Dense", "Dense", "Sparse", "Very Sparse"}, 2, 2},
      {kLineHatched, "&Thickness", {"Hairline", "Thin", "Medium", "Thick"}, 0, 0},
      {kLineHatched, "&Space", {"Very Close", "Close", "Distant", "Very Distant"}, 1, 2},
      {kLineHatched, "&Jiggle", {"None", "Bounce", "Loose", "Wild"}, 3, 0},
      {kLineHatched, "&Rotate", {"None", "Slight", "Medium", "Free"}, 2, 0},
      {kLineHatched, "&Curve", {"Straight", "Slight Curve", "Medium Curve", "Very Curved"}, 4, 0},
      {kLineHatched, "Len&gth", {"Equal", "Slight Variation", "Medium Variation", "Random"}, 5, 0},
  }};
  return lists;
}

QLineEdit* PointsRow(QFormLayout& form, const char* label, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  auto* row = new QHBoxLayout;
  row->addWidget(edit);
  row->addWidget(new QLabel("pts", parent));
  form.addRow(BuddyLabel(label, edit), row);
  return edit;
}

}  // namespace

CLineStyleDialog::CLineStyleDialog(const LineStyle& initial, QWidget* parent)
    : PreviewDialog(parent),
      style(initial),
      kind_(new QComboBox(this)),
      thickness_(new QComboBox(this)),
      breakAtCorners_(new QCheckBox("&Break at Corners", this)),
      zoom_(new QCheckBox("&Zoom 4x", this)),
      preview_(new CLinePreviewWnd(initial, this)) {
  setWindowTitle("Line Style");
  // These starting indexes remain for the lists of kinds the initial style does not use;
  // LoadFromStyle replaces only those of the style's own kind.
  for (std::size_t i = 0; i < KindLists().size(); ++i) listIndexes_[i] = KindLists()[i].initial;
  // The order must match the kLine... kind values, because the list index is stored directly as
  // style.kind and the other way round.
  kind_->addItems({"Solid", "Dashed", "Dotted", "Ragged", "Stipple", "Hatched"});
  thickness_->setEditable(true);
  // Keeps a typed thickness from being added to the list when Enter is pressed.
  thickness_->setInsertPolicy(QComboBox::NoInsert);
  thickness_->addItems({"Hairline", ".5", "1", "2", "4", "8"});

  auto* top = new QFormLayout;
  top->addRow(BuddyLabel("&Kind:", kind_), kind_);
  auto* thicknessRow = new QHBoxLayout;
  thicknessRow->addWidget(thickness_);
  thicknessRow->addWidget(new QLabel("pts", this));
  top->addRow(BuddyLabel("T&hickness:", thickness_), thicknessRow);
  top->addRow(breakAtCorners_);
  auto* preview = new QGroupBox("Preview", this);
  auto* previewLayout = new QVBoxLayout(preview);
  preview_->setMinimumSize(260, 80);
  previewLayout->addWidget(preview_);
  previewLayout->addWidget(zoom_);
  auto* left = new QVBoxLayout;
  left->addLayout(top);
  left->addWidget(BuildGroups());
  left->addWidget(preview);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addWidget(AddOkCancelButtons(*this, Qt::Vertical));
  // Must come after BuildGroups, which creates the dash, gap and dot space fields and the lists
  // that are connected here.
  WatchFields();
}

QWidget* CLineStyleDialog::BuildGroups() {
  auto* holder = new QWidget(this);
  auto* stack = new QVBoxLayout(holder);
  stack->setContentsMargins(0, 0, 0, 0);
  // Indexed by kind. The first entry is never read, because the loop starts at kLineDashed and
  // leaves the Solid entry of groups_ null.
  const char* titles[] = {nullptr, "Dashed", "Dotted", "Ragged", "Stippled", "Hatched"};
  std::array<QFormLayout*, kLineHatched + 1> forms{};
  for (uint8_t kind = kLineDashed; kind <= kLineHatched; ++kind) {
    groups_[kind] = new QGroupBox(titles[kind], holder);
    forms[kind] = new QFormLayout(groups_[kind]);
    stack->addWidget(groups_[kind]);
  }
  dash_ = PointsRow(*forms[kLineDashed], "&Dash", groups_[kLineDashed]);
  gap_ = PointsRow(*forms[kLineDashed], "G&ap", groups_[kLineDashed]);
  dotSpace_ = PointsRow(*forms[kLineDotted], "&Dot Space", groups_[kLineDotted]);
  // Each list goes into the form of its own kind, so rows of one kind appear in table order.
  for (std::size_t i = 0; i < lists_.size(); ++i) {
    const KindParamList& list = KindLists()[i];
    lists_[i] = new QComboBox(groups_[list.kind]);
    lists_[i]->addItems(list.items);
    forms[list.kind]->addRow(BuddyLabel(list.label, lists_[i]), lists_[i]);
  }
  return holder;
}

void CLineStyleDialog::WatchFields() {
  auto typing = [this] { AfterTyping(); };
  auto choice = [this] { AfterChoice(); };
  // textEdited, activated and clicked are sent for user actions only, so loading the controls from
  // code does not start the preview timer.
  connect(thickness_->lineEdit(), &QLineEdit::textEdited, this, typing);
  for (QLineEdit* edit : {dash_, gap_, dotSpace_}) connect(edit, &QLineEdit::textEdited, this, typing);
  connect(thickness_, &QComboBox::activated, this, choice);
  connect(kind_, &QComboBox::activated, this, choice);
  // Unlike activated, this signal also comes when code changes the index, so the visible group
  // follows the list at once instead of waiting for the preview delay.
  connect(kind_, &QComboBox::currentIndexChanged, this, [this](int kind) { ShowKindGroup(kind); });
  for (QComboBox* list : lists_) connect(list, &QComboBox::activated, this, choice);
  for (QCheckBox* box : {breakAtCorners_, zoom_}) connect(box, &QCheckBox::clicked, this, choice);
}

void CLineStyleDialog::ShowKindGroup(int32_t kind) {
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    if (groups_[i] != nullptr) groups_[i]->setVisible(static_cast<int32_t>(i) == kind);
  }
}

// Reads only the parameters that belong to the style's kind. For a Dotted style with params[0] =
// 60, dotSpaceTwips_ becomes 60, while dashTwips_ and gapTwips_ keep their 120 and show as 6
// points.
void CLineStyleDialog::LoadFromStyle() {
  kindIndex_ = style.kind;
  width_ = style.width;
  breaks_ = (style.flags & kLineBreakAtCorners) != 0 ? 1 : 0;
  if (style.kind == kLineDashed) {
    dashTwips_ = style.params[0];
    gapTwips_ = style.params[1];
  } else if (style.kind == kLineDotted) {
    dotSpaceTwips_ = style.params[0];
  }
  for (std::size_t i = 0; i < lists_.size(); ++i) {
    if (KindLists()[i].kind == style.kind) listIndexes_[i] = style.params[KindLists()[i].param];
  }
}

void CLineStyleDialog::SaveToStyle() {
  style.width = width_;
  style.kind = static_cast<uint8_t>(kindIndex_);
  style.flags = breaks_ != 0 ? kLineBreakAtCorners : 0;
  // The same slots mean different things for different kinds, so they are cleared first. Going
  // from Hatched to Dotted then leaves only params[0] set, not the old hatch values in the slots
  // after it.
  std::fill(std::begin(style.params), std::end(style.params), int16_t{0});
  if (style.kind == kLineDashed) {
    style.params[0] = dashTwips_;
    style.params[1] = gapTwips_;
  } else if (style.kind == kLineDotted) {
    style.params[0] = dotSpaceTwips_;
  }
  for (std::size_t i = 0; i < lists_.size(); ++i) {
    if (KindLists()[i].kind == style.kind) {
      style.params[KindLists()[i].param] = static_cast<int16_t>(listIndexes_[i]);
    }
  }
}

// A width of one twip is shown as the hairline word instead of 0.05, and that word is accepted
// back in any case. Other text is read as points and truncated to whole twips: .5 gives 10, and
// 1.99 gives 39.8, stored as 39. A value out of range leaves width_ as it was, with a message only
// when the read is not quiet.
void CLineStyleDialog::ExchangeThickness(DataExchange& dx) {
  QLineEdit& edit = *thickness_->lineEdit();
  const QString hairline = QString::fromStdString(LoadString(kStrHairline));
  if (!dx.Saving()) {
    if (width_ == 1) {
      LoadField(edit, hairline, 1);
    } else {
      LoadPointsField(edit, width_);
    }
    return;
  }
  if (!dx.Active()) return;
  if (edit.text().trimmed().compare(hairline, Qt::CaseInsensitive) == 0) {
    width_ = 1;
    return;
  }
  // Below one twip the truncated width would be 0: no line at all.
  const std::optional<double> twips = ReadPointsField(edit);
  if (twips && *twips >= 1 && *twips <= kMaxLineThickness) {
    width_ = static_cast<int16_t>(*twips);
  } else if (!Quiet()) {
    dx.Fail(edit, LoadString(kStrLineThicknessRange));
  }
}

// Loads or saves one length, kept in twips but checked in points. The upper limit of 300 points is
// 6000 twips, which fits int16_t. In a quiet read a bad value leaves twips unchanged, so the
// preview goes on with the last good one.
void CLineStyleDialog::ExchangeSpacing(DataExchange& dx, QLineEdit& edit, int16_t& twips, double minPoints) {
  if (!dx.Saving()) {
    LoadPointsField(edit, twips);
    return;
  }
  if (!dx.Active()) return;
  const std::optional<double> read = ReadPointsField(edit);
  // Text that is not a number gives -0.05 here, below both minimums in use. The separate test of
  // read still matters, as it selects the message asking for a number instead of the one naming
  // the range.
  const double points = read.value_or(-1) / kTwipsPerPoint;
  if (read && points >= minPoints && points <= kMaxDashPoints) {
    twips = static_cast<int16_t>(*read);
  } else if (Quiet()) {
    return;
  } else if (!read) {
    dx.Fail(edit, kMsgEnterNumber);
  } else {
    dx.NumberRange(edit, points, minPoints, kMaxDashPoints);
  }
}

void CLineStyleDialog::DoDataExchange(DataExchange& dx) {
  // The members must be filled before the calls below, which copy them into the controls.
  if (!dx.Saving()) LoadFromStyle();
  dx.Check(*zoom_, zoomed_);
  dx.ListIndex(*kind_, kindIndex_);
  dx.Check(*breakAtCorners_, breaks_);
  ExchangeThickness(dx);
  ExchangeSpacing(dx, *dash_, dashTwips_, kMinDashPoints);
  ExchangeSpacing(dx, *gap_, gapTwips_, kMinDashPoints);
  ExchangeSpacing(dx, *dotSpace_, dotSpaceTwips_, 0);
  for (std::size_t i = 0; i < lists_.size(); ++i) dx.ListIndex(*lists_[i], listIndexes_[i]);
  // Written last, once all fields have been read, so that style takes the new values together or
  // not at all.
  if (dx.Saving() && dx.Active()) SaveToStyle();
  // Needed on loading a Solid style: the list already stands at index 0, so no index change is
  // signalled and nothing else would hide the groups.
  ShowKindGroup(style.kind);
}

void CLineStyleDialog::ShowPreview() {
  // Skips the redraw when the edits ended where they began, for example after a digit was typed
  // and deleted again.
  if (LineStylesEqual(style, preview_->Style()) && (zoomed_ != 0) == preview_->Zoomed()) return;
  preview_->SetStyle(style, zoomed_ != 0);
}

}  // namespace penmoor
