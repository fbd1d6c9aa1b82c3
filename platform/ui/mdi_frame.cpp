// The main window: its document windows, menus, title and close.
#include "platform/ui/mdi_frame.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/framework/document.h"
#include "platform/ui/application.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/mdi_child_frame.h"
#include "platform/ui/menu_builder.h"
#include "platform/ui/multi_doc_template.h"
#include "platform/ui/view_host.h"
#include "platform/ui/window_list_menu.h"
#include "platform/ui/window_placement.h"

namespace penmoor {

// The timer callback goes through the virtual OnTimer, so a derived frame gets the ids by
// overriding it.
MdiFrame::MdiFrame() : mdiArea_(new QMdiArea(this)), timers_([this](uint32_t id) { OnTimer(id); }) {
  // A new window is maximised when the program decides so, not because
  // the active one happens to be.
  mdiArea_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
  setCentralWidget(mdiArea_);
  // The lambda has no receiver object, so Qt keeps this connection until the area dies or the
  // destructor cuts it.
  QObject::connect(mdiArea_, &QMdiArea::subWindowActivated, [this](QMdiSubWindow* w) { OnSubWindowActivated(w); });
  MessageMap().On(kCmdWindowNew, [this] { OnWindowNew(); });
  MessageMap().On(kCmdWindowCascade, [this] { mdiArea_->cascadeSubWindows(); });
  MessageMap().On(kCmdWindowArrangeAll, [this] { mdiArea_->tileSubWindows(); });
}

// The new window comes from the active window's own template, which lists it under the same
// document. With no active window, or one without a document, the command does nothing.
void MdiFrame::OnWindowNew() {
  MdiChildFrame* active = MDIGetActive();
  Document* document = active != nullptr ? active->GetActiveDocument() : nullptr;
  if (document == nullptr) return;
  if (DocumentFrame* frame = active->DocTemplate().CreateNewFrame(*document)) {
    // The first update needs the view attached to its document, which CreateNewFrame has done by
    // now.
    active->DocTemplate().InitialUpdateFrame(*frame);
  }
}

MdiFrame::~MdiFrame() {
  // The document windows go first, while the frame they report to is
  // whole; those closed but not yet deleted are found too.
  destroying_ = true;
  // The area is a child widget and outlives this body. Still connected, it would report
  // activations to a frame whose members are already gone.
  QObject::disconnect(mdiArea_, nullptr, nullptr, nullptr);
  // findChildren returns its own list, so deleting the windows does not disturb the loop.
  // destroying_ makes ChildFrameClosing return before it picks a next window.
  for (MdiChildFrame* child : findChildren<MdiChildFrame*>()) delete child;
}

// The current subwindow is asked for, not the active one, because Qt reports no active one while
// the program is in the background. The cast gives null for no window or one of another class.
MdiChildFrame* MdiFrame::MDIGetActive() const {
  return dynamic_cast<MdiChildFrame*>(mdiArea_->currentSubWindow());
}

void MdiFrame::MDIActivate(MdiChildFrame& child) {
  // If Qt does report the activation, the direct call below finds the window already in
  // lastActive_ and returns at once.
  mdiArea_->setActiveSubWindow(&child);
  // Offscreen or while the program is not the active one, Qt may not
  // report the activation; the menus follow all the same.
  OnSubWindowActivated(&child);
}

std::vector<MdiChildFrame*> MdiFrame::ChildFrames() const {
  std::vector<MdiChildFrame*> children;
  for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
    if (auto* child = dynamic_cast<MdiChildFrame*>(window)) children.push_back(child);
  }
  return children;
}

void MdiFrame::AddChildFrame(MdiChildFrame& child) { mdiArea_->addSubWindow(&child); }

// lastActive_ is cleared before any early return, because the next activation would otherwise call
// the view of a window that has gone. A second call for the same window stops at the list check.
void MdiFrame::ChildFrameClosing(MdiChildFrame& child) {
  if (lastActive_ == &child) lastActive_ = nullptr;
  if (destroying_ || !mdiArea_->subWindowList().contains(&child)) return;
  mdiArea_->removeSubWindow(&child);
  // Kept as a hidden child until its deletion, so it never outlives the
  // frame.
  child.setParent(this);
  const std::vector<MdiChildFrame*> rest = ChildFrames();
  if (MDIGetActive() == nullptr && !rest.empty()) {
    // subWindowList gives creation order by default, so the window added last becomes the active
    // one.
    MDIActivate(*rest.back());
  } else {
    // With no window left this passes null, which brings back the frame's default menus and plain
    // title.
    OnSubWindowActivated(MDIGetActive());
  }
}

