// MdiFrame: the main window of a program with several documents: a menu
// bar, a status bar and the MDI area that holds the document windows.
// Commands go to the active document window first, then to the frame's
// own map (the Window commands), then to the application. The menus and keys are those of the
// active document window's template, or the frame's own without one.
#pragma once

#include <QMainWindow>
#include <string>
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
  // The program's name in the window title.
  void SetAppTitle(std::string title);
  virtual void OnUpdateFrameTitle();

  WindowTimers& Timers() { return timers_; }
  // A timer of this window expired.
  virtual void OnTimer(uint32_t id) { (void)id; }

  // The idle pass: brings the title and the actions registered for idle
  // updates (toolbar buttons) up to date.
  virtual void OnIdleUpdateCmdUI();
  void AddIdleUpdatedAction(QAction& action);
  void RemoveIdleUpdatedAction(QAction& action);

  bool OnCmdMsg(uint32_t id, CommandCode code, CommandUI* ui) override;

  // Window New: another window on the active window's document.
  void OnWindowNew();

 protected:
  // The close command (window button or File Exit): true lets the window
  // close. The application saves and closes its documents first.
  virtual bool OnClose();
  void closeEvent(QCloseEvent* event) override;

 private:
  void OnSubWindowActivated(QMdiSubWindow* window);

  QMdiArea* mdiArea_;
  WindowTimers timers_;
  std::string appTitle_;
  MenuResource defaultMenu_;
  AcceleratorTable defaultAccelerators_;
  const MenuResource* shownMenu_ = nullptr;
  std::vector<QAction*> idleActions_;
  MdiChildFrame* lastActive_ = nullptr;
  bool destroying_ = false;
};

}  // namespace penmoor
