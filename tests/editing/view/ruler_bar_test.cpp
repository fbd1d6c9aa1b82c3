// The rulers beside a drawing view, as their pixels show them: ticks and
// numbers at the view's zoom, marks, what a scroll and a zoom repaint, and
// where the bar area lays the rulers, the corner box and the view out.
#include "editing/view/ruler_bar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <set>
#include <vector>

#include "editing/view/tablo_view.h"
#include "model/document/tablo_doc.h"
#include "platform/ui/layout_bar.h"

namespace penmoor {
namespace {

constexpr Rect kLetterPage{0, 12240, 0, 15840};
constexpr QSize kArea(400, 300);
constexpr int32_t kThickness = 16;
// A depth across the ruler that only the longest ticks and the numbers
// reach.
constexpr int kOuterDepth = 5;
// 100 % on a 96 pixels-per-inch screen.
constexpr int32_t kScale96 = 4369;

// Ink of ticks and (smoothed) numbers against the button face.
bool Dark(QRgb pixel) { return qGray(pixel) < 200; }

// The columns (horizontal ruler) or rows (vertical) whose pixel at depth
// across the ruler is dark.
std::set<int> DarkAlong(const QImage& image, bool horizontal, int depth) {
  std::set<int> dark;
  const int length = horizontal ? image.width() : image.height();
  for (int i = 0; i < length; ++i) {
    if (Dark(horizontal ? image.pixel(i, depth) : image.pixel(depth, i))) dark.insert(i);
  }
  return dark;
}

// Every step-th pixel from the start, rounded as the view rounds.
std::set<int> EveryStep(double step, int length) {
  std::set<int> at;
  for (int k = 0; k * step < length; ++k) at.insert(static_cast<int>(k * step + 0.5));
  return at;
}

QImage Pixels(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Records the region of every paint of a widget.
class PaintLog : public QObject {
 public:
  explicit PaintLog(QWidget& widget) { widget.installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
  QRegion painted;
};

// A letter page in a view that shares its bar area with its rulers.
class RulerViewTest : public testing::Test {
 protected:
  void SetUp() override {
    view = new CTabloView(&area);
    area.resize(kArea);
    drawing.OnNewDocument();
    drawing.SetBounds(kLetterPage);
    view->AttachDocument(drawing, nullptr);
    area.RecalcLayout();
    view->OnInitialUpdate();
    view->ShowRulers(true);
  }
  void TearDown() override { view->DetachDocument(); }

  // Declared first, so the views in the area go before it.
  CTabloDoc drawing;
  BarArea area;
  CTabloView* view = nullptr;

  std::vector<CRulerBar*> Rulers() {
    std::vector<CRulerBar*> rulers;
    for (QObject* child : area.children()) {
      if (auto* ruler = dynamic_cast<CRulerBar*>(child)) rulers.push_back(ruler);
    }
    return rulers;
  }
  CRulerBar& Ruler(RulerKind kind) {
    for (CRulerBar* ruler : Rulers()) {
      if (ruler->Kind() == kind) return *ruler;
    }
    ADD_FAILURE() << "no ruler of kind " << static_cast<int>(kind);
    std::abort();
  }
};

TEST_F(RulerViewTest, TheBarAreaLaysTheRulersCornerAndViewOut) {
  struct Case {
    const char* what;
    QWidget* widget;
    QRect expected;
  };
  const Case cases[] = {
      {"horizontal ruler", &Ruler(RulerKind::kHorizontal), QRect(kThickness, 0, 400 - kThickness, kThickness)},
      {"vertical ruler", &Ruler(RulerKind::kVertical), QRect(0, kThickness, kThickness, 300 - kThickness)},
      {"corner box", &Ruler(RulerKind::kCorner), QRect(0, 0, kThickness, kThickness)},
      {"view", view, QRect(kThickness, kThickness, 400 - kThickness, 300 - kThickness)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.widget->geometry(), c.expected) << c.what;
  // Stacked behind the view in the order they are laid out.
  const QObjectList& stack = area.children();  // bottom first
  ASSERT_EQ(stack.size(), 4);
  EXPECT_EQ(stack[3], view);
  EXPECT_EQ(stack[2], &Ruler(RulerKind::kHorizontal));
  EXPECT_EQ(stack[1], &Ruler(RulerKind::kVertical));
  EXPECT_EQ(stack[0], &Ruler(RulerKind::kCorner));

  view->ShowRulers(false);
  EXPECT_FALSE(view->RulersShown());
  EXPECT_TRUE(Rulers().empty());
  EXPECT_EQ(view->geometry(), QRect(QPoint(0, 0), kArea));
}

TEST_F(RulerViewTest, AtOneHundredPercentTicksComeEvery32ndInchAndNumbersEveryInch) {
  ASSERT_EQ(view->GetUnitZoom(), kScale96) << "the offscreen screen is not 96 pixels per inch";
  for (RulerKind kind : {RulerKind::kHorizontal, RulerKind::kVertical}) {
    const bool horizontal = kind == RulerKind::kHorizontal;
    const QImage image = Pixels(Ruler(kind));
    const int length = horizontal ? image.width() : image.height();
    // The innermost pixel row shows every tick: 1.5 pixels per 1/64 inch.
    EXPECT_EQ(DarkAlong(image, horizontal, kThickness - 1), EveryStep(3, length)) << "kind " << int(kind);
    // Across the outer rows only the inch ticks and their numbers show,
    // each number starting within a few pixels after its tick.
    const std::set<int> outer = DarkAlong(image, horizontal, kOuterDepth);
    const std::set<int> inches = EveryStep(96, length);
    for (int inch : inches) {
      EXPECT_TRUE(outer.count(inch)) << "inch tick at " << inch;
      const auto number = outer.upper_bound(inch);
      if (inch + 14 >= length) continue;
      EXPECT_TRUE(number != outer.end() && *number <= inch + 8) << "number after " << inch;
    }
    for (int at : outer) {
      const int inch = *std::prev(inches.upper_bound(at));
      EXPECT_LE(at - inch, 3 + 2 * 7) << "no number reaches " << at;
    }
  }
}

TEST_F(RulerViewTest, AtTheMinimumScaleInchesAndDecimalInchesTickEveryInch) {
  view->SetZoom(kMinZoom, nullptr, 0);
  for (int32_t unit : {0, 1}) {
    drawing.rulerUnit = unit;
    view->UpdateRulers();
    CRulerBar& ruler = Ruler(RulerKind::kHorizontal);
    EXPECT_EQ(ruler.Scale().decimal, unit == 1);
    const QImage image = Pixels(ruler);
    // 1440 / 256 = 5.625 pixels per inch; the 10-inch and 10-unit entries
    // tick every whole unit and number every tenth.
    EXPECT_EQ(DarkAlong(image, true, kThickness - 1), EveryStep(5.625, image.width())) << "unit " << unit;
    const std::set<int> outer = DarkAlong(image, true, kOuterDepth);
    EXPECT_TRUE(outer.count(0) && outer.count(56) && outer.count(113)) << "unit " << unit;
    EXPECT_FALSE(outer.count(11) || outer.count(28)) << "unit " << unit;
  }
}

TEST_F(RulerViewTest, ADisplayChangeBringsTheRulersUpToDate) {
  drawing.rulerUnit = 3;  // centimetres, as the Document dialog leaves it
  QEvent screenChange(QEvent::ScreenChangeInternal);
  QApplication::sendEvent(view, &screenChange);
  for (RulerKind kind : {RulerKind::kHorizontal, RulerKind::kVertical}) {
    EXPECT_EQ(Ruler(kind).Scale().unitTwips, 566);
    EXPECT_TRUE(Ruler(kind).Scale().decimal);
  }
}

TEST_F(RulerViewTest, ScrollingMovesTheRulerAndRepaintsOnlyWhatItUncovers) {
  area.show();
  QApplication::processEvents();
  CRulerBar& ruler = Ruler(RulerKind::kHorizontal);
  const QImage before = Pixels(ruler);
  PaintLog log(ruler);
  ASSERT_TRUE(view->OnScrollBy(QSize(30, 0), true));
  QApplication::processEvents();
  EXPECT_EQ(ruler.Origin(), 30);
  EXPECT_EQ(log.painted.boundingRect(), QRect(ruler.width() - 30, 0, 30, kThickness));
  const QImage after = Pixels(ruler);
  EXPECT_EQ(after.copy(0, 0, ruler.width() - 30, kThickness), before.copy(30, 0, ruler.width() - 30, kThickness));

  log.painted = QRegion();
  view->SetZoom(2 * kScale96, nullptr, 0);
  QApplication::processEvents();
  EXPECT_EQ(log.painted.boundingRect(), ruler.rect()) << "a zoom repaints the whole ruler";
  EXPECT_EQ(DarkAlong(Pixels(ruler), true, kThickness - 1), EveryStep(1.5 * 2, ruler.width()))
      << "every 1/64 inch at 200 %";
}

TEST_F(RulerViewTest, MarksFollowTheViewAndAPressHidesThem) {
  CRulerBar& h = Ruler(RulerKind::kHorizontal);
  CRulerBar& v = Ruler(RulerKind::kVertical);
  const Rect r{1440, 2880, 720, 1440};
  view->SetRulerMarks(&r);
  EXPECT_EQ(std::make_pair(h.MarkA(), h.MarkB()), std::make_pair(1440, 2880));
  EXPECT_EQ(std::make_pair(v.MarkA(), v.MarkB()), std::make_pair(720, 1440));
  view->SetRulerMarksAt({100, 200});
  EXPECT_EQ(std::make_pair(h.MarkA(), h.MarkB()), std::make_pair(100, 100));
  EXPECT_EQ(std::make_pair(v.MarkA(), v.MarkB()), std::make_pair(200, 200));

  QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view, &press);
  for (CRulerBar* ruler : {&h, &v}) {
    EXPECT_EQ(ruler->MarkA(), kNoRulerMark);
    EXPECT_EQ(ruler->MarkB(), kNoRulerMark);
  }
}

// A ruler on its own, 600 pixels long, with document 0 at pixel 300.
class LoneRulerTest : public testing::Test {
 protected:
  LoneRulerTest() : ruler(new CRulerBar(RulerKind::kHorizontal, parent, nullptr)) {
    ruler->resize(600, ruler->Thickness());
    ruler->SetScale(-300, kScale96, 1440, false);
  }
  QWidget parent;
  CRulerBar* ruler;
};

TEST_F(LoneRulerTest, NegativePositionsShowTheNumbersOfTheirDistance) {
  const QImage image = Pixels(*ruler);
  // The numbers right of the inch ticks, above the shorter ticks.
  auto number = [&](int inch) { return image.copy(300 + 96 * inch + 1, 0, 14, 7); };
  EXPECT_EQ(number(-1), number(1));
  EXPECT_EQ(number(-2), number(2));
  EXPECT_NE(number(1), number(2));
  EXPECT_NE(number(-1), number(0));
}

TEST_F(LoneRulerTest, AScrollPaintsTheUncoveredStripAsAFullPaintWould) {
  // Millimetres far right of the page's corner: numbers of three digits,
  // wider than the walk's own margin, every 37 pixels.
  constexpr int32_t kMillimetre = 56;
  constexpr int32_t kFarRight = 3000;
  const int width = ruler->width();
  for (int shift = 1; shift <= 40; ++shift) {
    ruler->SetScale(kFarRight, kScale96, kMillimetre, true);
    const QImage before = Pixels(*ruler);
    ruler->SetScale(kFarRight + shift, kScale96, kMillimetre, true);
    // The pixels that stay move along; only the strip they uncover is
    // painted.
    QImage scrolled(before.size(), QImage::Format_RGB32);
    QPainter painter(&scrolled);
    painter.drawImage(-shift, 0, before);
    painter.end();
    ruler->render(&scrolled, QPoint(width - shift, 0), QRegion(width - shift, 0, shift, kThickness));
    EXPECT_EQ(scrolled, Pixels(*ruler)) << "scrolled by " << shift;
  }
}

TEST(RulerFrame, InPlaceEachKindAddsItsBlackFrameLines) {
  struct Case {
    RulerKind kind;
    QSize size;
    bool top, left, bottom, right;
  };
  const Case cases[] = {
      {RulerKind::kHorizontal, {200, kThickness}, true, false, false, true},
      {RulerKind::kVertical, {kThickness, 200}, false, true, true, false},
      {RulerKind::kCorner, {kThickness, kThickness}, true, true, false, false},
  };
  for (const Case& c : cases) {
    QWidget parent;
    CRulerBar* ruler = new CRulerBar(c.kind, parent, nullptr);
    ruler->resize(c.size);
    // Ticks every 3 pixels from pixel 8, none on the edge midpoints.
    ruler->SetScale(-8, kScale96, 1440, false);
    for (bool inPlace : {false, true}) {
      ruler->SetInPlace(inPlace);
      const QImage image = Pixels(*ruler);
      auto black = [&](int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); };
      const int w = c.size.width() - 1;
      const int h = c.size.height() - 1;
      const int kind = static_cast<int>(c.kind);
      EXPECT_EQ(black(w / 2, 0), inPlace && c.top) << kind << " top";
      EXPECT_EQ(black(0, h / 2), inPlace && c.left) << kind << " left";
      EXPECT_EQ(black(w / 2 + 1, h), inPlace && c.bottom) << kind << " bottom";
      EXPECT_EQ(black(w, h / 2 + 1), inPlace && c.right) << kind << " right";
    }
  }
}

TEST_F(LoneRulerTest, MarksInvertOneLineEachAndTwoOnOnePixelShowOne) {
  const QImage plain = Pixels(*ruler);
  // The columns where the image differs from the plain ruler, each
  // checked to be the plain column inverted inside the one-pixel inset.
  auto invertedColumns = [&](const QImage& marked) {
    std::set<int> columns;
    for (int x = 0; x < marked.width(); ++x) {
      if (marked.copy(x, 0, 1, kThickness) == plain.copy(x, 0, 1, kThickness)) continue;
      columns.insert(x);
      for (int y = 0; y < kThickness; ++y) {
        const QRgb expected = (y == 0 || y == kThickness - 1) ? plain.pixel(x, y) : (~plain.pixel(x, y) | 0xFF000000);
        EXPECT_EQ(marked.pixel(x, y), expected) << "x " << x << " y " << y;
      }
    }
    return columns;
  };
  struct Case {
    int32_t a, b;
    std::set<int> columns;
  };
  const Case cases[] = {
      {-1440, 1440, {204, 396}},  // an inch either side of 0
      {1440, 1441, {396}},        // both on one pixel
      {1440, 1440, {396}},
      {kNoRulerMark, 720, {348}},
      {kNoRulerMark, kNoRulerMark, {}},
  };
  for (const Case& c : cases) {
    ruler->SetMarks(c.a, c.b);
    EXPECT_EQ(invertedColumns(Pixels(*ruler)), c.columns) << c.a << ", " << c.b;
  }
}

}  // namespace
}  // namespace penmoor
