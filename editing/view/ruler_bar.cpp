// The rulers' painting, scrolling, marks and layout.
#include "editing/view/ruler_bar.h"

#include <QPaintEvent>
#include <QPainter>

#include "editing/view/bar_font.h"
#include "model/geometry/fixed.h"
#include "model/geometry/units.h"
#include "platform/ui/system_colors.h"

namespace penmoor {
namespace {

// The ruler font's height.
constexpr int32_t kRulerFontPixels = 11;
// Room beside the numbers, across the ruler.
constexpr int32_t kThicknessMargin = 5;
// Numbers sit this far after their tick, and one pixel in from the
// vertical ruler's edge.
constexpr int32_t kNumberGapH = 3;
constexpr int32_t kNumberGapV = 2;
constexpr int32_t kNumberInsetV = 1;

// Frame line bits of the in-place look.
enum FrameLines : int { kTop = 1, kLeft = 2, kBottom = 4, kRight = 8 };

// Together the three sets draw one outline round the rulers: the corner has the top left, the
// horizontal ruler carries the top line to its right end and the vertical one the left line to its
// bottom end. Sides where two rulers meet, or that face the view, get no line.
int FrameLinesOf(RulerKind kind) {
  switch (kind) {
    case RulerKind::kHorizontal: return kTop | kRight;
    case RulerKind::kVertical: return kLeft | kBottom;
    case RulerKind::kCorner: return kTop | kLeft;
  }
  return 0;
}

// QRect's right() and bottom() are the last pixels inside the rectangle, so the lines stay within
// r: in a box 16 pixels wide from 0, the right line is at 15.
void DrawFrameLines(QPainter& painter, const QRect& r, int lines, const QColor& colour) {
  if (lines & kTop) painter.fillRect(r.left(), r.top(), r.width(), 1, colour);
  if (lines & kLeft) painter.fillRect(r.left(), r.top(), 1, r.height(), colour);
  if (lines & kBottom) painter.fillRect(r.left(), r.bottom(), r.width(), 1, colour);
  if (lines & kRight) painter.fillRect(r.right(), r.top(), 1, r.height(), colour);
}

}  // namespace

CRulerBar::CRulerBar(RulerKind kind, QWidget& parentFrame, CRulerBar** ownerSlot)
    : QWidget(&parentFrame), kind_(kind), ownerSlot_(ownerSlot), font_(BarFont(kRulerFontPixels, false)) {
  // A font asked for by its character height has that height less its
  // internal leading.
  textHeight_ = kRulerFontPixels;
  // 11 + 5 gives 16 pixels, which is also the divisor in TickLength.
  thickness_ = textHeight_ + kThicknessMargin;
  // Every pixel is painted, so a scroll moves the pixels and repaints
  // only what it uncovers.
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (ownerSlot_ != nullptr) *ownerSlot_ = this;
  show();
}

// The slot must still exist here: an owner that is destroyed earlier has to call ForgetOwnerSlot
// first, or this writes into freed memory.
CRulerBar::~CRulerBar() {
  if (ownerSlot_ != nullptr) *ownerSlot_ = nullptr;
}

void CRulerBar::SetInPlace(bool inPlace) {
  if (inPlace_ == inPlace) return;
  inPlace_ = inPlace;
  update();
}

void CRulerBar::SetScale(int32_t origin, int32_t scale, int32_t unitTwips, bool decimal) {
  if (scale == ruler_.scale && unitTwips == ruler_.unitTwips && decimal == ruler_.decimal) {
    if (origin == origin_) return;
    // A growing origin moves the content towards the ruler's start: from 100 to 130 gives -30.
    // Marks are kept in document coordinates, so their strips shift by the same amount.
    const int32_t moved = origin_ - origin;
    origin_ = origin;
    if (Horizontal()) scroll(moved, 0);
    else scroll(0, moved);
    return;
  }
  origin_ = origin;
  ruler_ = RulerScale{scale, unitTwips, decimal};
  update();
}

QRect CRulerBar::MarkStrip(int32_t mark) const {
  // kNoRulerMark must be caught before the multiplication, which would turn it into an ordinary
  // pixel position.
  if (mark == kNoRulerMark || kind_ == RulerKind::kCorner) return {};
  // At scale 0x8000 (half a pixel per twip) and origin 30, mark 200 lies at 100 - 30 = 70. The
  // result may fall outside the widget, where nothing shows.
  const int32_t at = FixMul(ruler_.scale, mark, kFixedFracBits) - origin_;
  const int32_t across = thickness_ - 2;
  return Horizontal() ? QRect(at, 1, 1, across) : QRect(1, at, across, 1);
}

void CRulerBar::UpdateMarkStrips() {
  for (int32_t mark : marks_) {
    if (const QRect strip = MarkStrip(mark); !strip.isEmpty()) update(strip);
  }
}

void CRulerBar::SetMarks(int32_t a, int32_t b) {
  if (a == marks_[0] && b == marks_[1]) return;
  // The old strips are marked dirty before the values change and the new ones after. Both calls
  // are needed: without the first, the old marks would stay on the screen.
  UpdateMarkStrips();
  marks_[0] = a;
  marks_[1] = b;
  UpdateMarkStrips();
}

void CRulerBar::TakeLayoutSpace(QRect& layout) {
  const int32_t t = thickness_;
  switch (kind_) {
    case RulerKind::kHorizontal:
      setGeometry(layout.left() + t, layout.top(), layout.width() - t, t);
      break;
    case RulerKind::kVertical:
      setGeometry(layout.left(), layout.top() + t, t, layout.height() - t);
      break;
    // Only the corner shrinks the layout, so it must be laid out after the other two. With 400 x
    // 300 and a thickness of 16, they take their places from the full rectangle, then 384 x 284 at
    // (16, 16) remains.
    case RulerKind::kCorner:
      setGeometry(layout.left(), layout.top(), t, t);
      layout.setLeft(layout.left() + t);
      layout.setTop(layout.top() + t);
      break;
  }
}

void CRulerBar::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect all = rect();
  const QRect dirty = event->rect();
  // The widget is opaque to Qt, so nothing else erases it. This fill also removes earlier inverted
  // marks, which the end of the paint inverts afresh.
  painter.fillRect(dirty, GetSysColor(SysColor::kBtnFace, palette()));
  switch (kind_) {
    case RulerKind::kHorizontal: painter.fillRect(0, 0, all.width(), 1, Qt::white); break;
    case RulerKind::kVertical: painter.fillRect(0, 0, 1, all.height(), Qt::white); break;
    case RulerKind::kCorner:
      // White goes first, so the two corner pixels shared with the top and left lines end up in
      // the darker colour.
      DrawFrameLines(painter, all, kRight | kBottom, Qt::white);
      DrawFrameLines(painter, all, kTop | kLeft, inPlace_ ? QColor(Qt::black) : GetSysColor(SysColor::kBtnShadow, palette()));
      break;
  }

