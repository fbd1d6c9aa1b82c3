// CRulerBar: one of the three small windows that frame a drawing view
// while rulers are shown: the horizontal ruler along the top, the
// vertical one along the left and the corner box where they meet. The
// rulers show the document's ruler unit at the view's zoom and scroll
// position, and two inverted marks at the extent of what is being
// dragged or selected. The view keeps them in step.
#pragma once

#include <QFont>
#include <QWidget>
#include <cstdint>

#include "editing/view/ruler_ticks.h"
#include "platform/ui/layout_bar.h"

namespace penmoor {

enum class RulerKind : uint8_t { kHorizontal = 0, kVertical = 1, kCorner = 2 };

// A mark position that shows no mark.
inline constexpr int32_t kNoRulerMark = INT32_MIN;

class CRulerBar : public QWidget, public LayoutBar {
 public:
  // A child of the bar area (the view's parent frame). *ownerSlot, the
  // view's pointer to this ruler, is cleared when the ruler goes.
  CRulerBar(RulerKind kind, QWidget& parentFrame, CRulerBar** ownerSlot);
  ~CRulerBar() override;

  RulerKind Kind() const { return kind_; }
  // Width across the ruler in pixels: the font's text height and a margin.
  int32_t Thickness() const { return thickness_; }
  int32_t Origin() const { return origin_; }
  const RulerScale& Scale() const { return ruler_; }
  int32_t MarkA() const { return marks_[0]; }
  int32_t MarkB() const { return marks_[1]; }

  // The owner goes first and keeps no slot for the ruler to clear.
  void ForgetOwnerSlot() { ownerSlot_ = nullptr; }
  // Black frame lines while the document is active in place in a container.
  void SetInPlace(bool inPlace);
  // origin: the pixel of document coordinate 0 from the ruler's start;
  // scale: 16.16 pixels per twip. A change of the origin alone scrolls
  // what is shown; anything else repaints.
  void SetScale(int32_t origin, int32_t scale, int32_t unitTwips, bool decimal);
  // Document coordinates of the two marks, kNoRulerMark for none.
  void SetMarks(int32_t a, int32_t b);

  void TakeLayoutSpace(QRect& layout) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The one-pixel strip across the ruler that a mark inverts; empty for
  // no mark.
  QRect MarkStrip(int32_t mark) const;
  void UpdateMarkStrips();
  bool Horizontal() const { return kind_ == RulerKind::kHorizontal; }

  RulerKind kind_;
  CRulerBar** ownerSlot_;
  bool inPlace_ = false;
  RulerScale ruler_;
  int32_t marks_[2] = {kNoRulerMark, kNoRulerMark};
  int32_t origin_ = 0;
  int32_t textHeight_;
  int32_t thickness_;
  QFont font_;
};

}  // namespace penmoor
