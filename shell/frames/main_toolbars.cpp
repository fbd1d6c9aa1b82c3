// The drawing toolbar's dock window and its stored place.
#include "shell/frames/main_toolbars.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>

#include "platform/ui/command_ids.h"
#include "platform/ui/mdi_frame.h"
#include "shell/frames/dock_frame.h"
#include "shell/frames/main_tool_bar.h"
#include "shell/frames/tablo_tool_bar.h"

namespace penmoor {

// Shows the tool tip of the button under the pointer while tips are on.
class ToolTipGate : public QObject {
 public:
  // The bar is also the gate's QObject parent, so the gate is deleted together with the bar it
  // refers to.
  explicit ToolTipGate(CBaseToolBar& bar) : QObject(&bar), bar_(bar) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Every other event goes on as usual. A tool tip event ends here even when no button is hit,
    // since the filter returns true and the bar's own handling doesn't run.
    if (event->type() != QEvent::ToolTip) return QObject::eventFilter(watched, event);
    auto* help = static_cast<QHelpEvent*>(event);
    // A closed gate takes the same path as a miss: -1 hides a tip that may still be showing.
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
  CBaseToolBar& bar_;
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

// True where a bar is horizontal. SetOrientation takes "vertical", so callers pass the negation.
bool Lies(Qt::DockWidgetArea area) { return area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea; }

}  // namespace

// The frame owns the docks and may have deleted them already. The QPointer is then null and the
// delete does nothing. Otherwise the dock takes its bar along, and the bar its gate.
MainToolbars::~MainToolbars() {
  for (const QPointer<QDockWidget>& dock : docks_) delete dock.data();
}

// Needs Attach first. Without a frame, or when the bar already has a dock, nothing is made and the
// result is false.
bool MainToolbars::CreateBar(Toolbar bar, const BarPlan& plan, bool shown) {
  if (frame_ == nullptr || Dock(bar) != nullptr) return false;
  if (bar == Toolbar::kStandard) {
    standardBar_ = new CMainToolBar(*frame_, nullptr, owner_);
    Dock(bar, *standardBar_, "Standard", plan, shown);
    return true;
  }
  drawingBar_ = new CTabloToolBar(tools_, *frame_, nullptr, owner_);
  Dock(bar, *drawingBar_, "Tools", plan, shown);
  drawingBar_->AttachPanels();
  return true;
}

void MainToolbars::Dock(Toolbar which, CBaseToolBar& bar, const char* title, const BarPlan& plan, bool shown) {
  auto* dock = new QDockWidget(title, frame_);
  docks_[static_cast<size_t>(which)] = dock;
  dock->setObjectName(bar.objectName() + "Dock");
  dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable |
                    QDockWidget::DockWidgetClosable);
  // The bar was made without a parent; from here the dock owns it.
  dock->setWidget(&bar);
  // Turning floats the bar again at the frame's top-left corner.
  dock->setTitleBarWidget(new CMyDockFrameWnd(*dock, [dock, &bar] {
    // The corner is read before the turn and restored after the resize, so the new shape grows
    // from the same point.
    const QPoint corner = dock->pos();
    bar.SetOrientation(!bar.IsVertical());
    dock->resize(dock->sizeHint());
    dock->move(corner);
  }));
  auto* gate = new ToolTipGate(bar);
  gates_[static_cast<size_t>(which)] = gate;
  bar.installEventFilter(gate);
  // A new gate starts open, so a setting made before this bar existed must be applied now.
  ApplyToolTips();
  // addDockWidget needs an area even for a floating bar, which is therefore added at the left and
  // floated afterwards.
  const Qt::DockWidgetArea area = plan.dock ? AreaOf(plan.dockBarId) : Qt::LeftDockWidgetArea;
  // A bar docked at the top lies, so it gets false. A floating one follows the plan, where
  // anything but kBarHorizontal stands.
  bar.SetOrientation(plan.dock ? !Lies(area) : plan.orientation != kBarHorizontal);
  bar.SetBarSizes(large_, colour_);
  frame_->addDockWidget(area, dock);
  if (!plan.dock) {
    dock->setFloating(true);
    dock->move(plan.left, plan.top);
  }
  // With the bar as context object, the connection ends when the bar is destroyed.
  QObject::connect(dock, &QDockWidget::dockLocationChanged, &bar,
                   [&bar](Qt::DockWidgetArea where) { bar.SetOrientation(!Lies(where)); });
  dock->setVisible(shown);
}

CBaseToolBar* MainToolbars::Bar(Toolbar bar) const {
  if (bar == Toolbar::kDrawing) return drawingBar_;
  return standardBar_;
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
  // One field with two meanings: the dock bar's id while docked, the orientation while floating.
  // Readers must look at docked first.
  placement.dockBarOrOrientation =
      placement.docked ? DockBarOf(frame_->dockWidgetArea(const_cast<QDockWidget*>(dock)))
                       : (Bar(bar)->IsVertical() ? kBarVertical : kBarHorizontal);
  // Screen coordinates with the far edges exclusive: a 40 by 300 dock at (100, 50) gives 100, 50,
  // 140, 350.
  placement.rect = {topLeft.x(), topLeft.y(), topLeft.x() + dock->width(), topLeft.y() + dock->height()};
  return placement;
}

PanelToolBar* MainToolbars::DrawingPanel() { return drawingBar_; }

void MainToolbars::SelectOptionPanel(int32_t panelKind, bool activate) {
  if (drawingBar_ != nullptr) drawingBar_->SelectOptionPanel(panelKind, activate);
}

void MainToolbars::SetBarSizes(bool large, bool colour) {
  // Kept as well as applied, because Dock hands them to a bar that is made later.
  large_ = large;
  colour_ = colour;
  for (Toolbar bar : {Toolbar::kStandard, Toolbar::kDrawing}) {
    if (CBaseToolBar* made = Bar(bar)) made->SetBarSizes(large, colour);
  }
}

void MainToolbars::SetToolTips(bool on) {
  toolTips_ = on;
  ApplyToolTips();
}

void MainToolbars::ShowZoomPercent(double percent) {
  if (standardBar_ != nullptr) standardBar_->UpdateZoomText(percent);
}

void MainToolbars::ApplyToolTips() {
  for (ToolTipGate* gate : gates_) {
    if (gate != nullptr) gate->open = toolTips_;
  }
}

}  // namespace penmoor
