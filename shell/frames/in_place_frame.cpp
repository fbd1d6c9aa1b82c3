/*
 * Edits an embedded item inside the container's view, with one such frame open at a time. Activate
 * closes the earlier frame, finds the view showing the item and calls Open, which loads the
 * drawing through the session, then puts up the view, toolbars and merged menus. Position flows
 * from the item's bounds to the frame, and a resize flows back into the drawing's bounds. Close
 * saves the bar places, restores the container's interface, stores the drawing and leaves the
 * deletion to the event loop.
 */
#include "shell/frames/in_place_frame.h"

#include <QKeyEvent>
#include <QSizeGrip>
#include <algorithm>

#include "editing/view/tablo_view.h"
#include "model/document/pic_ole.h"
#include "model/document/tablo_cntr_item.h"
#include "shell/frames/drawing_view_commands.h"
#include "platform/settings/profile.h"
#include "platform/ui/mdi_frame.h"
#include "shell/app/current_tool.h"
#include "shell/app/settings_keys.h"
#include "shell/app/settings_values.h"
#include "shell/dialogs/toolbars_dialog.h"
#include "shell/frames/editor_commands.h"
#include "shell/frames/editor_menus.h"
#include "shell/frames/in_place_bars.h"
#include "shell/frames/main_frame.h"

