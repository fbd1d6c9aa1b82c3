// ResampleDib against a direct reference: every target pixel centre
// mapped back through the inverse placement, at right angles, mirrored and
// at 30 degrees, with and without a mask.
#include "render/raster/resample_dib.h"

#include <gtest/gtest.h>

#include <cmath>

#include "render/raster/affine.h"

namespace penmoor {
namespace {

// Builds a 16.16 fixed-point matrix, where 1.0 is 65536. Mirroring negates the first two terms
// only, which flips the image's x axis before it is turned. Rounding rather than truncating
// matters at right angles: the cosine of 90 degrees comes out as about 6e-17 and has to become
// exactly 0.
Matrix Rotation(double degrees, bool mirrored, int32_t tx, int32_t ty) {
  const double r = degrees * M_PI / 180.0;
  const double sx = mirrored ? -1.0 : 1.0;
  auto fixed = [](double v) { return static_cast<int32_t>(std::lround(v * 65536.0)); };
  return {fixed(sx * std::cos(r)), fixed(sx * std::sin(r)), fixed(-std::sin(r)), fixed(std::cos(r)), tx, ty};
}

// The source index at target pixel (x, y), or -1 outside.
int32_t Reference(const DibImage& source, const Matrix& m, const DibImage& target, int32_t x, int32_t y) {
  // Source pixels go to the frame first and then through the matrix; the inverse of that whole
  // chain takes a target position straight back to source pixels.
  const Affine forward = Then(PixelsOntoFrame(source.frame, source.width, source.height), FromMatrix(m));
  Affine inverse;
  if (!Invert(forward, inverse)) return -1;
  const double dx = target.frame.xmin + x + 0.5, dy = target.frame.ymin + y + 0.5;
  const double u = inverse.a * dx + inverse.c * dy + inverse.tx;
  const double v = inverse.b * dx + inverse.d * dy + inverse.ty;
  // The range is tested before the casts below, because they truncate toward zero: a position of
  // -0.5 would otherwise pass as index 0.
  if (u < 0 || v < 0 || u >= source.width || v >= source.height) return -1;
  return source.bits[static_cast<int32_t>(v) * source.stride + static_cast<int32_t>(u)];
}

TEST(ResampleDib, MatchesTheReferenceAtEveryAngleAndNeverReadsOutside) {
  DibImage source;
  ASSERT_TRUE(source.Create(13, 7, kImage8Bit));
  // The target has one unit a pixel, so each source pixel covers about 4 x 4 target pixels. The
  // values run from 2 to 92, all different and none of them 0, so neither a neighbour nor the
  // background can pass for the right pixel.
  source.frame = {0, 13 * 4, 0, 7 * 4};  // four drawing units a pixel
  for (int32_t y = 0; y < 7; ++y)
    for (int32_t x = 0; x < 13; ++x) source.bits[y * source.stride + x] = static_cast<uint8_t>(2 + y * 13 + x);
  source.colorTable[1] = 0xFFFFFF;  // entry 0 stays black: the background
  for (double degrees : {0.0, 30.0, 90.0, 180.0, 270.0}) {
    for (bool mirrored : {false, true}) {
      for (bool masked : {false, true}) {
        // The shift to (100, 100) keeps the image inside the target at every angle: its far corner
        // is about 59 units from the origin.
        const Matrix m = Rotation(degrees, mirrored, 100, 100);
        DibImage target, mask;
        ASSERT_TRUE(target.CreateLike(source, 200, 200));
        ASSERT_TRUE(mask.Create(200, 200, kImage8Bit));
        target.frame = {0, 200, 0, 200};
        ASSERT_TRUE(ResampleDib(source, m, target, masked ? &mask : nullptr));
        int mismatches = 0, inside = 0;
        for (int32_t y = 0; y < 200; ++y) {
          for (int32_t x = 0; x < 200; ++x) {
            const int32_t want = Reference(source, m, target, x, y);
            const int32_t got = target.bits[y * target.stride + x];
            if (want >= 0) {
              ++inside;
              mismatches += got != want;
              if (masked) {
                EXPECT_EQ(mask.bits[y * mask.stride + x], 0);
              }
            } else if (masked) {
              // Outside the image the pixel must be 0 and the mask 1; the mask is 0 where the
              // image lies.
              EXPECT_EQ(got, 0);
              EXPECT_EQ(mask.bits[y * mask.stride + x], 1);
            }
          }
        }
        // Positions exactly on a pixel border may round either way.
        EXPECT_LE(mismatches, inside / 50) << degrees << " " << mirrored;
        // The image covers 13 x 7 x 16 = 1456 target pixels, and more than 1310 must be found, or
        // the mismatch limit above would prove little.
        EXPECT_GT(inside, 13 * 7 * 16 * 9 / 10) << degrees << " " << mirrored;
      }
    }
  }
}

TEST(ResampleDib, EveryFormatCopiesItsOwnPixelValues) {
  for (int16_t format = 0; format <= kLastImageFormat; ++format) {
    DibImage source;
    ASSERT_TRUE(source.Create(8, 2, format));
    for (std::size_t i = 0; i < source.PixelBytes(); ++i) source.bits[i] = static_cast<uint8_t>(0x5A ^ i * 29);
    DibImage target;
    ASSERT_TRUE(target.CreateLike(source, 8, 2));
    Matrix identity;
    Matrix::SetIdentity(identity);
    ASSERT_TRUE(ResampleDib(source, identity, target, nullptr));
    for (int32_t y = 0; y < 2; ++y)
      for (int32_t x = 0; x < 8; ++x) {
        PixelSample a, b;
        source.GetPixel(x, y, a);
        target.GetPixel(x, y, b);
        // Decoded samples are compared instead of raw bytes, so any padding at the row ends does
        // not count.
        EXPECT_EQ((std::array<int16_t, 3>{a.red, a.green, a.blue}), (std::array<int16_t, 3>{b.red, b.green, b.blue}))
            << format << " " << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace penmoor
