// CMyDockFrameWnd: the title of a toolbar's dock window. Docked it is a
// gripper to drag the bar by; floating it is the "Tools" caption with a
// maximise button that turns the bar (two columns or one row) and a close
// button that hides it. Presses elsewhere on it go to the dock window,
// which drags, floats and docks the bar.
#pragma once

#include <QWidget>
#include <functional>

class QDockWidget;
class QToolButton;

namespace penmoor {

class CMyDockFrameWnd : public QWidget {
 public:
  CMyDockFrameWnd(QDockWidget& dock, std::function<void()> turn);

  QToolButton* TurnButton() const { return turn_; }
  QToolButton* CloseButton() const { return close_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FollowFloating();

  QDockWidget& dock_;
  QToolButton* turn_;
  QToolButton* close_;
};

}  // namespace penmoor