namespace penmoor {
namespace {

// Set in Open once the drawing has been read, and cleared in Close or the destructor. It does not
// own the frame, which is a child of the container view.
CInPlaceFrame* g_openFrame = nullptr;

CTabloView* ContainerViewOf(const CTabloCntrItem& item) {
  if (item.document == nullptr) return nullptr;
  for (DocumentView* shown : item.document->Views()) {
    auto* view = dynamic_cast<CTabloView*>(shown);
    // A document may have several views, and only one that shows the item's own page can hold the
    // frame.
    if (view != nullptr && view->ShownPage() == item.page) return view;
  }
  return nullptr;
}

}  // namespace

CInPlaceFrame* CInPlaceFrame::Current() { return g_openFrame; }

CInPlaceFrame* CInPlaceFrame::Activate(CTabloCntrItem& item, CurrentTool& current) {
  // The earlier frame must give back the main toolbars and menus before a new one takes them over.
  if (g_openFrame != nullptr) g_openFrame->Close();
  CTabloView* container = ContainerViewOf(item);
  auto* containerFrame = container != nullptr ? dynamic_cast<MdiFrame*>(container->window()) : nullptr;
  if (containerFrame == nullptr || item.picture == nullptr || !item.document) return nullptr;
  auto* frame = new CInPlaceFrame(*container, *containerFrame, item, current);
  if (!frame->Open()) {
    // A failed Open has not set g_openFrame yet, so this deletion leaves the container's interface
    // alone.
    delete frame;
    return nullptr;
  }
  return frame;
}

CInPlaceFrame::CInPlaceFrame(CTabloView& container, MdiFrame& containerFrame, CTabloCntrItem& item,
                             CurrentTool& current)
    : QWidget(&container), container_(container), containerFrame_(containerFrame), item_(item), current_(current),
      session_(item) {
  Profile profile;
  settings_ = ParseOleToolbarSettings(ReadSetting(profile, kOleToolbarSettings));
}

CInPlaceFrame::~CInPlaceFrame() {
  // Gone with its container's window, without Close.
  if (!closing_ && g_openFrame == this) TakeDownInterface();
  // session_ and its document are destroyed before the QWidget base deletes the child view, so the
  // view is detached while the document still exists.
  if (view_ != nullptr) view_->DetachDocument();
  if (g_openFrame == this) g_openFrame = nullptr;
}

// Nothing in the container is touched until the session has read the drawing, so a failure needs
// no undoing. After that the order matters: the view and the grip come before the geometry, since
// resizeEvent uses both but tests only view_.
bool CInPlaceFrame::Open() {
  if (!session_.Open()) return false;
  CTabloDoc& doc = session_.Drawing();
  // Its rulers and page tabs draw as they do inside a container.
  doc.SetInPlaceActive(true);
  view_ = new CTabloView(this);
  RouteToView(view_);
  AddDrawingViewCommands(*view_);
  view_->AttachDocument(doc, nullptr);
  view_->Commands().On(kCmdToolbars, [this] { RunToolbarsCommand(); });
  grip_ = new QSizeGrip(this);
  grip_->setObjectName(QString::number(kResizeBarId));
  view_->installEventFilter(this);
  // Two filters are set: the one on the own view catches Escape, this one catches a click in the
  // container outside the frame.
  container_.installEventFilter(this);
  g_openFrame = this;
  item_.state = ClientItemState::kActiveUI;
  item_.inPlaceSite = this;
  OnCreateControlBars();
  MergeMenus();
  setGeometry(ItemPosition());
  show();
  view_->show();
  view_->OnInitialUpdate();
  OnActivate();
  view_->setFocus();
  container_.update();
  return true;
}

void CInPlaceFrame::OnCreateControlBars() {
  ShowMainToolBars(false);
  bars_ = std::make_unique<InPlaceBars>(current_.Tools(), containerFrame_, *this);
  bars_->Create(Profile(), settings_);
}

void CInPlaceFrame::OnActivate() {
  if (g_toolHost != nullptr) g_toolHost->EnterInPlace(*this);
  // These bars have no Magnifier.
  if (current_.IsCurrent(current_.Tools().magnifier)) {
    // The switch to the arrow comes before the panel is shown, so the panel below belongs to a
    // tool these bars have.
    current_.SelectTool(current_.Tools().arrow, settings_.drawingToolbar, kArrowPanel, ToolButtonIndex(kToolArrow));
  }
  if (settings_.drawingToolbar) {
    ShowPanel(CTool::GetPanelKind(current_.Tool()));
    current_.Tool().UpdatePanel(0);
  }
  bars_->Show(true, settings_, Profile());
}

// Undoes OnCreateControlBars, OnActivate and MergeMenus. After it bars_ is null, so anything that
// needs the bars, such as saving their places, has to come first.
void CInPlaceFrame::TakeDownInterface() {
  bars_.reset();
  if (g_toolHost != nullptr) g_toolHost->LeaveInPlace(*this);
  containerFrame_.EndMergedMenus();
  ShowMainToolBars(true);
}

void CInPlaceFrame::MergeMenus() {
  // Both the container's and the server's menus and keys are handed over, with this frame as the
  // target for commands.
  containerFrame_.MergeMenus(EditorMenu(kResourceContainerInPlace), EditorAccelerators(kResourceContainerInPlace),
                             EditorMenu(kResourceServerInPlace), EditorAccelerators(kResourceServerInPlace), *this);
}

void CInPlaceFrame::ShowPanel(int32_t panel) {
  // Does nothing while the drawing toolbar is switched off or once the bars are gone.
  if (settings_.drawingToolbar && bars_ != nullptr) bars_->Bars().SelectOptionPanel(panel, true);
}

PanelToolBar* CInPlaceFrame::DrawingToolBar() { return bars_ != nullptr ? bars_->Bars().DrawingPanel() : nullptr; }

QRect CInPlaceFrame::ItemPosition() const {
  Rect bounds;
  Rect::SetEmpty(bounds);
  item_.picture->GetBounds(bounds, true);
  Matrix toClient;
  container_.GetDocToClientMatrix(toClient);
  RECT r;
  Matrix::TransformRectToRECT(toClient, bounds, r, true);
  // A RECT's right and bottom lie just outside it, while QRect counts both corner points as
  // inside. Left 10 and right 110 become 10 to 109, which is 100 pixels wide.
  return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

void CInPlaceFrame::SetItemRects() {
  // While closing, a layout change in the container must not move the frame or reach the drawing
  // any more.
  if (closing_) return;
  setGeometry(ItemPosition());
  session_.Drawing().OnSetItemRects();
}

void CInPlaceFrame::ShowMainToolBars(bool show) {
  if (auto* frame = dynamic_cast<CMainFrame*>(&containerFrame_)) frame->ShowToolBars(show);
}

// Turns the frame's pixel size into the drawing's size. The client origin is transformed too and
// subtracted, which removes the scroll offset: at 15 units a pixel and an offset of 300, 100
// pixels map to 1800, and 1800 - 300 leaves 1500.
void CInPlaceFrame::OnSizeChild(const QSize& pixels) {
  Matrix toDoc;
  container_.GetClientToDocMatrix(toDoc);
  Rect size;
  Matrix::TransformRECT(toDoc, RECT{0, 0, pixels.width(), pixels.height()}, size);
  Rect origin;
  Matrix::TransformRECT(toDoc, RECT{0, 0, 0, 0}, origin);
  Rect bounds;
  Drawing().GetBounds(bounds);
  // Keeps the drawing from shrinking below kMinInPlaceTwips, however small the frame gets.
  const int32_t width = std::max(size.xmax - origin.xmax, kMinInPlaceTwips);
  const int32_t height = std::max(size.ymax - origin.ymax, kMinInPlaceTwips);
  // The xmin and ymin corner stays where it is; only the opposite one moves.
  Drawing().SetBounds(Rect{bounds.xmin, bounds.xmin + width, bounds.ymin, bounds.ymin + height});
}

void CInPlaceFrame::resizeEvent(QResizeEvent*) {
  // A resize may arrive before Open has made the view and the grip.
  if (view_ == nullptr) return;
  view_->setGeometry(rect());
  grip_->move(width() - grip_->width(), height() - grip_->height());
  grip_->raise();
  OnSizeChild(size());
  Drawing().OnSetItemRects();
}

bool CInPlaceFrame::eventFilter(QObject* watched, QEvent* event) {
  const bool escape = watched == view_ && event->type() == QEvent::KeyPress &&
                      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
  if (escape || (watched == &container_ && event->type() == QEvent::MouseButtonPress)) {
    Close();
    // The event is used up here, so the click that ends editing does nothing else in the
    // container.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void CInPlaceFrame::RunToolbarsCommand() {
  ToolbarsChoices choices;
  choices.colorButtons = settings_.colorButtons;
  choices.largeButtons = settings_.largeButtons;
  choices.drawingBar = settings_.drawingToolbar;
  choices.standardBar = settings_.standardToolbar;
  const std::optional<ToolbarsChoices> chosen = CurrentToolbarsPrompt().Edit(choices);
  if (!chosen) return;
  // Filled by position: large buttons, color buttons, standard bar, drawing bar, which is not the
  // order used for the choices above.
  settings_ = {chosen->largeButtons, chosen->colorButtons, chosen->standardBar, chosen->drawingBar};
  Profile profile;
  bars_->Show(true, settings_, profile);
  // Sizes are set after Show, because Show may just have made the standard bar and the new bar
  // needs them too.
  bars_->SetSizes(settings_);
  WriteSetting(profile, kOleToolbarSettings, FormatOleToolbarSettings(settings_));
}

void CInPlaceFrame::CloseIn(const Document& document) {
  // A frame that edits an item of another document stays open.
  if (g_openFrame != nullptr && g_openFrame->item_.document == &document) g_openFrame->Close();
}

void CInPlaceFrame::Close() {
  // The steps below can lead back here, and a second pass would find bars_ already null.
  if (closing_) return;
  closing_ = true;
  container_.removeEventFilter(this);
  Profile profile;
  // Needs the bars, which TakeDownInterface deletes.
  bars_->SavePlacements(profile);
  TakeDownInterface();
  session_.Close(CloseOption::kSaveIfDirty);
  // Set after the session has closed, so the item ends up as loaded whatever state the last
  // callbacks gave it.
  item_.state = ClientItemState::kLoaded;
  item_.inPlaceSite = nullptr;
  if (g_openFrame == this) g_openFrame = nullptr;
  hide();
  container_.update();
  container_.setFocus();
  // Close can be running inside this object's own eventFilter, so deleting it at once would pull
  // it away from under its caller.
  deleteLater();
}

}  // namespace penmoor
