/*
 * Shows the drawing tools as checkable command buttons, followed by the option controls of the
 * selected tool. Tools describe their own controls; the bar creates them on request, keeps them in
 * controls_ by tool and key, and shows those of shownPanel_. AttachPanels has to follow
 * construction, since it binds tools to panels and runs the first layout. Changes of size or
 * orientation set the new state first and then lay the panels out again, because Metrics and the
 * created controls are derived from that state.
 */
#include "shell/frames/tablo_tool_bar.h"

#include <QStyle>

#include "editing/toolbox/tool_set.h"
#include "editing/tools/tool_ids.h"
#include "editing/view/tablo_view.h"
#include "editing/view/view_tools.h"
#include "platform/ui/mdi_frame.h"
#include "platform/ui/menu_builder.h"
#include "shell/controls/bitmap_menu.h"
#include "shell/controls/button_bitmaps.h"
#include "shell/controls/item_combo_boxes.h"
#include "shell/controls/panel_buttons.h"
#include "shell/frames/editor_commands.h"
#include "shell/frames/tool_icons.h"

namespace penmoor {
namespace {

struct ToolButton {
  uint32_t command;
  const char* name;
};

// Two by two when the bar stands: Arrow and Text, Pencil and Ink Bottle,
// Brush and Paint Bucket, Eraser and Dropper, Magnifier and Lasso.
constexpr ToolButton kToolButtons[] = {
    {kCmdArrow, "Arrow"},     {kCmdTextTool, "Text"},          {kCmdPencil, "Pencil"},
    {kCmdInkBottle, "Ink Bottle"}, {kCmdBrush, "Brush"},        {kCmdPaintBucket, "Paint Bucket"},
    {kCmdEraser, "Eraser"},   {kCmdDropper, "Dropper"},        {kCmdMagnifier, "Magnifier"},
    {kCmdLasso, "Lasso"},
};

constexpr int kFirstPanel = kArrowPanel;
// Ten buttons in five rows give the two columns of a standing bar.
constexpr int kRowsStanding = 5;
constexpr int kGrooveWidth = 6;
// Without panels the bar is this long.
constexpr int kDefaultLength = 500;
// Returned by GetPanelColor when the shown panel has no colour button.
constexpr uint32_t kPanelColorNone = 0xFF000000;
constexpr QSize kLargeButtonSize(32, 30);
constexpr QSize kSmallButtonSize(24, 22);

// Wide layouts (long labels) in a lying bar, where the boxes have room.
bool WideLayout(const CTabloToolBar& bar) { return IsHorizontalBar(bar.AlignmentStyle()); }

}  // namespace

CTabloToolBar::CTabloToolBar(ToolSet& tools, MdiFrame& frame, QWidget* parent, BarOwner owner)
    : CBaseToolBar(parent),
      tools_(tools),
      panels_{OptionPanel(this), OptionPanel(this), OptionPanel(this), OptionPanel(this),
              OptionPanel(this), OptionPanel(this), OptionPanel(this), OptionPanel(this)},
      shownPanel_(kArrowPanel),
      inPlace_(owner.inPlace) {
  setObjectName(inPlace_ ? "TabloOleToolBar" : "TabloToolBar");
  // Commands go to the owner's route if it gives one, otherwise to the frame; the idle updates
  // below are registered with the frame but name the same route.
  CommandTarget& route = owner.route != nullptr ? *owner.route : frame;
  for (const ToolButton& button : kToolButtons) {
    // An in-place bar has no Magnifier, which leaves nine buttons; PanelTool withholds its panel
    // as well.
    if (inPlace_ && button.command == kCmdMagnifier) continue;
    QAction* action = NewCommandAction(this, button.command, route);
    action->setText(button.name);
    action->setCheckable(true);
    AddEntry(action);
    frame.AddIdleUpdatedAction(*action, &route);
  }
  SetRowCount(kRowsStanding);
  SetCommandRoute(&route, kCmdToolbars);
  ApplyIcons();
}

CTabloToolBar::~CTabloToolBar() = default;

// Null for a number without a tool behind it, such as kDropperPanel, so callers test before use.
CTool* CTabloToolBar::PanelTool(int32_t panelNumber) const {
  switch (panelNumber) {
    case kArrowPanel: return &tools_.arrow;
    case kPencilPanel: return &tools_.pencil;
    case kBrushPanel: return &tools_.brush;
    case kEraserPanel: return &tools_.eraser;
    case kTextPanel: return &tools_.text;
    case kMagnifierPanel: return inPlace_ ? nullptr : &tools_.magnifier;
    default: return nullptr;
  }
}

// Some buttons share a tool: Ink Bottle maps to the pencil and Paint Bucket to the brush, so a
// double-click on either reaches the same object as its partner.
CTool* CTabloToolBar::CommandTool(uint32_t command) const {
  switch (command) {
    case kCmdArrow: return &tools_.arrow;
    case kCmdPencil:
    case kCmdInkBottle: return &tools_.pencil;
    case kCmdBrush:
    case kCmdPaintBucket: return &tools_.brush;
    case kCmdEraser: return &tools_.eraser;
    case kCmdTextTool: return &tools_.text;
    case kCmdMagnifier: return &tools_.magnifier;
    case kCmdLasso: return &tools_.lasso;
    case kCmdDropper: return &tools_.dropper;
    default: return nullptr;
  }
}

void CTabloToolBar::AttachPanels() {
  for (int32_t number = kArrowPanel; number <= kDropperPanel; ++number) {
    if (CTool* tool = PanelTool(number)) tool->AttachPanel(panels_[static_cast<size_t>(number - kFirstPanel)], number);
  }
  LayoutPanels(false);
}

// The Text panel is the longest; its extent is the bar's length.
void CTabloToolBar::LayoutPanels(bool recreate) {
  int textEdge = 0, pencilEdge = 0;
  for (int32_t number : {kArrowPanel, kPencilPanel, kBrushPanel, kEraserPanel, kTextPanel, kMagnifierPanel}) {
    CTool* tool = PanelTool(number);
    // Skips panels that have no tool attached; when that leaves no edge, the length below falls
    // back to 500.
    if (tool == nullptr || panels_[static_cast<size_t>(number - kFirstPanel)].Tool() == nullptr) continue;
    const int edge = tool->LayoutPanel(*this, recreate);
    if (number == kTextPanel) textEdge = edge;
    if (number == kPencilPanel) pencilEdge = edge;
  }
  // The Pencil panel's edge stands in when the Text panel gave none.
  const int edge = textEdge > 0 ? textEdge : pencilEdge;
  length_ = edge > 0 ? edge + kBorder : kDefaultLength;
  // Layout may have created controls anew, so the shown panel's are shown again.
  if (CTool* shown = PanelTool(shownPanel_)) shown->ShowPanelControls(*this, true);
  updateGeometry();
}

void CTabloToolBar::ApplyIcons() {
  for (int i = 0; i < EntryCount(); ++i) {
    QAction* action = EntryAction(i);
    QIcon icon = ToolIcon(CommandIdOf(*action));
    if (!colour_) {
      // Format_Mono leaves one bit per pixel. Each pass starts from a fresh ToolIcon, so switching
      // back to colour restores the full icon.
      const QImage grey = icon.pixmap(ImageSize()).toImage().convertToFormat(QImage::Format_Mono);
      icon = QIcon(QPixmap::fromImage(grey));
    }
    action->setIcon(icon);
  }
  update();
}

void CTabloToolBar::SetBarSizes(bool large, bool colour) {
  large_ = large;
  colour_ = colour;
  // Sizes must be set before ApplyIcons, which can render at ImageSize, and before LayoutPanels,
  // whose controls are built from Metrics.
  SetSizes(large ? kLargeButtonSize : kSmallButtonSize, large ? kLargeButtonImage : kSmallButtonImage);
  ApplyIcons();
  LayoutPanels(true);
}

void CTabloToolBar::SetOrientation(bool vertical) {
  if (vertical == IsVertical()) return;
  SetVertical(vertical);
  SetRowCount(vertical ? kRowsStanding : 1);
  LayoutPanels(true);
}

void CTabloToolBar::SelectOptionPanel(int32_t panelNumber, bool activate) {
  if (!activate) return;
  // The old panel is hidden first. A number out of range then leaves shownPanel_ alone, and the
  // last line shows the same controls again.
  if (CTool* shown = PanelTool(shownPanel_)) shown->ShowPanelControls(*this, false);
  if (panelNumber >= kArrowPanel && panelNumber <= kDropperPanel) shownPanel_ = panelNumber;
  if (CTool* shown = PanelTool(shownPanel_)) shown->ShowPanelControls(*this, true);
}

// Takes the first colour popup the shown tool describes; null when there is none or its control
// has not been created.
PanelControl* CTabloToolBar::PanelColorButton() {
  CTool* tool = PanelTool(shownPanel_);
  if (tool == nullptr) return nullptr;
  for (const PanelControlDesc& desc : tool->PanelControls()) {
    if (desc.kind == PanelControlKind::kColorPopup) return FindControl(*tool, desc.Key());
  }
  return nullptr;
}

uint32_t CTabloToolBar::GetPanelColor() {
  const PanelControl* button = PanelColorButton();
  // The casts here and in SetPanelColor keep all 32 bits of the colour.
  return button != nullptr ? static_cast<uint32_t>(button->Value()) : kPanelColorNone;
}

void CTabloToolBar::SetPanelColor(uint32_t colour) {
  if (PanelControl* button = PanelColorButton()) button->SetValue(static_cast<int32_t>(colour));
}

void CTabloToolBar::ChangePanelFillStyle(const FillStyle& fill) {
  if (PanelControl* button = PanelColorButton()) button->SetFill(fill);
}

void CTabloToolBar::GetPanelFillStyle(FillStyle& out) {
  if (const PanelControl* button = PanelColorButton()) button->GetFill(out);
}

int CTabloToolBar::ControlSpacing() const { return large_ ? 10 : 7; }

uint32_t CTabloToolBar::AlignmentStyle() const { return IsVertical() ? CBRS_ALIGN_LEFT : CBRS_ALIGN_TOP; }

BarMetrics CTabloToolBar::Metrics() const {
  BarMetrics metrics;
  metrics.button = ButtonSize();
  metrics.gap = ControlSpacing();
  metrics.itemHeight = fontMetrics().height() + 2;
  metrics.dropButton = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  metrics.bitmapStyle = large_ ? kLargeColor : kSmallColor;  // panel controls keep their colour bitmaps
  const QRect anchor = GetPanelAnchor();
  if (IsVertical()) {
    // Two buttons overlap by one pixel: small ones 24 wide give 47, plus the border on both sides.
    // FixedLayoutSize uses the same sum.
    metrics.breadth = 2 * ButtonSize().width() - 1 + 2 * kBorder;
    metrics.panelStart = VerticalDividerTop() + 1 + metrics.gap;
  } else {
    metrics.breadth = ButtonSize().height() + 2 * kBorder;
    // With small buttons the gap is 7, so the panel starts 2 * 7 + 6 = 20 pixels past the anchor.
    metrics.panelStart = anchor.x() + anchor.width() + 2 * metrics.gap + kGrooveWidth;
  }
  return metrics;
}

PanelControl* CTabloToolBar::FindControl(const CTool& owner, uint32_t key) {
  const auto it = controls_.find({&owner, key});
  return it == controls_.end() ? nullptr : it->second;
}

PanelControl* CTabloToolBar::CreateControl(const PanelControlDesc& desc, CTool& owner) {
  // Removes any control under the same tool and key, so a rebuild does not leave two widgets for
  // one entry.
  DestroyControl(owner, desc.Key());
  const BarMetrics metrics = Metrics();
  QWidget* widget = nullptr;
  PanelControl* control = nullptr;
  // One object is seen through two base classes, so both pointers are taken from its concrete
  // type.
  auto keep = [&](auto* made) {
    widget = made;
    control = made;
  };
  switch (desc.kind) {
    case PanelControlKind::kIconButton: {
      CIconButton* leader = nullptr;
      // A radio button that is not the leader joins the leader's group, so the leader must already
      // have been created: FindControl returns null otherwise.
      if (desc.style == ButtonStyle::kRadio && !desc.radioGroupLeader) {
        for (const PanelControlDesc& other : owner.PanelControls()) {
          if (other.radioGroupLeader) leader = dynamic_cast<CIconButton*>(FindControl(owner, other.Key()));
        }
      }
      keep(CreateIconButton(desc, owner, metrics, this, leader));
      break;
    }
    case PanelControlKind::kColorPopup:
      keep(CreateColorButton(desc, owner, metrics, this));
      break;
    case PanelControlKind::kStylePopup:
      keep(CreateStyleButton(desc, owner, metrics, this, std::make_unique<CBitmapMenu>()));
      break;
    case PanelControlKind::kPencilCombo:
      keep(new CPencilComboBox(this, desc.controlId, desc.items, WideLayout(*this)));
      break;
    case PanelControlKind::kBrushSizeBox:
    case PanelControlKind::kBrushTypeBox:
      keep(new CBrushBox(this, desc.controlId, desc.items));
      break;
    case PanelControlKind::kFontBox:
    case PanelControlKind::kSizeBox: {
      auto* box = desc.kind == PanelControlKind::kFontBox ? new CFontComboBox(this, desc.controlId, true)
                                                          : new CCustomComboBox(this, desc.controlId, true);
      for (const ComboItem& item : desc.items) box->addItem(QString::fromStdString(item.text), item.data);
      if (desc.editLimit != 0) box->LimitEditText(desc.editLimit);
      if (desc.dropDownItems != 0) box->setMaxVisibleItems(desc.dropDownItems);
      keep(box);
      break;
    }
  }
  if (control == nullptr) return nullptr;
  // Only combo boxes get their value here, after their items are in.
  if (desc.IsComboBox()) control->SetValue(desc.value);
  // Controls of tools whose panel is not shown are created hidden.
  widget->setVisible(PanelTool(shownPanel_) == &owner && !desc.hidden);
  controls_[{&owner, desc.Key()}] = control;
  return control;
}

void CTabloToolBar::DestroyControl(const CTool& owner, uint32_t key) {
  const auto it = controls_.find({&owner, key});
  if (it == controls_.end()) return;
  if (auto* widget = dynamic_cast<QWidget*>(it->second)) {
    widget->hide();
    // Deletion waits for the event loop, so a control can be replaced while one of its own signals
    // is running; hiding it at once keeps it from lingering beside its replacement.
    widget->deleteLater();
  }
  controls_.erase(it);
}

int CTabloToolBar::OnControlCommand(uint32_t id) {
  if (CTool* tool = PanelTool(shownPanel_)) tool->OnPanelCommand(id);
  return 0;
}

void CTabloToolBar::ReturnFocusToView() {
  if (CTabloView* view = ActiveView()) view->setFocus();
}

void CTabloToolBar::OnButtonDblClk(int index) {
  if (CTool* tool = CommandTool(CommandIdOf(*EntryAction(index)))) tool->OnPaletteDblClk();
}

// length_ comes from the last LayoutPanels, so the size is current only after that has run.
QSize CTabloToolBar::FixedLayoutSize() const {
  if (IsVertical()) return {2 * ButtonSize().width() - 1 + 2 * kBorder, length_};
  return {length_, ButtonSize().height() + 2 * kBorder};
}

}  // namespace penmoor
