// CSplashWnd: the window shown while the editor starts: a borderless
// 524 x 311 picture with the program's name, centred on the screen.
#pragma once

#include <QWidget>

namespace penmoor {

class CSplashWnd : public QWidget {
 public:
  static constexpr int kWidth = 524;
  static constexpr int kHeight = 311;

  CSplashWnd();

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace penmoor
