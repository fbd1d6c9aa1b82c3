// The recognition templates: x, y byte pairs in the box -100..100, with
// y growing downward as on the page.
#include <cstddef>
#include <cstdint>

#include "model/geometry/shape_recognize.h"
#include "model/geometry/units.h"

namespace penmoor {

namespace {

// Supplies the constant point lists that strokes are matched against, each wrapped with its point
// count, closed flag and an identity matrix. Matching copies an entry, sets the copy's matrix and
// walks its points by index, so list order fixes which direction counts as forward. Closed lists
// omit the repeated first point because PointAt wraps the index.
constexpr int8_t kSquarePoints[] = {-100, 100, -100, -100, 100, -100, 100, 100};

// 24 points at 15 degree steps, rounded: 97, 26 is 100 times the cosine and sine of 15.
constexpr int8_t kCirclePoints[] = {
    100, 0,   97,  26,  87,  50,  71,  71,  50,   87, 26,  97,  0,   100, -26, 97,
    -50, 87,  -71, 71,  -87, 50,  -97, 26,  -100, 0,  -97, -26, -87, -50, -71, -71,
    -50, -87, -26, -97, 0,   -100, 26, -97, 50,   -87, 71, -71, 87,  -50, 97,  -26,
};

constexpr int8_t kTrianglePoints[] = {0, 100, -100, -100, 100, -100};

// Centred on 0, -100 with half-axes 100 and 200, so the arc fills the whole box; 10 degree steps.
constexpr int8_t kHalfEllipsePoints[] = {
    100, -100, 98,  -65, 94,  -32, 87,  0,   77,  29,  64,  53,  50,  73,
    34,  88,   17,  97,  0,   100, -17, 97,  -34, 88,  -50, 73,  -64, 53,
    -77, 29,   -87, 0,   -94, -32, -98, -65, -100, -100,
};

constexpr int8_t kThreeSidesPoints[] = {100, -100, 100, 100, -100, 100, -100, -100};

constexpr int8_t kVeePoints[] = {100, -100, 0, 100, -100, -100};

// Centred on the corner -100, -100 with radius 200.
constexpr int8_t kQuarterEllipsePoints[] = {
    100, -100, 97, -65, 88, -32, 73, 0,   53,  29,
    29,  53,   0,  73,  -32, 88, -65, 97, -100, 100,
};

constexpr int8_t kRightAnglePoints[] = {100, -100, 100, 100, -100, 100};

constexpr Matrix kIdentity = {kFixedOne, 0, 0, kFixedOne, 0, 0};

template <std::size_t N>
constexpr ShapeTemplate TemplateOf(const int8_t (&points)[N], bool closed) {
  static_assert(N % 2 == 0, "template points come in x, y pairs");
  // Error and direction stay 0 until Match fills them in; an unmatched error of 0 would pass as a
  // perfect fit.
  return {points, closed ? 1u : 0u, static_cast<int16_t>(N / 2), kIdentity, 0, 0};
}

}  // namespace

constinit const ShapeTemplate kSquareTemplate = TemplateOf(kSquarePoints, true);
constinit const ShapeTemplate kCircleTemplate = TemplateOf(kCirclePoints, true);
constinit const ShapeTemplate kTriangleTemplate = TemplateOf(kTrianglePoints, true);
// Open: PointAt clamps at the ends, and the stroke's end is compared with the template's end, not
// the stroke's start.
constinit const ShapeTemplate kHalfEllipseTemplate = TemplateOf(kHalfEllipsePoints, false);
constinit const ShapeTemplate kThreeSidesTemplate = TemplateOf(kThreeSidesPoints, false);
constinit const ShapeTemplate kVeeTemplate = TemplateOf(kVeePoints, false);
constinit const ShapeTemplate kQuarterEllipseTemplate = TemplateOf(kQuarterEllipsePoints, false);
constinit const ShapeTemplate kRightAngleTemplate = TemplateOf(kRightAnglePoints, false);

}  // namespace penmoor
