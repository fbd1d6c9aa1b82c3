// The bar area's layout.
#include "platform/ui/layout_bar.h"

#include <QResizeEvent>

namespace penmoor {

void BarArea::RecalcLayout() {
  QRect layout = rect();
  // children() runs bottom to top in the stacking order.
  const QObjectList& kids = children();
  // Reversed to start with the topmost. Order matters because each bar shrinks the same rectangle:
  // with 800x600, a 20-pixel top strip taken first leaves 800x580 to the next bar.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    auto* widget = qobject_cast<QWidget*>(*it);
    if (widget == nullptr || widget->isHidden()) continue;
    if (auto* bar = dynamic_cast<LayoutBar*>(widget)) bar->TakeLayoutSpace(layout);
  }
  for (QObject* kid : kids) {
    auto* widget = qobject_cast<QWidget*>(kid);
    // Child windows such as dialogs keep their own place, as their geometry is not relative to
    // this area.
    if (widget != nullptr && !widget->isWindow() && dynamic_cast<LayoutBar*>(widget) == nullptr) {
      widget->setGeometry(layout);
    }
  }
}

void BarArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  RecalcLayout();
}

BarArea* BarAreaOf(const QWidget& view) { return dynamic_cast<BarArea*>(view.parentWidget()); }

}  // namespace penmoor
