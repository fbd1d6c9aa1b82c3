// Gradient fills: the colour ramp, the band width rule, and the bands a
// region gets, with and without a scan converter.
#include "render/renderer/gradient_fill.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/geometry/fixed.h"
#include "model/geometry/units.h"
#include "render/renderer/color_ramp.h"
#include "tests/render/renderer/device_log.h"
#include "tests/render/renderer/dib_canvas.h"
#include "tests/render/renderer/holed_face.h"
#include "tests/render/renderer/recording_renderer.h"
#include "tests/render/renderer/shape_fixture.h"
#include "tests/render/renderer/style_builders.h"

namespace penmoor {
namespace {

Matrix Placement(int32_t scale, int32_t tx, int32_t ty) {
  Matrix m;
  Matrix::SetScale(scale, scale, m);
  m.tx = tx;
  m.ty = ty;
  return m;
}

Matrix Identity() {
  Matrix m;
  Matrix::SetIdentity(m);
  return m;
}

TEST(ColorRampTest, ChannelsBlendBetweenTheEnds) {
  struct Case {
    int32_t t;
    uint32_t expected;
  };
  const uint32_t from = 0xFF0000FF;  // red
  const uint32_t to = 0xFFFF8000;    // blue with half green
  // Each channel is blended by itself and rounded to nearest: at a quarter, red is 255 * 3/4 =
  // 191.25 and gives 0xBF, blue is 63.75 and gives 0x40, green is 32. A t outside 0 to 1 takes the
  // nearer end's colour.
  const Case cases[] = {
      {-5, from},
      {0, from},
      {kFixedOne, to},
      {2 * kFixedOne, to},
      {kFixedHalf, 0xFF804080},     // halves round up
      {kFixedOne / 4, 0xFF4020BF},  // 191.25 rounds down
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Hex(InterpolateColor(c.t, from, to)), Hex(c.expected)) << c.t;
  }
  EXPECT_EQ(PeakedRamp(0), kFixedOne);
  EXPECT_EQ(PeakedRamp(kFixedHalf), 0);
  EXPECT_EQ(PeakedRamp(kFixedOne), kFixedOne);
  // The channels differ by 0x30, 0 and 0x20; the largest counts, not the sum.
  EXPECT_EQ(ColorDistance(0xFF102030, 0xFF402010), 0x30);
}

TEST(GradientStepTest, BandsFollowTheDeviceAndTheColours) {
  struct Case {
    const char* name;
    uint8_t kind;
    uint32_t first, second;
    int32_t viewScale;  // 16.16, drawing to device
    int32_t minBandPixels;
    int32_t colorStep;
    int32_t step;
  };
  // The ramp is 16000 long. Black to white changes by 255, so colour steps of 8 give 16000 * 8 /
  // 255 = 501, and a radial ramp halves that. At a scale of 1/160, 4 pixels need 640, which is
  // wider and wins, while 2 pixels need 320 and do not. The result stays between 16000 / 128 = 125
  // and 16000 / 8 = 2000, and the upper limit overrides the pixel minimum.
  const Case cases[] = {
      {"equal colours: the fewest bands", kFillLinearGradient, kRed, kRed, kFixedOne, 4, 8, 2000},
      {"a colour step of 8 per band", kFillLinearGradient, kBlack, kWhite, kFixedOne, 4, 8, 501},
      {"radial ramps count the change twice", kFillRadialGradient, kBlack, kWhite, kFixedOne, 4, 8,
       250},
      {"at most 128 bands", kFillLinearGradient, kBlack, kWhite, kFixedOne, 4, 1, 125},
      {"bands at least 4 pixels wide", kFillLinearGradient, kBlack, kWhite, kFixedOne / 160, 4, 8,
       640},
      {"the sample's 2 pixels", kFillLinearGradient, kBlack, kWhite, kFixedOne / 160, 2, 8, 501},
      {"a tiny device still gets 8 bands", kFillLinearGradient, kBlack, kWhite, kFixedOne / 1000, 4,
       8, 2000},
  };
  for (const Case& c : cases) {
    CRenderer r(nullptr, nullptr);
    r.ConcatMatrix(Placement(c.viewScale, 0, 0));
    r.minBandPixels = c.minBandPixels;
    r.colorStep = c.colorStep;
    EXPECT_EQ(GradientStep(r, MakeFill(c.kind, c.first, c.second, Identity())), c.step) << c.name;
  }
  // The ramp runs along y, so a zero y scale leaves it no length on the device. The step is then
  // 0, which callers must not divide by or loop on.
  CRenderer flat(nullptr, nullptr);
  Matrix squash;
  Matrix::SetScale(kFixedOne, 0, squash);
  flat.ConcatMatrix(squash);
  EXPECT_EQ(GradientStep(flat, MakeFill(kFillLinearGradient, kBlack, kWhite, Identity())), 0);
}

// Regions the ramp cannot reach, and ramps squashed to nothing, are one
// solid fill of the first colour.
TEST(GradientFillTest, RegionsOffTheRampAreFilledSolid) {
  Matrix squashed;
  Matrix::SetScale(kFixedOne, 0, squashed);
  struct Case {
    const char* name;
    uint8_t kind;
    const char* region;
    Matrix placement;
  };
  // These regions lie where the ramp has already reached its first colour: past y 8000 on the
  // linear one, past either end of the peaked one, and outside the radial one, whose nearest
  // region corner is about 11455 from the centre.
  const Case cases[] = {
      {"linear, below the ramp", kFillLinearGradient, "0,9000 100,9000 100,9100 0,9100 0,9000",
       Identity()},
      {"peaked, above the ramp", kFillPeakedGradient, "0,-9100 100,-9100 100,-9000 0,-9000",
       Identity()},
      {"radial, beyond radius 8000", kFillRadialGradient,
       "8100,8100 9000,8100 9000,9000 8100,9000 8100,8100", Identity()},
      {"a zero-length ramp", kFillLinearGradient, "0,0 100,0 100,100 0,100 0,0", squashed},
  };
  for (const Case& c : cases) {
    Path region;
    ParsePath(c.region, region);
    RecordingRenderer r;
    const FillStyle fill = MakeFill(c.kind, kRed, kBlue, c.placement);
    r.DrawStyledPath(region, nullptr, &fill);
    EXPECT_EQ(r.calls, std::vector<std::string>{"path fill #FF0000FF mode 0"}) << c.name;
  }
}

// The ramp over -8000..8000 placed on a 160-pixel square: scale 1/100,
// centred at (80, 80).
class ScanGradientTest : public ::testing::Test {
 protected:
  void Fill(uint8_t kind, uint32_t first, uint32_t second) {
    Path region;
    ParsePath("0,0 160,0 160,160 0,160 0,0", region);
    fill = MakeFill(kind, first, second, Placement(kFixedOne / 100, 80, 80));
    CRenderer r(nullptr, nullptr);
    r.scanConverter = canvas.converter.get();
    r.UpdateTransform();
    r.DrawStyledPath(region, nullptr, &fill);
    // The fill matrix is added after drawing, to rebuild the gradient-to-device transform that
    // GradientStep measures; added earlier, it would scale the region too. FlushRaster comes last,
    // before a test reads the canvas.
    r.ConcatMatrix(fill.matrix);
    step = GradientStep(r, fill);
    r.FlushRaster();
  }
  // The device row of a gradient-space height.
  static double RowOf(int32_t g) { return 80 + g * 655.0 / 65536; }

