// What every panel button answers as a panel control: a button has no
// typing field, and only being hidden keeps it from showing a new value.
#pragma once

#include <QWidget>
#include <string>

#include "editing/tools/panel_toolbar.h"

namespace penmoor {

class ButtonControl : public QWidget, public PanelControl {
 public:
  using QWidget::QWidget;

  QRect Geometry() const override { return geometry(); }
  std::string Text() const override { return {}; }
  void SetText(const std::string&) override {}
  bool IsEnabled() const override { return isEnabled(); }
  void SetEnabled(bool enabled) override { setEnabled(enabled); }
  bool IsVisible() const override { return !isHidden(); }
  void SetVisible(bool visible) override { setVisible(visible); }
  bool IsBusy() const override { return isHidden(); }
};

}  // namespace penmoor
