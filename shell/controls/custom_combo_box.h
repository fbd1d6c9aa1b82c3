// CCustomComboBox: a toolbar combo box. It tells its bar when the user
// has chosen (an item picked, Enter, or the typing field left with a
// changed text), never when a value is set; Enter also gives the
// keyboard back to the drawing view. Owner-drawn kinds paint their items
// through DrawItem, both in the list and in the closed box.
#pragma once

#include <QComboBox>
#include <string>
#include <vector>

#include "editing/tools/panel_toolbar.h"

namespace penmoor {

class CCustomComboBox : public QComboBox, public PanelControl {
 public:
  CCustomComboBox(QWidget* parent, uint32_t id, bool editable);

  uint32_t ControlId() const { return id_; }
  void LimitEditText(int characters);
  // The bar's answer to the box's command; 0 outside a bar.
  int NotifyBar();
  // Item background: the highlight colour when selected, else the window's.
  void FillItemBackground(QPainter& painter, const QRect& rect, bool selected) const;

  // Owner drawing, once UseOwnerDrawing was called; the base draws
  // nothing and has no fixed item size.
  bool IsOwnerDrawn() const { return ownerDrawn_; }
  virtual void DrawItem(QPainter& painter, const QRect& rect, int index, bool highlighted) const;
  virtual QSize MeasureItem() const { return {}; }

  // PanelControl.
  QRect Geometry() const override { return geometry(); }
  void SetGeometry(const QRect& rect) override { setGeometry(rect); }
  int32_t Value() const override { return currentIndex(); }
  void SetValue(int32_t value) override;
  std::string Text() const override { return currentText().toStdString(); }
  void SetText(const std::string& text) override;
  bool IsEnabled() const override { return isEnabled(); }
  void SetEnabled(bool enabled) override { setEnabled(enabled); }
  bool IsVisible() const override { return !isHidden(); }
  void SetVisible(bool visible) override { setVisible(visible); }
  bool IsBusy() const override;

 protected:
  // Subclasses that draw their items call it once made.
  void UseOwnerDrawing();
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnEnter();

  uint32_t id_;
  bool ownerDrawn_ = false;
};

// The font box of the Text panel and the zoom box: nothing of their own.
class CFontComboBox : public CCustomComboBox {
 public:
  using CCustomComboBox::CCustomComboBox;
};

}  // namespace penmoor
