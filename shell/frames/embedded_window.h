// CEmbeddedWindow: an embedded drawing opened in a window of its own (the
// open verb), with the menus and keys of an embedded drawing. The
// container hatches the object while the window shows; Update puts the
// drawing back into the object at once, closing the window does too.
#pragma once

#include <QWidget>

#include "shell/frames/embedded_session.h"
#include "shell/frames/view_window_commands.h"

namespace penmoor {

class CTabloView;

class CEmbeddedWindow : public QWidget, public ViewWindowCommands {
 public:
  // The item's window, raised when it is open already; null when its
  // drawing cannot be read.
  static CEmbeddedWindow* Open(CTabloCntrItem& item);
  // The window open on the item, or null.
  static CEmbeddedWindow* Of(const CTabloCntrItem& item);

  ~CEmbeddedWindow() override;

  CTabloView& View() { return *view_; }
  CTabloDoc& Drawing() { return session_.Drawing(); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  explicit CEmbeddedWindow(CTabloCntrItem& item);
  void AddMenus();

  EmbeddedSession session_;
  CTabloView* view_ = nullptr;
};

}  // namespace penmoor
