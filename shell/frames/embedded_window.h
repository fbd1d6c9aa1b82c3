// CEmbeddedWindow: an embedded drawing opened in a window of its own (the
// open verb). The container hatches the object while the window shows;
// closing the window puts the drawing back into the object.
#pragma once

#include <QWidget>

#include "shell/frames/embedded_session.h"

namespace penmoor {

class CTabloView;

class CEmbeddedWindow : public QWidget {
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

  EmbeddedSession session_;
  CTabloView* view_ = nullptr;
};

}  // namespace penmoor