  if (kind_ != RulerKind::kCorner) {
    painter.setFont(font_);
    painter.setPen(Qt::black);
    const int32_t ascent = painter.fontMetrics().ascent();
    // WalkTicks counts in logical pixels, so the origin is added here and taken off again for each
    // tick.
    const int32_t first = (Horizontal() ? dirty.left() : dirty.top()) + origin_;
    const int32_t last = (Horizontal() ? dirty.right() : dirty.bottom()) + origin_;
    WalkTicks(ruler_, first, last, thickness_, [&](const RulerTick& tick) {
      const int32_t at = tick.pixel - origin_;
      const int32_t from = thickness_ - tick.length;
      if (Horizontal()) painter.fillRect(at, from, 1, tick.length, Qt::black);
      else painter.fillRect(from, at, tick.length, 1, Qt::black);
      if (!tick.numbered) return;
      const QString number = QString::number(tick.number);
      if (Horizontal()) {
        painter.drawText(at + kNumberGapH, ascent, number);
        return;
      }
      // Turned a quarter left, reading upwards, its end at the tick.
      painter.save();
      // After the turn, the text's x axis points up the ruler. Starting at minus its width, a
      // number 30 pixels wide at tick 40 covers about 42 to 72, below the tick.
      painter.translate(kNumberInsetV, at + kNumberGapV);
      painter.rotate(-90);
      painter.drawText(-painter.fontMetrics().horizontalAdvance(number), ascent, number);
      painter.restore();
    });
  }

  if (inPlace_) DrawFrameLines(painter, all, FrameLinesOf(kind_), Qt::black);

  // This mode inverts what is already there and ignores the brush colour, so the marks have to
  // come after everything else.
  painter.setCompositionMode(QPainter::RasterOp_NotDestination);
  const QRect first = MarkStrip(marks_[0]);
  if (!first.isEmpty()) painter.fillRect(first, Qt::black);
  // A second mark on the first one's pixel would cancel it.
  const QRect second = MarkStrip(marks_[1]);
  // Strips are compared, not mark values, because at a small scale two different twip positions
  // can share a pixel.
  if (!second.isEmpty() && second != first) painter.fillRect(second, Qt::black);
}

}  // namespace penmoor
