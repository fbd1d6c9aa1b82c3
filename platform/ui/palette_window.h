// PaletteWindow: the window of a popup palette. A frameless top-level
// that never takes the focus or the activation from the main window and
// that window managers leave alone. It is not a Qt popup: a popup grabs
// the pointer, and a press in another program would then never reach
// that program.
//
// What the palette does lives in its client: the client hears of every
// show and hide before it happens, whoever asks for it (the palette
// itself, the mouse filter, the application losing the activation), and
// paints the window.
#pragma once

#include <QWidget>

class QPainter;

namespace penmoor {

class PaletteWindowClient {
 public:
  virtual void OnShowWindow(bool shown) = 0;
  virtual void OnPaintWindow(QPainter& painter) = 0;

 protected:
  ~PaletteWindowClient() = default;
};

class PaletteWindow : public QWidget {
 public:
  explicit PaletteWindow(PaletteWindowClient& client);

  // Shows the window where it is without activating it.
  void ShowWithoutActivating() { show(); }
  void setVisible(bool visible) override;
  // The client goes before the window: it hears nothing more.
  void Detach() { client_ = nullptr; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PaletteWindowClient* client_;
};

}  // namespace penmoor
