#include "platform/ui/palette_window.h"

#include <QGuiApplication>
#include <QPainter>

namespace penmoor {

PaletteWindow::PaletteWindow(PaletteWindowClient& client)
    // A tool-tip window: above the others, frameless, left alone by the
    // window manager (override-redirect on X11), never activated.
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                           Qt::WindowDoesNotAcceptFocus),
      client_(&client) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_X11DoNotAcceptFocus);
  setFocusPolicy(Qt::NoFocus);
  // The application going to the background (another program activated)
  // closes the palette, as its press would have.
  QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive && isVisible()) hide();
  });
}

void PaletteWindow::setVisible(bool visible) {
  if (client_ != nullptr && visible != isVisible()) client_->OnShowWindow(visible);
  QWidget::setVisible(visible);
}

void PaletteWindow::paintEvent(QPaintEvent*) {
  if (client_ == nullptr) return;
  QPainter painter(this);
  client_->OnPaintWindow(painter);
}

}  // namespace penmoor
