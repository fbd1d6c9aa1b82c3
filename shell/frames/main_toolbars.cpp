// The drawing toolbar's tool buttons, its dock and its stored place.
#include "shell/frames/main_toolbars.h"

#include <QAction>
#include <QEvent>
#include <array>
#include <utility>

#include "editing/tools/tool_ids.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/mdi_frame.h"
#include "platform/ui/menu_builder.h"
#include "shell/frames/tool_icons.h"

namespace penmoor {

// Swallows the tool tips of the buttons it watches while they are off.
class ToolTipGate : public QObject {
 public:
  explicit ToolTipGate(QObject* parent) : QObject(parent) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ToolTip && !open) return true;
    return QObject::eventFilter(watched, event);
  }
  bool open = true;
};

namespace {

constexpr std::array<std::pair<uint32_t, const char*>, 11> kToolButtons{{
    {kCmdArrow, "Arrow"},
    {kCmdLasso, "Lasso"},
    {kCmdPencil, "Pencil"},
    {kCmdInkBottle, "Ink Bottle"},
    {kCmdBrush, "Brush"},
    {kCmdPaintBucket, "Paint Bucket"},
    {kCmdEraser, "Eraser"},
    {kCmdFaucet, "Faucet"},
    {kCmdTextTool, "Text"},
    {kCmdMagnifier, "Magnifier"},
    {kCmdDropper, "Dropper"},
}};

Qt::ToolBarArea AreaOf(uint32_t dockBarId) {
  switch (dockBarId) {
    case kDockBarTop: return Qt::TopToolBarArea;
    case kDockBarRight: return Qt::RightToolBarArea;
    case kDockBarBottom: return Qt::BottomToolBarArea;
    default: return Qt::LeftToolBarArea;
  }
}

uint32_t DockBarOf(Qt::ToolBarArea area) {
  switch (area) {
    case Qt::TopToolBarArea: return kDockBarTop;
    case Qt::RightToolBarArea: return kDockBarRight;
    case Qt::BottomToolBarArea: return kDockBarBottom;
    default: return kDockBarLeft;
  }
}

}  // namespace

bool MainToolbars::CreateBar(Toolbar bar, const BarPlan& plan, bool shown) {
  if (bar != Toolbar::kDrawing || frame_ == nullptr || drawingBar_ != nullptr) return false;
  drawingBar_ = new QToolBar("Drawing", frame_);
  drawingBar_->setObjectName("TabloToolBar");
  for (const auto& [id, name] : kToolButtons) {
    QAction* action = NewCommandAction(drawingBar_, id, *frame_);
    action->setText(name);
    action->setIcon(ToolIcon(id));
    action->setCheckable(true);
    drawingBar_->addAction(action);
    frame_->AddIdleUpdatedAction(*action);
  }
  gate_ = new ToolTipGate(drawingBar_);
  for (QAction* action : drawingBar_->actions()) {
    if (QWidget* button = drawingBar_->widgetForAction(action)) button->installEventFilter(gate_);
  }
  ApplyToolTips();
  // Floating bars come with the toolbar code proper; until then a bar
  // stored as floating docks on the left.
  frame_->addToolBar(plan.dock ? AreaOf(plan.dockBarId) : Qt::LeftToolBarArea, drawingBar_);
  drawingBar_->setVisible(shown);
  return true;
}

void MainToolbars::ShowBar(Toolbar bar, bool show) {
  if (QToolBar* toolBar = Bar(bar)) toolBar->setVisible(show);
}

std::optional<BarPlacement> MainToolbars::CurrentPlacement(Toolbar bar) const {
  const QToolBar* toolBar = Bar(bar);
  if (toolBar == nullptr || frame_ == nullptr) return std::nullopt;
  const QPoint topLeft = toolBar->mapToGlobal(QPoint(0, 0));
  BarPlacement placement;
  placement.docked = true;
  placement.shown = toolBar->isVisible();
  placement.dockBarOrOrientation = DockBarOf(frame_->toolBarArea(const_cast<QToolBar*>(toolBar)));
  placement.rect = {topLeft.x(), topLeft.y(), topLeft.x() + toolBar->width(), topLeft.y() + toolBar->height()};
  return placement;
}

void MainToolbars::SetToolTips(bool on) {
  toolTips_ = on;
  ApplyToolTips();
}

void MainToolbars::ApplyToolTips() {
  if (gate_ != nullptr) gate_->open = toolTips_;
}

}  // namespace penmoor
