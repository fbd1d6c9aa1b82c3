// A small program that shows a palette as the editor does, for the
// sessions on a virtual X screen: a main window painted green, a popup
// button at its top-left with a column of three cells, and a view that
// takes presses. It prints what happens, a line each, so the session can
// follow: "ready", "shown", "hidden", "hooked", "button press",
// "view press <button>", "closed <accepted>".
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <cstdio>

#include "shell/controls/bitmap_menu.h"
#include "tests/support/fake_popup_button.h"

namespace penmoor {
namespace {

void Say(const char* text, int value = -1) {
  if (value < 0) {
    std::printf("%s\n", text);
  } else {
    std::printf("%s %d\n", text, value);
  }
  std::fflush(stdout);
}

class ReportingMenu : public CBitmapMenu {
 protected:
  void OnShowWindow(bool shown) override {
    Say(shown ? "shown" : "hidden");
    CBitmapMenu::OnShowWindow(shown);
  }
};

class ReportingButton : public FakePopupButton {
 public:
  using FakePopupButton::FakePopupButton;
  void OnPopupClosed(bool accepted, bool notify) override {
    Say("closed", accepted ? 1 : 0);
    FakePopupButton::OnPopupClosed(accepted, notify);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    Say("button press");
    FakePopupButton::mousePressEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    FakePopupButton::mouseReleaseEvent(event);
    if (menu().HooksInstalled()) Say("hooked");
  }
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::darkBlue); }
};

class View : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void mousePressEvent(QMouseEvent* event) override { Say("view press", event->button() == Qt::LeftButton ? 1 : 3); }
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::green); }
};

// Three images drawn in code: a bar, a square, a dot.
QImage CellStrip() {
  QImage strip(48, 15, QImage::Format_ARGB32_Premultiplied);
  strip.fill(Qt::transparent);
  QPainter painter(&strip);
  painter.fillRect(2, 6, 12, 3, Qt::black);
  painter.fillRect(19, 2, 11, 11, Qt::black);
  painter.setBrush(Qt::black);
  painter.drawEllipse(36, 4, 7, 7);
  return strip;
}

}  // namespace
}  // namespace penmoor

int main(int argc, char** argv) {
  using namespace penmoor;
  QApplication app(argc, argv);
  ReportingMenu palette;
  palette.Create(QRect());
  palette.SetCellBitmap(CellStrip());
  for (int i = 0; i < 3; ++i) palette.AddItem(false, i, 0, i);

  QWidget main;
  main.setGeometry(0, 0, 600, 500);
  View view(&main);
  view.setGeometry(0, 0, 600, 500);
  ReportingButton button(palette, main);
  button.setGeometry(20, 20, 32, 30);
  main.show();
  main.activateWindow();
  QObject::connect(&app, &QGuiApplication::focusWindowChanged, [&](QWindow* window) {
    if (window != nullptr && window != main.windowHandle()) Say("focus left the main window");
  });
  Say("ready");
  return app.exec();
}
