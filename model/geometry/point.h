// Point: a position or a vector in int32 coordinates, with the kernel's
// point operations. Out-parameters may alias inputs.
#pragma once

#include <cstdint>

namespace penmoor {

struct Point {
  int32_t x;
  int32_t y;

  friend constexpr Point operator+(Point p, Point q) { return {p.x + q.x, p.y + q.y}; }
  friend constexpr Point operator-(Point p, Point q) { return {p.x - q.x, p.y - q.y}; }
  friend constexpr bool operator==(Point p, Point q) = default;

  // Both coordinates FixMul(factor, v, 16).
  static void Scale(const Point& p, int32_t factor, Point& out);
  // shift >= 0: v << shift; shift < 0: (v + 2^(n-1)) >> n with n = -shift.
  static void Shift(const Point& p, int16_t shift, Point& out);
  // t * p + (1 - t) * q per coordinate (t in 16.16); t = 0x8000 gives
  // exactly (p + q) >> 1, which curve splitting relies on.
  static void Lerp(const Point& p, const Point& q, int32_t t, Point& out);
  static bool NearlyEqual(const Point& p, const Point& q, int32_t tol);
  // abs(x) + abs(y) - min(abs(x), abs(y)) / 2: a cheap length estimate.
  static int32_t ApproxLength(const Point& v);
  static int32_t Length(const Point& v);
  static int32_t Distance(const Point& p, const Point& q);
  // max(abs(dx), abs(dy)) >> 1: a cheap closeness measure.
  static int32_t HalfMaxAxisDistance(const Point& p, const Point& q);
  // Direction of p seen from origin (or from (0, 0)), 16.16 degrees.
  static int32_t AngleFrom(const Point& p, const Point* origin = nullptr);
  static void FromPolar(int32_t radius, int32_t angle, const Point* origin, Point& out);
  // Distance from p to the segment a-b; the nearest point goes to out.
  static int32_t DistanceToSegment(const Point& a, const Point& b, const Point& p,
                                   Point* out = nullptr);
  // Rescales a non-zero vector to the length; a zero vector is unchanged.
  static void SetLength(Point& v, int32_t length);
};

// 1 when segments a1-a2 and b1-b2 touch or cross, with the 16.16
// parameters of the meeting point on each (written only when t is given);
// 0 when they are parallel, collinear or apart.
int SegmentsIntersect(const Point& a1, const Point& a2, const Point& b1, const Point& b2,
                      int32_t* t, int32_t* u);

}  // namespace penmoor
