// The drawing toolbar's dock window and its stored place.
#include "shell/frames/main_toolbars.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>

#include "platform/ui/command_ids.h"
#include "platform/ui/mdi_frame.h"
#include "shell/frames/dock_frame.h"
#include "shell/frames/tablo_tool_bar.h"

namespace penmoor {

// Shows the tool tip of the button under the pointer while tips are on.
class ToolTipGate : public QObject {
 public:
  explicit ToolTipGate(CTabloToolBar& bar) : QObject(&bar), bar_(bar) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return QObject::eventFilter(watched, event);
    auto* help = static_cast<QHelpEvent*>(event);
    const int index = open ? bar_.HitTest(help->pos()) : -1;
    if (index < 0) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(help->globalPos(), bar_.EntryAction(index)->text(), &bar_, bar_.GetItemRect(index));
    }
    return true;
  }
  bool open = true;

 private:
  CTabloToolBar& bar_;
};

namespace {

Qt::DockWidgetArea AreaOf(uint32_t dockBarId) {
  switch (dockBarId) {
    case kDockBarTop: return Qt::TopDockWidgetArea;
    case kDockBarRight: return Qt::RightDockWidgetArea;
    case kDockBarBottom: return Qt::BottomDockWidgetArea;
    default: return Qt::LeftDockWidgetArea;
  }
}

uint32_t DockBarOf(Qt::DockWidgetArea area) {
  switch (area) {
    case Qt::TopDockWidgetArea: return kDockBarTop;
    case Qt::RightDockWidgetArea: return kDockBarRight;
    case Qt::BottomDockWidgetArea: return kDockBarBottom;
    default: return kDockBarLeft;
  }
}

bool Lies(Qt::DockWidgetArea area) { return area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea; }

}  // namespace

bool MainToolbars::CreateBar(Toolbar bar, const BarPlan& plan, bool shown) {
  if (bar != Toolbar::kDrawing || frame_ == nullptr || drawingDock_ != nullptr) return false;
  drawingDock_ = new QDockWidget("Tools", frame_);
  drawingDock_->setObjectName("TabloToolBarDock");
  drawingDock_->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable |
                            QDockWidget::DockWidgetClosable);
  drawingBar_ = new CTabloToolBar(tools_, *frame_, drawingDock_);
  drawingDock_->setWidget(drawingBar_);
  // Turning floats the bar again at the frame's top-left corner.
  drawingDock_->setTitleBarWidget(new CMyDockFrameWnd(*drawingDock_, [dock = drawingDock_, bar = drawingBar_] {
    const QPoint corner = dock->pos();
    bar->SetOrientation(!bar->IsVertical());
    dock->resize(dock->sizeHint());
    dock->move(corner);
  }));
  gate_ = new ToolTipGate(*drawingBar_);
  drawingBar_->installEventFilter(gate_);
  ApplyToolTips();
  const Qt::DockWidgetArea area = plan.dock ? AreaOf(plan.dockBarId) : Qt::LeftDockWidgetArea;
  drawingBar_->SetOrientation(plan.dock ? !Lies(area) : plan.orientation != kBarHorizontal);
  drawingBar_->SetBarSizes(large_, colour_);
  drawingBar_->AttachPanels();
  frame_->addDockWidget(area, drawingDock_);
  if (!plan.dock) {
    drawingDock_->setFloating(true);
    drawingDock_->move(plan.left, plan.top);
  }
  QObject::connect(drawingDock_, &QDockWidget::dockLocationChanged, drawingBar_,
                   [bar = drawingBar_](Qt::DockWidgetArea where) { bar->SetOrientation(!Lies(where)); });
  drawingDock_->setVisible(shown);
  return true;
}

void MainToolbars::ShowBar(Toolbar bar, bool show) {
  if (QDockWidget* dock = Dock(bar)) dock->setVisible(show);
}

std::optional<BarPlacement> MainToolbars::CurrentPlacement(Toolbar bar) const {
  const QDockWidget* dock = Dock(bar);
  if (dock == nullptr || frame_ == nullptr) return std::nullopt;
  const QPoint topLeft = dock->mapToGlobal(QPoint(0, 0));
  BarPlacement placement;
  placement.docked = !dock->isFloating();
  placement.shown = dock->isVisible();
  placement.dockBarOrOrientation =
      placement.docked ? DockBarOf(frame_->dockWidgetArea(const_cast<QDockWidget*>(dock)))
                       : (drawingBar_->IsVertical() ? kBarVertical : kBarHorizontal);
  placement.rect = {topLeft.x(), topLeft.y(), topLeft.x() + dock->width(), topLeft.y() + dock->height()};
  return placement;
}

PanelToolBar* MainToolbars::DrawingPanel() { return drawingBar_; }

void MainToolbars::SelectOptionPanel(int32_t panelKind, bool activate) {
  if (drawingBar_ != nullptr) drawingBar_->SelectOptionPanel(panelKind, activate);
}

void MainToolbars::SetBarSizes(bool large, bool colour) {
  large_ = large;
  colour_ = colour;
  if (drawingBar_ != nullptr) drawingBar_->SetBarSizes(large, colour);
}

void MainToolbars::SetToolTips(bool on) {
  toolTips_ = on;
  ApplyToolTips();
}

void MainToolbars::ApplyToolTips() {
  if (gate_ != nullptr) gate_->open = toolTips_;
}

}  // namespace penmoor
