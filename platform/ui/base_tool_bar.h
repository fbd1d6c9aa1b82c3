// CBaseToolBar: a toolbar laid out by its own rule (rows of two when it
// stands, one row when it lies, neighbours sharing a border pixel), with
// an optional divider after its buttons and the "Toolbars..." menu on a
// right-button release. Its buttons are command actions; a click
// triggers the action, a double click goes to OnButtonDblClk.
#pragma once

#include <QAction>
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "platform/ui/bar_layout.h"

namespace penmoor {

class CommandTarget;

class CBaseToolBar : public QWidget {
 public:
  explicit CBaseToolBar(QWidget* parent = nullptr);

  // A button for action (not owned), or a separator of width for null.
  void AddEntry(QAction* action, int separatorWidth = 0);
  void SetSeparatorWidth(int index, int width);
  int EntryCount() const { return static_cast<int>(entries_.size()); }
  QAction* EntryAction(int index) const { return actions_[static_cast<size_t>(index)]; }

  // Button and image sizes; a change lays the bar out again.
  void SetSizes(QSize button, QSize image);
  QSize ButtonSize() const { return button_; }
  QSize ImageSize() const { return image_; }
  // Vertical bars stand (two columns), others lie (one row).
  void SetVertical(bool vertical);
  // As the dock side says; subclasses lay their controls out again.
  virtual void SetOrientation(bool vertical) { SetVertical(vertical); }
  // Large or small buttons, colour or monochrome pictures.
  virtual void SetBarSizes(bool large, bool colour) = 0;
  bool IsVertical() const { return vertical_; }
  // The rows the bar counts when it stands.
  void SetRowCount(int rows) { rows_ = rows; }

  int HitTest(QPoint point) const;
  QRect GetItemRect(int index) const;
  // The rectangle after which the option panel and divider are placed.
  virtual QRect GetPanelAnchor() const { return GetItemRect(0); }
  virtual bool HasPanelDivider() const { return false; }
  // The bar's spacing between controls, which places the divider.
  virtual int ControlSpacing() const { return 10; }
  // Where "Toolbars..." (and the button prompts) are routed; none: no menu.
  void SetCommandRoute(CommandTarget* route, uint32_t toolbarsCommand) {
    route_ = route;
    toolbarsCommand_ = toolbarsCommand;
  }

  // The whole bar; at least its buttons, so that a long panel does not
  // make the frame grow.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // Pixels between the bar's edge and its first button.
  static constexpr int kBorder = 2;
  // The divider line's distance below the anchor on a standing bar.
  int VerticalDividerTop() const;

 protected:
  virtual void PaintButton(QPainter& painter, const QRect& rect, const QAction& action, bool pressed);
  virtual void OnButtonDblClk(int index) { (void)index; }
  // The bar's size: its buttons' extent with the borders.
  virtual QSize FixedLayoutSize() const;
  virtual void OnLayoutChanged() {}

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void Relayout();
  void PaintDivider(QPainter& painter) const;
  bool IsEnabledButton(int index) const;

  std::vector<QAction*> actions_;
  std::vector<BarEntry> entries_;
  std::vector<QRect> rects_;
  QSize button_{32, 30};
  QSize image_{24, 23};
  bool vertical_ = true;
  int rows_ = 1;
  int pressed_ = -1;
  CommandTarget* route_ = nullptr;
  uint32_t toolbarsCommand_ = 0;
};

}  // namespace penmoor
