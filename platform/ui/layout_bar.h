// Bars that frame a document window's view (the rulers, the page-tab
// bar). They are children of the view's parent, the bar area. When it
// lays out, each visible bar in turn, the topmost sibling first, takes
// its strip off the layout rectangle and places itself there; the view
// gets what is left.
#pragma once

#include <QRect>
#include <QWidget>

namespace penmoor {

class LayoutBar {
 public:
  // Places the bar within layout and takes the space it uses off layout.
  virtual void TakeLayoutSpace(QRect& layout) = 0;

 protected:
  ~LayoutBar() = default;
};

// The parent of a document window's view and its bars.
class BarArea : public QWidget {
 public:
  using QWidget::QWidget;

  // Lays the bars out again, then gives the view (every child that is no
  // bar) the rest; after a bar came, went or changed its size.
  void RecalcLayout();

 protected:
  void resizeEvent(QResizeEvent* event) override;
};

// The bar area the view sits in; null for a view shown on its own.
BarArea* BarAreaOf(const QWidget& view);

}  // namespace penmoor
