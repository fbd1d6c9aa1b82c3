// The scroll view's sizes, position and scroll bars.
#include "platform/ui/scroll_view.h"

#include <QScrollBar>
#include <algorithm>

#include "platform/gdi/device_context.h"

namespace penmoor {

namespace {

// A tenth of the total makes a page, a tenth of a page a line, when the
// view gives none.
constexpr int kDefaultStepDivisor = 10;
// OnSize handlers set new scroll sizes, which may show or hide a bar and
// change the client size again; deeper nesting than this means sizes that
// keep flipping and is cut off.
constexpr int kMaxNestedSizeReports = 3;

QSize DefaultStep(QSize step, QSize whole) {
  if (step.width() <= 0) step.setWidth(std::max(1, whole.width() / kDefaultStepDivisor));
  if (step.height() <= 0) step.setHeight(std::max(1, whole.height() / kDefaultStepDivisor));
  return step;
}

}  // namespace

ScrollView::ScrollView(QWidget* parent)
    : ViewHost(parent),
      horizontalBar_(new QScrollBar(Qt::Horizontal, this)),
      verticalBar_(new QScrollBar(Qt::Vertical, this)) {
  horizontalBar_->hide();
  verticalBar_->hide();
  connect(horizontalBar_, &QScrollBar::valueChanged, this,
          [this](int value) { OnBarMoved(Qt::Horizontal, value); });
  connect(verticalBar_, &QScrollBar::valueChanged, this, [this](int value) { OnBarMoved(Qt::Vertical, value); });
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
}

ScrollView::~ScrollView() = default;

void ScrollView::SetScrollSizes(QSize total, QSize page, QSize line) {
  total_ = total.expandedTo(QSize(0, 0));
  page_ = DefaultStep(page, total_);
  line_ = DefaultStep(line, page_);
  UpdateBars();
  ReportClientSize();
}

QRect ScrollView::ClientRect() const {
  const int w = width() - (verticalBar_->isHidden() ? 0 : verticalBar_->sizeHint().width());
  const int h = height() - (horizontalBar_->isHidden() ? 0 : horizontalBar_->sizeHint().height());
  return QRect(0, 0, std::max(0, w), std::max(0, h));
}

QPoint ScrollView::MaxPosition() const {
  const QSize client = ClientRect().size();
  return QPoint(std::max(0, total_.width() - client.width()), std::max(0, total_.height() - client.height()));
}

void ScrollView::ScrollToPosition(QPoint position) {
  const QPoint limit = MaxPosition();
  ScrollContent(QPoint(std::clamp(position.x(), 0, limit.x()), std::clamp(position.y(), 0, limit.y())));
}

bool ScrollView::OnScrollBy(QSize delta, bool doScroll) {
  const QPoint limit = MaxPosition();
  const QPoint target(std::clamp(position_.x() + delta.width(), 0, limit.x()),
                      std::clamp(position_.y() + delta.height(), 0, limit.y()));
  if (target == position_) return false;
  if (doScroll) ScrollContent(target);
  return true;
}

void ScrollView::ScrollContent(QPoint newPosition) {
  const QPoint moved = position_ - newPosition;
  position_ = newPosition;
  SyncBarValues();
  if (!moved.isNull()) scroll(moved.x(), moved.y(), ClientRect());
}

void ScrollView::SyncBarValues() {
  syncingBars_ = true;
  horizontalBar_->setValue(position_.x());
  verticalBar_->setValue(position_.y());
  syncingBars_ = false;
}

void ScrollView::OnBarMoved(Qt::Orientation orientation, int value) {
  if (syncingBars_) return;
  const QSize delta = orientation == Qt::Horizontal ? QSize(value - position_.x(), 0)
                                                     : QSize(0, value - position_.y());
  // A view may refuse or shorten the scroll; the bar shows where it went.
  OnScrollBy(delta, true);
  SyncBarValues();
}

void ScrollView::UpdateBars() {
  const int barWidth = verticalBar_->sizeHint().width();
  const int barHeight = horizontalBar_->sizeHint().height();
  // A bar shown for one axis narrows the other, which may need its own.
  bool needH = total_.width() > width();
  bool needV = total_.height() > height();
  if (needH && !needV) needV = total_.height() > height() - barHeight;
  if (needV && !needH) needH = total_.width() > width() - barWidth;
  horizontalBar_->setVisible(needH);
  verticalBar_->setVisible(needV);
  const QRect client = ClientRect();
  horizontalBar_->setGeometry(0, client.height(), client.width(), barHeight);
  verticalBar_->setGeometry(client.width(), 0, barWidth, client.height());

  const QPoint limit = MaxPosition();
  syncingBars_ = true;
  horizontalBar_->setRange(0, limit.x());
  horizontalBar_->setPageStep(page_.width());
  horizontalBar_->setSingleStep(line_.width());
  verticalBar_->setRange(0, limit.y());
  verticalBar_->setPageStep(page_.height());
  verticalBar_->setSingleStep(line_.height());
  syncingBars_ = false;
  ScrollToPosition(position_);
}

void ScrollView::ReportClientSize() {
  const QSize client = ClientRect().size();
  if (client == reportedClient_ || sizeReportDepth_ >= kMaxNestedSizeReports) return;
  reportedClient_ = client;
  ++sizeReportDepth_;
  OnSize(client.width(), client.height());
  --sizeReportDepth_;
}

void ScrollView::OnPrepareDC(DeviceContext& dc) { dc.SetViewportOrigin(-position_.x(), -position_.y()); }

bool ScrollView::OnEraseBkgnd(DeviceContext&) { return false; }

void ScrollView::OnSize(int32_t, int32_t) {}

}  // namespace penmoor