void MdiFrame::SetDefaultMenu(MenuResource menu, AcceleratorTable accelerators) {
  defaultMenu_ = std::move(menu);
  defaultAccelerators_ = std::move(accelerators);
  // The new resource sits at the same address as the old one, so the comparison in
  // OnUpdateFrameMenu would take it as already shown.
  shownMenu_ = nullptr;
  OnUpdateFrameMenu();
}

// The bar is rebuilt only when the address of the chosen resource changes, so repeated activations
// cost little. While menus are merged nothing happens, and EndMergedMenus catches up.
void MdiFrame::OnUpdateFrameMenu() {
  if (merged_) return;
  const MenuResource* menu = &defaultMenu_;
  const AcceleratorTable* accelerators = &defaultAccelerators_;
  if (MdiChildFrame* active = MDIGetActive()) {
    menu = &active->DocTemplate().Menu();
    accelerators = &active->DocTemplate().Accelerators();
  }
  if (menu == shownMenu_) return;
  shownMenu_ = menu;
  BuildMenuBar(*menuBar(), *menu, *this);
  AttachWindowList(*menuBar(), *this);
  // The old keys go before the new ones come. Two actions with the same shortcut in one window are
  // ambiguous to Qt, and neither would trigger.
  RemoveAccelerators(*this);
  InstallAccelerators(*this, *accelerators, *this);
}

// Container menus File, Window and object menus Edit, Draw, Help give File, Edit, Draw, Window,
// Help. The four groups are added in that order, each with its own route.
void MdiFrame::MergeMenus(const MenuResource& container, const AcceleratorTable& containerKeys,
                          const MenuResource& object, const AcceleratorTable& objectKeys, CommandTarget& route) {
  const auto allButLast = [](const MenuResource& menus) {
    return std::vector<MenuItem>(menus.begin(), menus.empty() ? menus.end() : menus.end() - 1);
  };
  const auto last = [](const MenuResource& menus) {
    return menus.empty() ? std::vector<MenuItem>{} : std::vector<MenuItem>{menus.back()};
  };
  // From here until EndMergedMenus, window activations leave the bar alone.
  merged_ = true;
  shownMenu_ = nullptr;
  QMenuBar& bar = *menuBar();
  BuildMenuBar(bar, allButLast(container), *this);
  AppendMenus(bar, allButLast(object), route);
  AppendMenus(bar, last(container), *this);
  AppendMenus(bar, last(object), route);
  AttachWindowList(bar, *this);
  RemoveAccelerators(*this);
  InstallAccelerators(*this, objectKeys, route);
  AcceleratorTable rest;
  // If both tables have "Ctrl+Z" and only the container has "Ctrl+S", just "Ctrl+S" is installed
  // for this frame. Keys are compared as text, so both tables must spell a key the same way.
  std::copy_if(containerKeys.begin(), containerKeys.end(), std::back_inserter(rest), [&](const Accelerator& key) {
    return std::none_of(objectKeys.begin(), objectKeys.end(),
                        [&](const Accelerator& taken) { return taken.keys == key.keys; });
  });
  InstallAccelerators(*this, rest, *this);
}

void MdiFrame::EndMergedMenus() {
  if (!merged_) return;
  // OnUpdateFrameMenu returns early while this flag is set, so it is cleared first.
  merged_ = false;
  // A frame going has no menus to show again.
  if (destroying_) return;
  shownMenu_ = nullptr;
  OnUpdateFrameMenu();
}

void MdiFrame::SetAppTitle(std::string title) {
  appTitle_ = std::move(title);
  OnUpdateFrameTitle();
}

void MdiFrame::OnUpdateFrameTitle() {
  // The document windows are titled first, because the frame's title quotes the active one's. A
  // maximised "Drawing1" in a program titled "App" gives "App - [Drawing1]".
  for (MdiChildFrame* child : ChildFrames()) child->OnUpdateFrameTitle();
  std::string title = appTitle_;
  MdiChildFrame* active = MDIGetActive();
  if (active != nullptr && active->isMaximized()) {
    title += " - [" + active->windowTitle().toStdString() + "]";
  }
  setWindowTitle(QString::fromStdString(title));
}

void MdiFrame::OnIdleUpdateCmdUI() {
  OnUpdateFrameTitle();
  // A null route stands for this frame, whose own routing starts at the active document window.
  for (auto [action, route] : idleActions_) UpdateAction(*action, route != nullptr ? *route : *this);
}

void MdiFrame::AddIdleUpdatedAction(QAction& action, CommandTarget* route) {
  idleActions_.emplace_back(&action, route);
  QObject::connect(&action, &QObject::destroyed, &idleActionsContext_,
                   [this, &action] { RemoveIdleUpdatedAction(action); });
}

