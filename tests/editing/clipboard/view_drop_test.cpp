// Drags out of drawing views and drops into them, as Qt's drag events:
// a move within a view, a copy with Ctrl, a move to another drawing, the
// feedback rectangle, and data from other programs.
#include <QImage>

#include "editing/clipboard/copy_data.h"
#include "editing/clipboard/object_descriptor.h"
#include "editing/clipboard/view_drop_target.h"
#include "editing/view/drag_selection.h"
#include "model/objects/pic_bitmap.h"
#include "tests/editing/clipboard/clipboard_fixture.h"
#include "tests/editing/clipboard/drag_delivery.h"

namespace penmoor {
namespace {

// Runs drags through the view's own drag code and through Qt events sent to it, then checks
// objects, undo steps and the feedback rectangle. For drags out of a view, a DragDelivery must be
// in place before DoDragSelection or DoDragObjects runs; it turns the data into enter, move and
// drop events on the target. Other tests send events directly with data they build themselves.
// Drop points are in client pixels and objects in twips, so DocPoint converts between them before
// positions are compared.
class ViewDropTest : public ClipboardTest {
 public:
  // Uses the view's own matrix, so expected positions follow its current zoom and scroll.
  Point DocPoint(CTabloView& view, QPoint client) {
    Matrix toDoc;
    view.GetClientToDocMatrix(toDoc);
    Point at;
    Matrix::TransformPoint(toDoc, Point{client.x(), client.y()}, at);
    return at;
  }
  static Point Centre(const CPicObj& object) {
    const Rect r = BoundsOf(object);
    return {(r.xmin + r.xmax) / 2, (r.ymin + r.ymax) / 2};
  }
  // A second drawing, which becomes the active one.
  CTabloView& NewDrawing() {
    EXPECT_TRUE(Choose("&File", kCmdFileNew));
    return View();
  }
  // The drawing view that is not this one.
  CTabloView& OtherView(const CTabloView& view) {
    // Returns the first drawing view that differs, so the answer is definite with two drawings
    // open. The cast skips frames whose active view is of another kind or null.
    for (auto* frame : app->MainFrame().ChildFrames()) {
      auto* other = dynamic_cast<CTabloView*>(frame->GetActiveView());
      if (other != nullptr && other != &view) return *other;
    }
    ADD_FAILURE() << "one drawing only";
    return View();
  }
  // Takes the view as an argument, so a test can count in a drawing that is not the active one.
  static size_t ChildCount(CTabloView& view) {
    size_t n = 0;
    for (CPicObj* child = view.EditedShape()->frontmost; child != nullptr; child = child->back) ++n;
    return n;
  }
  void ExpectNear(Point a, Point b, int32_t tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
  }

