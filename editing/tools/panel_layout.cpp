#include "editing/tools/panel_layout.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>

#include "editing/tools/panel_toolbar.h"

namespace penmoor {

namespace {

// Room around the controls, and the overlap of adjacent buttons so that
// their borders share one line.
constexpr int kBarMargin = 2;
constexpr int kButtonOverlap = 1;
// A combo box is its item plus its frame high.
constexpr int kComboFrame = 6;
// Brush boxes show a sample brush; wide enough for the largest one.
constexpr int kBrushBoxWidth = 48;

// Boxes take the dialog font, which is the application's.
int SampleWidth(const char* sample, const BarMetrics& metrics) {
  return QFontMetrics(QGuiApplication::font()).horizontalAdvance(QString::fromUtf8(sample)) +
         metrics.dropButton + kComboFrame;
}

QSize ControlSize(const PanelControlDesc& desc, const BarMetrics& metrics, bool horizontal) {
  if (!desc.IsComboBox()) return metrics.button;
  const int height = metrics.itemHeight + kComboFrame;
  if (!horizontal) return {metrics.breadth - 2 * kBarMargin, height};
  if (desc.widthSample != nullptr) return {SampleWidth(desc.widthSample, metrics), height};
  return {desc.horizontalWidth != 0 ? desc.horizontalWidth : kBrushBoxWidth, height};
}

// A combo box made again keeps its visibility: the panel may be hidden.
PanelControl* FindOrCreate(PanelToolBar& toolbar, CTool& owner, const PanelControlDesc& desc,
                           bool recreate) {
  PanelControl* control = toolbar.FindControl(owner, desc.Key());
  if (control != nullptr && !(recreate && desc.IsComboBox())) return control;
  PanelControlDesc made = desc;
  if (control != nullptr) {
    made.hidden = !control->IsVisible();
    toolbar.DestroyControl(owner, desc.Key());
  }
  return toolbar.CreateControl(made, owner);
}

}  // namespace

int LayoutPanelControls(PanelToolBar& toolbar, CTool& owner,
                        const std::vector<PanelControlDesc>& controls, bool recreate) {
  const bool horizontal = IsHorizontalBar(toolbar.AlignmentStyle());
  const BarMetrics metrics = toolbar.Metrics();
  int next = metrics.panelStart;  // where the next row or column starts
  QRect previous;
  int edge = 0;
  for (const PanelControlDesc& desc : controls) {
    PanelControl* control = FindOrCreate(toolbar, owner, desc, recreate);
    if (control == nullptr) return -1;
    const QSize size = ControlSize(desc, metrics, horizontal);
    QPoint origin;
    if (desc.besidePrevious) {
      origin = {previous.x() + previous.width() - kButtonOverlap, previous.y()};
    } else {
      origin = horizontal ? QPoint(next, kBarMargin) : QPoint(kBarMargin, next);
    }
    const QRect rect(origin, size);
    control->SetGeometry(rect);
    const int end = horizontal ? rect.x() + rect.width() : rect.y() + rect.height();
    next = std::max(next, end + metrics.gap);
    edge = end;
    previous = rect;
  }
  return edge;
}

}  // namespace penmoor
