// A small program that shows a palette as the editor does, for the
// sessions on a virtual X screen: a main window painted green, a popup
// button at its top-left, and a view that takes presses. The button opens
// a column of three cells, or, with the argument "colour", is a real
// colour button opening the program's colour palette over the built-in
// colours. It prints what happens, a line each, so the session can
// follow: "ready", "shown", "hidden", "hooked", "button press",
// "view press <button>", "closed <accepted>".
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <memory>

#include "shell/colours/color_list.h"
#include "shell/controls/bitmap_menu.h"
#include "shell/controls/color_menu.h"
#include "shell/controls/color_popup_button.h"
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

// A palette that says when it shows and hides.
template <class Menu>
class Reporting : public Menu {
 protected:
  void OnShowWindow(bool shown) override {
    Say(shown ? "shown" : "hidden");
    Menu::OnShowWindow(shown);
  }
};

// A button that says what reaches it and how its palette closed.
template <class Button>
class ReportingButton : public Button {
 public:
  using Button::Button;
  void OnPopupClosed(bool accepted, bool notify) override {
    Say("closed", accepted ? 1 : 0);
    Button::OnPopupClosed(accepted, notify);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    Say("button press");
    Button::mousePressEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    Button::mouseReleaseEvent(event);
    if (g_openPalette != nullptr && g_openPalette->HooksInstalled()) Say("hooked");
  }
};

class CellButton : public ReportingButton<FakePopupButton> {
 public:
  using ReportingButton::ReportingButton;

 protected:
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
  const bool colour = QCoreApplication::arguments().contains("colour");
  Reporting<CBitmapMenu> cells;
  cells.Create(QRect());
  cells.SetCellBitmap(CellStrip());
  for (int i = 0; i < 3; ++i) cells.AddItem(false, i, 0, i);
  CColorList colours;
  AddDefaultColors(colours);
  g_colorList = &colours;
  Reporting<CColorMenu> colourPalette;
  SetSharedColorPalette(&colourPalette);

  QWidget main;
  main.setGeometry(0, 0, 600, 500);
  View view(&main);
  view.setGeometry(0, 0, 600, 500);
  std::unique_ptr<QWidget> button;
  if (colour) {
    button = std::make_unique<ReportingButton<CColorPopupButton>>(&main, nullptr, 0);
  } else {
    button = std::make_unique<CellButton>(cells, main);
  }
  button->setGeometry(20, 20, 32, 30);
  main.show();
  main.activateWindow();
  QObject::connect(&app, &QGuiApplication::focusWindowChanged, [&](QWindow* window) {
    if (window != nullptr && window != main.windowHandle()) Say("focus left the main window");
  });
  Say("ready");
  const int code = app.exec();
  button.reset();
  SetSharedColorPalette(nullptr);
  g_colorList = nullptr;
  return code;
}
