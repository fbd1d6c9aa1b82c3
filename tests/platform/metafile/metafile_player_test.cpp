// The player's device-context state: map modes, window and viewport with
// their scale records, the world transform, the frame onto the output
// rectangle, the object table, saved states and the path depth.
#include "platform/metafile/metafile_player.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/metafile/metafile_builder.h"

namespace penmoor {
namespace {

// Plays the records and reports the state after the last one.
class LastState : public MetafileRecordHandler {
 public:
  void OnRecord(const EmfRecord&, const MetafilePlayer& player) override {
    // Each call overwrites the one before, so after playing these hold what the last record saw.
    state = player.State();
    toOutput = player.RecordToOutput();
    depth = player.PathDepth();
  }
  DcState state;
  Affine toOutput{};
  // Starts at -1, a depth no case expects, so a run in which the handler was never called cannot
  // pass as depth 0.
  int32_t depth = -1;
};

LastState Play(EmfBuilder& b, const RECT& output = {0, 0, 1000, 1000}) {
  // One more record goes after those under test, so the handler is still called once they have
  // taken effect. It changes the background mode, which no test here looks at. The caller's
  // builder is finished by this, so each builder is played once.
  std::optional<EnhMetaFile> file = EnhMetaFile::FromBytes(b.Record(EMR_SETBKMODE, {OPAQUE}).Finish());
  EXPECT_TRUE(file);
  LastState last;
  // A failed expectation does not leave the function, so this keeps an empty optional from being
  // dereferenced.
  if (!file) return last;
  MetafilePlayer player(*file, output);
  player.Play(last);
  return last;
}

Point Map(const Affine& m, double x, double y) {
  // Here a and b are the images of the x unit and c and d those of the y unit, with rounding to
  // the nearest integer.
  return {int32_t(std::lround(m.a * x + m.c * y + m.tx)), int32_t(std::lround(m.b * x + m.d * y + m.ty))};
}

TEST(MetafilePlayer, MapsRecordsOntoTheOutputRectangle) {
  // The frame is 10 x 10 mm on a device of 0.01 mm pixels; the output
  // rectangle is 1000 units, so a pixel is one output unit under MM_TEXT.
  struct Case {
    const char* what;
    std::function<void(EmfBuilder&)> records;
    Point in;
    Point out;
  };
  // The fixed modes are checked through real lengths: 25 lometric units of 0.1 mm are 2.5 mm, or
  // 250 pixels, and 1440 twips are an inch, 25.4 mm, or 2540 pixels. That result lies outside the
  // output rectangle, as the mapping does not clip.
  const Case cases[] = {
      {"text mode: pixels", [](EmfBuilder&) {}, {250, 400}, {250, 400}},
      {"himetric: y up", [](EmfBuilder& b) { b.Record(EMR_SETMAPMODE, {MM_HIMETRIC}); }, {250, -400}, {250, 400}},
      {"lometric", [](EmfBuilder& b) { b.Record(EMR_SETMAPMODE, {MM_LOMETRIC}); }, {25, -40}, {250, 400}},
      {"twips", [](EmfBuilder& b) { b.Record(EMR_SETMAPMODE, {MM_TWIPS}); }, {1440, 0}, {2540, 0}},
      {"fixed modes ignore extents",
       [](EmfBuilder& b) { b.Record(EMR_SETMAPMODE, {MM_HIMETRIC}).Record(EMR_SETWINDOWEXTEX, {5, 5}); },
       {100, -100}, {100, 100}},
      {"anisotropic window and viewport",
       [](EmfBuilder& b) {
         // Window origin is taken off, the extents scale, then the viewport origin is added: x is
         // (20 - 10) * 1000 / 100 + 5 = 105, y is (20 - 10) * 1000 / 50 = 200.
         b.Record(EMR_SETMAPMODE, {MM_ANISOTROPIC}).Record(EMR_SETWINDOWEXTEX, {100, 50});
         b.Record(EMR_SETVIEWPORTEXTEX, {1000, 1000}).Record(EMR_SETWINDOWORGEX, {10, 10});
         b.Record(EMR_SETVIEWPORTORGEX, {5, 0});
       },
       {20, 20}, {105, 200}},
      {"isotropic keeps the smaller scale",
       [](EmfBuilder& b) {
         // The extents alone would scale x by 10 and y by 20; isotropic mode uses 10 for both.
         b.Record(EMR_SETMAPMODE, {MM_ISOTROPIC}).Record(EMR_SETWINDOWEXTEX, {100, 50});
         b.Record(EMR_SETVIEWPORTEXTEX, {1000, 1000});
       },
       {10, 10}, {100, 100}},
      {"scaled window extent",
       [](EmfBuilder& b) {
         b.Record(EMR_SETMAPMODE, {MM_ANISOTROPIC}).Record(EMR_SETWINDOWEXTEX, {100, 100});
         // The pairs are numerator and denominator for x, then for y. The window shrinks to 50 x
         // 25, so the scales become 2 and 4.
         b.Record(EMR_SETVIEWPORTEXTEX, {100, 100}).Record(EMR_SCALEWINDOWEXTEX, {1, 2, 1, 4});
       },
       {10, 10}, {20, 40}},
      {"scaled viewport extent",
       [](EmfBuilder& b) {
         // No extents are set first, so this also shows that they start out at one to one: the
         // scales end as 3 and 2.
         b.Record(EMR_SETMAPMODE, {MM_ANISOTROPIC}).Record(EMR_SCALEVIEWPORTEXTEX, {3, 1, 2, 1});
       },
       {10, 10}, {30, 20}},
      {"world transform then window",
       [](EmfBuilder& b) {
         b.Record(EMR_SETMAPMODE, {MM_ANISOTROPIC}).Record(EMR_SETVIEWPORTEXTEX, {2, 2});
         // (10, 0) turns to (0, 10) and moves to (100, 10). The viewport scale of 2 comes last and
         // also doubles the shift, giving (200, 20).
         b.Xform(EMR_SETWORLDTRANSFORM, {0, 1, -1, 0, 100, 0});  // a quarter turn, then right 100
       },
       {10, 0}, {200, 20}},
      {"right multiply applies after",
       [](EmfBuilder& b) {
         b.Xform(EMR_SETWORLDTRANSFORM, {2, 0, 0, 2, 0, 0});
         // Doubling comes first, then the shift: 5 becomes 10, then 20.
         b.Xform(EMR_MODIFYWORLDTRANSFORM, {1, 0, 0, 1, 10, 0}, MWT_RIGHTMULTIPLY);
       },
       {5, 5}, {20, 10}},
      {"left multiply applies before",
       [](EmfBuilder& b) {
         b.Xform(EMR_SETWORLDTRANSFORM, {2, 0, 0, 2, 0, 0});
         // The same two matrices in the other order: 5 is shifted to 15, then doubled to 30.
         b.Xform(EMR_MODIFYWORLDTRANSFORM, {1, 0, 0, 1, 10, 0}, MWT_LEFTMULTIPLY);
       },
       {5, 5}, {30, 10}},
      {"identity resets",
       [](EmfBuilder& b) {
         b.Xform(EMR_SETWORLDTRANSFORM, {2, 0, 0, 2, 7, 7});
         // The all-zero matrix in the record must be ignored; multiplying by it would send every
         // point to the origin.
         b.Xform(EMR_MODIFYWORLDTRANSFORM, {0, 0, 0, 0, 0, 0}, MWT_IDENTITY);
       },
       {5, 5}, {5, 5}},
      {"saved state comes back",
       [](EmfBuilder& b) {
         b.Record(EMR_SAVEDC).Record(EMR_SETMAPMODE, {MM_HIMETRIC}).Record(EMR_SAVEDC);
         // -2 goes back over both saves to the text mode of the start. Going back one would leave
         // himetric, with y pointing up.
         b.Record(EMR_SETMAPMODE, {MM_LOMETRIC}).Record(EMR_RESTOREDC, {-2});
       },
       {5, 5}, {5, 5}},
      {"restoring past the saves is refused",
       [](EmfBuilder& b) {
         // One save cannot satisfy -2, so nothing is restored and himetric stays in force, which
         // is why y comes in negative.
         b.Record(EMR_SAVEDC).Record(EMR_SETMAPMODE, {MM_HIMETRIC}).Record(EMR_RESTOREDC, {-2});
       },
       {5, -5}, {5, 5}},
  };
  for (const Case& c : cases) {
    EmfBuilder b({0, 0, 1000, 1000});
    c.records(b);
    const LastState last = Play(b);
    const Point got = Map(last.toOutput, c.in.x, c.in.y);
    EXPECT_NEAR(got.x, c.out.x, 1) << c.what;
    EXPECT_NEAR(got.y, c.out.y, 1) << c.what;
  }
}

TEST(MetafilePlayer, FrameInHundredthsOfAMillimetreFillsTheOutput) {
  // 96 pixels an inch (1920 pixels in 508 mm); the frame is the inch from
  // (1, 1) inch; the output rectangle is twice its size in other units.
  EmfBuilder b({2540, 2540, 5080, 5080}, {1920, 1080}, {508, 286});
  const LastState last = Play(b, {0, 0, 200, 100});
  const Point topLeft = Map(last.toOutput, 96, 96);
  const Point bottomRight = Map(last.toOutput, 192, 192);
  EXPECT_NEAR(topLeft.x, 0, 1);
  EXPECT_NEAR(topLeft.y, 0, 1);
  EXPECT_NEAR(bottomRight.x, 200, 1);
  EXPECT_NEAR(bottomRight.y, 100, 2);  // 286 mm for 1080 pixels is not quite 96 an inch
}

TEST(MetafilePlayer, ObjectTableSelectsCreatesAndDeletes) {
  EmfBuilder b({0, 0, 1000, 1000});
  b.CreatePen(1, PS_DASH, 7, 0x123456).CreateBrush(2, BS_HATCHED, 0x654321);
  b.CreateFont(3, -30, u"Serif", 700);
  b.Record(EMR_SELECTOBJECT, {1}).Record(EMR_SELECTOBJECT, {2}).Record(EMR_SELECTOBJECT, {3});
  // Deleting leaves the selection; a deleted slot selects nothing.
  b.Record(EMR_DELETEOBJECT, {2}).Record(EMR_SELECTOBJECT, {int32_t(kStockObjectFlag | WHITE_PEN)});
  // Slot 2 was just deleted and slot 99 never filled. Both selections must leave the hatched brush
  // in place.
  b.Record(EMR_SELECTOBJECT, {2}).Record(EMR_SELECTOBJECT, {99});
  const LastState last = Play(b);
  // The stock white pen has replaced the dashed one from slot 1, while brush and font are still
  // those created above.
  EXPECT_EQ(last.state.pen.style, PS_SOLID);
  EXPECT_EQ(last.state.pen.color, 0xFFFFFFu);
  EXPECT_EQ(last.state.brush.style, BS_HATCHED);
  EXPECT_EQ(last.state.brush.color, 0x654321u);
  EXPECT_EQ(last.state.font.height, -30);
  EXPECT_EQ(last.state.font.weight, 700);
  EXPECT_EQ(last.state.font.faceName, u"Serif");
}

TEST(MetafilePlayer, PathDepthNeverGoesBelowZero) {
  struct Case {
    std::vector<uint32_t> records;
    int32_t depth;
  };
  // An end without a beginning is dropped and not held against a later one: end then begin gives
  // 1, not 0. The last case runs 1, 0, 0, 1.
  const Case cases[] = {
      {{EMR_ENDPATH}, 0},
      {{EMR_ABORTPATH, EMR_ABORTPATH}, 0},
      {{EMR_BEGINPATH}, 1},
      {{EMR_ENDPATH, EMR_BEGINPATH}, 1},
      {{EMR_BEGINPATH, EMR_ENDPATH, EMR_ENDPATH, EMR_BEGINPATH}, 1},
  };
  for (const Case& c : cases) {
    EmfBuilder b({0, 0, 1000, 1000});
    for (uint32_t type : c.records) b.Record(type);
    EXPECT_EQ(Play(b).depth, c.depth);
  }
}

TEST(MetafilePlayer, ColoursModesAndPositionFollowTheRecords) {
  EmfBuilder b({0, 0, 1000, 1000});
  b.Record(EMR_SETTEXTCOLOR, {0x0102030}).Record(EMR_SETBKCOLOR, {0x405060});
  b.Record(EMR_SETTEXTALIGN, {int32_t(TA_BASELINE | TA_CENTER)}).Record(EMR_SETPOLYFILLMODE, {WINDING});
  const Point line[] = {{1, 1}, {30, 40}};
  // The line starts at the current position and moves it to its last point, so (5, 6) gives way to
  // (30, 40).
  b.Record(EMR_MOVETOEX, {5, 6}).Poly(EMR_POLYLINETO16, line);
  const LastState last = Play(b);
  EXPECT_EQ(last.state.textColor, 0x102030u);
  EXPECT_EQ(last.state.bkColor, 0x405060u);
  EXPECT_EQ(last.state.textAlign, TA_BASELINE | TA_CENTER);
  EXPECT_EQ(last.state.polyFillMode, WINDING);
  EXPECT_EQ(last.state.current, (Point{30, 40}));
}

}  // namespace
}  // namespace penmoor