void MdiFrame::RemoveIdleUpdatedAction(QAction& action) {
  // Only the address is compared. When this runs from the destroyed signal, the QAction part of
  // the object no longer exists.
  std::erase_if(idleActions_, [&action](const auto& entry) { return entry.first == &action; });
}

bool MdiFrame::OnCmdMsg(uint32_t id, CommandCode code, CommandUI* ui) {
  // The first target to return true ends the route, so a document window can take over an id that
  // the frame or the application also handles.
  if (MdiChildFrame* active = MDIGetActive(); active != nullptr && active->OnCmdMsg(id, code, ui)) return true;
  if (CommandTarget::OnCmdMsg(id, code, ui)) return true;
  Application* app = Application::Get();
  return app != nullptr && app->OnCmdMsg(id, code, ui);
}

bool MdiFrame::OnClose() {
  Application* app = Application::Get();
  // Without an application there are no documents to ask about, and the window just closes.
  return app == nullptr || app->OnMainWindowClose();
}

void MdiFrame::closeEvent(QCloseEvent* event) {
  if (OnClose()) {
    event->accept();
  } else {
    event->ignore();
  }
}

namespace {

constexpr Qt::WindowStates kNotNormal = Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;
// Long enough for a window manager's answer, short enough that a frame
// the user drags partly off the screen later stays where it was put.
constexpr std::chrono::milliseconds kPlacementSettles(1000);

}  // namespace

// A frame at (100, 100) sized 816 x 639 around a client at (108, 131) sized 800 x 600 gives left
// 8, top 31, right 915 - 907 = 8 and bottom 738 - 730 = 8.
QMargins MdiFrame::FrameMargins() const {
  if (!isVisible()) return {};
  const QRect frame = frameGeometry();
  const QRect client = geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

void MdiFrame::SetNormalPlacement(const QRect& client) {
  const QScreen* shownOn = screen();
  // setGeometry takes the client area, so the margins are passed separately. They are zero before
  // the window shows, and WatchPlacement checks again afterwards.
  setGeometry(KeepOnScreen(client, FrameMargins(), shownOn != nullptr ? shownOn->availableGeometry() : QRect()));
}

void MdiFrame::KeepFrameOnScreen() {
  if ((windowState() & kNotNormal) != 0) return;
  const QScreen* shownOn = screen();
  if (shownOn == nullptr) return;
  const QRect client = geometry();
  const QRect placed = KeepOnScreen(client, FrameMargins(), shownOn->availableGeometry());
  // setGeometry causes move and resize events that lead back here during the watch. Setting only a
  // changed rectangle lets that end.
  if (placed != client) setGeometry(placed);
}

void MdiFrame::WatchPlacement() {
  watchPlacementUntil_ = std::chrono::steady_clock::now() + kPlacementSettles;
  // The zero timer runs once control is back in the event loop. With this as context, it is
  // dropped if the frame is destroyed first.
  QTimer::singleShot(0, this, [this] { KeepFrameOnScreen(); });
}

void MdiFrame::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
  // Only a return to the normal state counts. Going from maximised to minimised starts no watch,
  // and a change of the active flag is masked out.
  if ((before & kNotNormal) != 0 && (windowState() & kNotNormal) == 0) WatchPlacement();
}

void MdiFrame::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Spontaneous show events come from the window system, not from a show call in the program, and
  // start no watch here.
  if (!event->spontaneous()) WatchPlacement();
}

void MdiFrame::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // Before the first WatchPlacement the deadline is the clock's epoch, so moves are left alone.
  if (std::chrono::steady_clock::now() < watchPlacementUntil_) KeepFrameOnScreen();
}

void MdiFrame::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (std::chrono::steady_clock::now() < watchPlacementUntil_) KeepFrameOnScreen();
}

void MdiFrame::OnSubWindowActivated(QMdiSubWindow* window) {
  auto* active = dynamic_cast<MdiChildFrame*>(window);
  // Null is never cut short here, so losing the last window still updates menus and title.
  if (active != nullptr && active == lastActive_) return;
  if (lastActive_ != nullptr && lastActive_->GetActiveView() != nullptr) {
    lastActive_->GetActiveView()->OnActivateView(false);
  }
  // Set before the new view is told, so a nested report for the same window returns above.
  lastActive_ = active;
  if (active != nullptr && active->GetActiveView() != nullptr) active->GetActiveView()->OnActivateView(true);
  OnUpdateFrameMenu();
  OnUpdateFrameTitle();
  // The idle pass then updates the toolbar actions for the new route.
  if (Application* app = Application::Get()) app->RequestIdle();
}

}  // namespace penmoor