  const QPoint dropAt{150, 120};
};

TEST_F(ViewDropTest, DraggingTheSelectionMovesOrCopiesIt) {
  const struct {
    const char* name;
    Qt::KeyboardModifiers keys;
    size_t children;  // after the drop
  } cases[] = {
      {"move", Qt::NoModifier, 1},
      {"copy with Ctrl", Qt::ControlModifier, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DeleteAll();
    CPicShape* square = AddFilledSquare();
    const Point size = SizeOf(*square);
    const Point before = Centre(*square);
    // The drop point has to lie on the page; checked first, so a wrong dropAt is not mistaken for
    // a failed drop.
    ASSERT_TRUE(View().IsInPageArea(dropAt.x(), dropAt.y()));
    // Lives for one pass of the loop: its destructor removes the drag runner before the next case
    // installs its own.
    DragDelivery delivery(View(), dropAt, c.keys);
    ASSERT_TRUE(DoDragSelection(View()));
    EXPECT_EQ(delivery.drags, 1);
    ASSERT_EQ(Children().size(), c.children);
    EXPECT_EQ(Children().front(), square);  // the original stays the backmost
    // The list runs from back to front, so this is the square itself after a move and the new copy
    // after a copy.
    CPicObj* moved = Children().back();
    EXPECT_EQ(SizeOf(*moved), size);
    // Three pixels' worth of twips absorb the rounding between pixels and document units.
    ExpectNear(Centre(*moved), DocPoint(View(), dropAt), 3 * View().UnitsPerPixel());
    if (c.children == 2) {
      EXPECT_EQ(Centre(*square), before);
    }
    EXPECT_TRUE(Rect::IsEmpty(View().DropRect()));
  }
}

TEST_F(ViewDropTest, AMoveToAnotherDrawingTakesTheSelectionAlong) {
  const struct {
    const char* name;
    Qt::KeyboardModifiers keys;
    size_t left;  // in the first drawing
  } cases[] = {{"move", Qt::NoModifier, 0}, {"copy with Ctrl", Qt::ControlModifier, 1}};
  // Creating the target makes it the active drawing, so the source must be changed through its own
  // page below, not with the fixture's helpers for the active view.
  CTabloView& target = NewDrawing();
  CTabloView& source = OtherView(target);
  // The move has to come first: it empties the source, so the second pass starts with one square
  // there and the counts 0 and 1 hold.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPicShape* square = ShapeWithStrokes({"720,720 720,2160 2160,2160 2160,720 720,720"});
    ASSERT_TRUE(RunPageChange(*source.ShownPage(), kChangeEdit, [&] {
      source.EditedShape()->InsertChild(square, InsertWhere::kFrontmost);
      square->SetSelected(true);
    }));
    // Drops pile up in the target from pass to pass, so its count is compared with the one before
    // the drag.
    const size_t had = ChildCount(target);
    DragDelivery delivery(target, dropAt, c.keys);
    ASSERT_TRUE(DoDragSelection(source));
    EXPECT_EQ(ChildCount(target), had + 1);
    EXPECT_EQ(ChildCount(source), c.left);
  }
}

TEST_F(ViewDropTest, TheFeedbackShowsTheDraggedSizeOrASquare) {
  const int32_t unit = View().UnitsPerPixel();
  const Point at = DocPoint(View(), dropAt);
  // A square of 32 pixels a side around the pointer, 16 each way, expressed in twips.
  const Rect square{at.x - 16 * unit, at.x + 16 * unit, at.y - 16 * unit, at.y + 16 * unit};
  Rect visible;
  View().GetVisibleDocRect(visible);
  // Four times the visible width, used for both sides, makes a size too large to show.
  const int32_t wide = 4 * (visible.xmax - visible.xmin);
  // A grab inside the size keeps its place under the pointer: 1440 wide grabbed at 100 reaches 100
  // to the left and 1340 to the right. A grab outside it centres the rectangle, 720 each way.
  const struct {
    const char* name;
    std::optional<std::pair<Point, Point>> descriptor;  // size, grab offset (twips)
    Rect shown;
  } cases[] = {
      {"no descriptor", std::nullopt, square},
      {"the dragged size at the grab", std::pair{Point{1440, 720}, Point{100, 200}},
       Rect{at.x - 100, at.x + 1340, at.y - 200, at.y + 520}},
      {"a grab outside the size", std::pair{Point{1440, 720}, Point{-5, 9000}},
       Rect{at.x - 720, at.x + 720, at.y - 360, at.y + 360}},
      {"larger than the visible area", std::pair{Point{wide, wide}, Point{0, 0}}, square},
      {"an empty size", std::pair{Point{0, 720}, Point{0, 0}}, square},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DataObject data;
    // These bytes are no PNG; the enter event must be accepted by the format alone.
    data.Set(kPngFormat, Bytes("any"));
    if (c.descriptor) data.Set(kDescriptorFormat, WriteObjectDescriptor(c.descriptor->first, c.descriptor->second));
    const std::unique_ptr<QMimeData> mime = ToMimeData(data);
    // The event keeps a bare pointer to mime, which must outlive it. No drop follows, so the
    // rectangle is still there to read.
    QDragEnterEvent enter(dropAt, kCopyOrMove, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&View(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    const Rect shown = View().DropRect();
    EXPECT_NEAR(shown.xmin, c.shown.xmin, 2);
    EXPECT_NEAR(shown.xmax, c.shown.xmax, 2);
    EXPECT_NEAR(shown.ymin, c.shown.ymin, 2);
    EXPECT_NEAR(shown.ymax, c.shown.ymax, 2);
    // Ends the drag without a drop, which must clear the rectangle and leaves the next case a
    // fresh start.
    QDragLeaveEvent leave;
    QApplication::sendEvent(&View(), &leave);
    EXPECT_TRUE(Rect::IsEmpty(View().DropRect()));
  }
}

TEST_F(ViewDropTest, DescriptorSizesPast578MillimetresStayPositive) {
  // 600 mm is 60000 hundredths: times 37154 it no longer fits 32 bits.
  std::vector<uint8_t> bytes = WriteObjectDescriptor({0, 0}, {0, 0});
  const int32_t himetric = 60000;
  // Writes the width and height fields directly, in hundredths of a millimetre.
  for (size_t at : {24u, 28u}) std::memcpy(bytes.data() + at, &himetric, 4);
  const std::optional<DraggedExtent> extent = ReadObjectDescriptor(bytes);
  ASSERT_TRUE(extent.has_value());
  // 60000 * 37154 / 65536 is 34015.5, rounded up to 34016; a product wrapped to 32 bits would be
  // negative.
  EXPECT_EQ(extent->size.x, 34016);
  EXPECT_EQ(extent->size.y, 34016);
  // One byte less than the fixed part must be refused.
  bytes.resize(kDescriptorFixedSize - 1);
  EXPECT_FALSE(ReadObjectDescriptor(bytes).has_value());
}

TEST_F(ViewDropTest, OtherProgramsDataDropsAsObjects) {
  AddFilledSquare();
  ASSERT_TRUE(Choose("&Edit", kCmdEditCopy));
  // Kept now because the text copy below replaces the clipboard's contents.
  const DataObject copied = Held();
  DeleteAll();
  const struct {
    const char* name;
    const char* format;
    bool taken;
  } cases[] = {
      {"a PNG", kPngFormat, true},
      {"a metafile", kEmfFormat, true},
      {"formatted text alone, which a drop does not read", kFormattedTextFormat, false},
  };
  CPicText* edited = AddText("words", false);
  View().BeginTextEdit(edited);
  Change([&] { edited->SetSelection(0, 5); });
  ASSERT_TRUE(Choose("&Edit", kCmdEditCopy));
  const std::vector<uint8_t> runs = *Held().Get(kFormattedTextFormat);
  View().BeginTextEdit(nullptr);
  DeleteAll();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DeleteAll();
    // Counted after DeleteAll, so the difference is the drop's own step: one if taken, none if
    // refused.
    const int steps = UndoSteps();
    QMimeData mime;
    // Compares as std::string, since == on two char pointers would compare addresses.
    const std::vector<uint8_t>& bytes = c.format == std::string(kFormattedTextFormat) ? runs : *copied.Get(c.format);
    mime.setData(c.format, QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    const DropEffect done = DeliverDrag(View(), mime, dropAt, Qt::ControlModifier);
    EXPECT_EQ(done, c.taken ? kDropCopy : kDropNone);
    EXPECT_EQ(Children().size(), c.taken ? 1u : 0u);
    EXPECT_EQ(UndoSteps(), steps + (c.taken ? 1 : 0));
    if (c.taken) {
      ExpectNear(Centre(*Children().front()), DocPoint(View(), dropAt), 3 * View().UnitsPerPixel());
    }
  }
  // Holds because the last case is refused after its pass cleared the drawing; a taken case at the
  // end of the table would leave an object here.
  ASSERT_EQ(Children().size(), 0u);
  QMimeData png;
  png.setData(kPngFormat, QByteArray(reinterpret_cast<const char*>(copied.Get(kPngFormat)->data()),
                                     static_cast<qsizetype>(copied.Get(kPngFormat)->size())));
  // With no key held the answer is a move, where Ctrl above gave a copy.
  ASSERT_EQ(DeliverDrag(View(), png, dropAt, Qt::NoModifier), kDropMove);
  EXPECT_NE(dynamic_cast<CPicBitmap*>(Children().front()), nullptr);
}

TEST_F(ViewDropTest, ChosenObjectsDragAloneAndStayWhereTheyAre) {
  CTabloView& target = NewDrawing();
  CTabloView& source = OtherView(target);
  CPicShape* motif = ShapeWithStrokes({"720,720 720,2160 2160,2160 2160,720 720,720"});
  CPicShape* other = ShapeWithStrokes({"5000,5000 5000,6000 6000,6000 5000,5000"});
  ASSERT_TRUE(RunPageChange(*source.ShownPage(), kChangeEdit, [&] {
    source.EditedShape()->InsertChild(motif, InsertWhere::kFrontmost);
    source.EditedShape()->InsertChild(other, InsertWhere::kFrontmost);
    // Selects the object that is not dragged, so a drag that took the selection instead of the
    // motif would show up in the size and colour checks.
    other->SetSelected(true);
  }));
  // Both passes drag the same motif, which works because the source keeps it even though a drop
  // without keys is a move.
  for (bool removeColor : {false, true}) {
    SCOPED_TRACE(removeColor);
    // The PNG offered beside the objects shows them as they will land.
    const DataObject offered = ObjectsData({&source, {motif}, removeColor}, nullptr);
    QImage png;
    ASSERT_TRUE(png.loadFromData(QByteArray(reinterpret_cast<const char*>(offered.Get(kPngFormat)->data()),
                                            static_cast<qsizetype>(offered.Get(kPngFormat)->size()))));
    // The middle pixel lies inside the fill: red as drawn, white once the colour is removed.
    EXPECT_EQ(png.pixel(png.width() / 2, png.height() / 2), removeColor ? qRgb(255, 255, 255) : qRgb(255, 0, 0));
    DragDelivery delivery(target, dropAt);
    ASSERT_TRUE(DoDragObjects({&source, {motif}, removeColor}));
    EXPECT_EQ(ChildCount(source), 2u);
    EXPECT_TRUE(IsSelected(*other));
    ASSERT_NE(target.EditedShape()->frontmost, nullptr);
    // The newest drop is frontmost, above the one the first pass left. A cast to a reference
    // throws if it is no CPicShape, which fails the test.
    const auto& dropped = dynamic_cast<const CPicShape&>(*target.EditedShape()->frontmost);
    EXPECT_EQ(SizeOf(dropped), SizeOf(*motif));
    EXPECT_EQ(FillColours(dropped), std::set<uint32_t>{removeColor ? 0xFFFFFFFFu : kRed});
  }
}

}  // namespace
}  // namespace penmoor
