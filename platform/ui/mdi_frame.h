// MdiFrame: the main window of a program with several documents: a menu
// bar, a status bar and the MDI area that holds the document windows.
// Commands go to the active document window first, then to the frame's
// own map (the Window commands), then to the application. The menus and keys are those of the
// active document window's template, or the frame's own without one.
#pragma once

#include <QMainWindow>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/command_target.h"
#include "platform/ui/menu_resource.h"
#include "platform/ui/window_timers.h"

class QMdiArea;
class QMdiSubWindow;

namespace penmoor {

class MdiChildFrame;

class MdiFrame : public QMainWindow, public CommandTarget {
 public:
  MdiFrame();
  ~MdiFrame() override;

  QMdiArea& MdiClient() const { return *mdiArea_; }
  // The active document window; null when there is none.
  MdiChildFrame* MDIGetActive() const;
  void MDIActivate(MdiChildFrame& child);
  std::vector<MdiChildFrame*> ChildFrames() const;
  void AddChildFrame(MdiChildFrame& child);
  // A document window is going; the menus follow the next one.
  void ChildFrameClosing(MdiChildFrame& child);

  // The menus and keys shown while no document window is open.
  void SetDefaultMenu(MenuResource menu, AcceleratorTable accelerators);
  // Shows the menus of the active document window's template.
  void OnUpdateFrameMenu();
  // While an object is edited in place the bar shows the container's
  // menus (routed to this frame) and the object's (routed to route) side
  // by side: the container's last menu (Window) and the object's last
  // (Help) close the bar. The object's keys win where both have one.
  void MergeMenus(const MenuResource& container, const AcceleratorTable& containerKeys, const MenuResource& object,
                  const AcceleratorTable& objectKeys, CommandTarget& route);
  // The template's menus again.
  void EndMergedMenus();
  bool MenusMerged() const { return merged_; }
  // The program's name in the window title.
  void SetAppTitle(std::string title);
  virtual void OnUpdateFrameTitle();

  WindowTimers& Timers() { return timers_; }
  // A timer of this window expired.
  virtual void OnTimer(uint32_t id) { (void)id; }

  // The idle pass: brings the title and the actions registered for idle
  // updates (toolbar buttons) up to date.
  virtual void OnIdleUpdateCmdUI();
  // The action updates along route, the frame when none is given; it
  // leaves the list when it is destroyed.
  void AddIdleUpdatedAction(QAction& action, CommandTarget* route = nullptr);
  void RemoveIdleUpdatedAction(QAction& action);

  bool OnCmdMsg(uint32_t id, CommandCode code, CommandUI* ui) override;

  // Window New: another window on the active window's document.
  void OnWindowNew();

  // Gives the window the normal placement client (without its frame),
  // moved and shrunk so that its frame lies on its screen.
  void SetNormalPlacement(const QRect& client);

 protected:
  // The close command (window button or File Exit): true lets the window
  // close. The application saves and closes its documents first.
  virtual bool OnClose();
  void closeEvent(QCloseEvent* event) override;
  // Shown, or back from maximised or minimised, the frame is brought on
  // screen once the window manager has placed it.
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void OnSubWindowActivated(QMdiSubWindow* window);
  // The frame's margins as the window manager draws them; none before
  // the window shows.
  QMargins FrameMargins() const;
  void KeepFrameOnScreen();
  // The window manager places a window in its own time: the frame is
  // checked now and at each move or resize for a moment.
  void WatchPlacement();

  QMdiArea* mdiArea_;
  WindowTimers timers_;
  std::string appTitle_;
  MenuResource defaultMenu_;
  AcceleratorTable defaultAccelerators_;
  const MenuResource* shownMenu_ = nullptr;
  bool merged_ = false;
  std::vector<std::pair<QAction*, CommandTarget*>> idleActions_;
  // The receiver of the actions' deletion: it dies with the frame's
  // members, before the QWidget part deletes the actions it still owns.
  QObject idleActionsContext_;
  MdiChildFrame* lastActive_ = nullptr;
  bool destroying_ = false;
  std::chrono::steady_clock::time_point watchPlacementUntil_;
};

}  // namespace penmoor