  DibCanvas canvas{160, 160};
  FillStyle fill{};
  int32_t step = 0;
};

TEST_F(ScanGradientTest, BandInteriorsHaveTheirBandsColours) {
  Fill(kFillLinearGradient, kRed, kBlue);
  ASSERT_EQ(step, 501);
  std::set<uint32_t> seen;
  // Bands start at multiples of the step counted from the centre, so the first begins at -8016,
  // just before the ramp. Each has the colour of its middle, running from the second colour at the
  // ramp's start to the first at its end.
  for (int32_t low = -16 * step; low < 16 * step; low += step) {
    const int32_t high = low + step;
    if (high <= kRampStart || low >= kRampEnd) continue;
    const uint32_t colour = InterpolateColor(
        FixDiv(low + step / 2 - kRampStart, kRampLength, kFixedFracBits), kBlue, kRed);
    seen.insert(colour);
    // Rows where two bands meet are left out: the band from 0 to 501 covers rows 80 to 85, and
    // rows 82 and 83 are checked.
    for (int y = static_cast<int>(RowOf(low)) + 2; y < static_cast<int>(RowOf(high)) - 1; ++y) {
      for (int x = 0; x < 160; x += 7) {
        ASSERT_EQ(Hex(canvas.At(x, y)), Hex(PixelOf(colour))) << "band " << low << " row " << y;
      }
    }
  }
  EXPECT_GT(seen.size(), 25u);
}

TEST_F(ScanGradientTest, APeakedRampTurnsInTheMiddle) {
  Fill(kFillPeakedGradient, kRed, kBlue);
  const uint32_t top = canvas.At(80, 0);
  const uint32_t middle = canvas.At(80, 79);
  const uint32_t bottom = canvas.At(80, 159);
  // A band has one flat colour, so the outermost and middle rows come near the end colours without
  // equalling them; 16 allows two colour steps of 8.
  EXPECT_LE(ColorDistance(PixelOf(kRed), top), 16) << Hex(top);
  EXPECT_LE(ColorDistance(PixelOf(kRed), bottom), 16) << Hex(bottom);
  EXPECT_LE(ColorDistance(PixelOf(kBlue), middle), 16) << Hex(middle);
}

TEST_F(ScanGradientTest, ARadialRampRunsFromTheCentreOut) {
  Fill(kFillRadialGradient, kRed, kBlue);
  EXPECT_EQ(Hex(canvas.At(80, 80)), Hex(PixelOf(kBlue)));  // the centre disc
  // The last circle has a radius of 80 pixels: (1, 1) is about 112 from the centre, and (120, 80)
  // is halfway out.
  EXPECT_EQ(Hex(canvas.At(1, 1)), Hex(PixelOf(kRed)));     // beyond the last circle
  const uint32_t halfway = canvas.At(120, 80);
  EXPECT_LE(ColorDistance(halfway, PixelOf(InterpolateColor(kFixedHalf, kBlue, kRed))), 16);
  // Rings are round: the same colour at the same distance in every direction.
  EXPECT_EQ(canvas.At(80 + 50, 80), canvas.At(80, 80 - 50));
  EXPECT_EQ(canvas.At(80 - 50, 80), canvas.At(80, 80 + 50));
}

// Without a scan converter the bands are cut by the region and reach the
// back end as solid paths: none strays outside the region.
TEST(GradientFillTest, WithoutAConverterBandsAreCutToTheRegion) {
  struct Case {
    uint8_t kind;
    size_t minBands;
  };
  for (const Case& c : {Case{kFillLinearGradient, 8}, Case{kFillRadialGradient, 4}}) {
    Path region;
    ParsePath("0,0 1000,0 1000,600 0,600 0,0", region);
    DeviceLogRenderer r;
    // A scale of 1/16 makes the linear ramp 1000 units long around y 300, so the region sees its
    // middle 600. Steps of 501 are about 31 units high there, some 19 bands.
    const FillStyle fill = MakeFill(c.kind, kRed, kBlue, Placement(kFixedOne / 16, 500, 300));
    r.DrawStyledPath(region, nullptr, &fill);
    std::set<uint32_t> colours;
    for (const LoggedPath& band : r.log) {
      EXPECT_TRUE(band.filled);
      colours.insert(band.colour);
      for (const Point& p : band.points) {
        EXPECT_TRUE(p.x >= 0 && p.x <= 1000 && p.y >= 0 && p.y <= 600)
            << "kind " << int(c.kind) << " " << p.x << "," << p.y;
      }
    }
    EXPECT_GE(colours.size(), c.minBands) << "kind " << int(c.kind);
  }
}

TEST_F(HoledFaceTest, WithoutAConverterAFacesBandsLeaveItsHoleOut) {
  Loop* face = OuterFace();
  ASSERT_NE(face, nullptr);
  DeviceLogRenderer r;
  // The region comes in as a loop, with the path left null. The hole is tested with strict
  // comparisons, because bands cut along its rim have corners exactly on it.
  r.DrawSpecialFill(
      nullptr, face,
      MakeFill(kFillLinearGradient, kRed, kBlue, Placement(kFixedOne / 16, 500, 500)));
  std::set<uint32_t> colours;
  for (const LoggedPath& band : r.log) {
    colours.insert(band.colour);
    for (const Point& p : band.points) {
      const bool inHole = p.x > 300 && p.x < 700 && p.y > 300 && p.y < 700;
      EXPECT_TRUE(p.x >= 0 && p.x <= 1000 && p.y >= 0 && p.y <= 1000 && !inHole) << p;
    }
  }
  EXPECT_GE(colours.size(), 8u);
}

}  // namespace
}  // namespace penmoor
