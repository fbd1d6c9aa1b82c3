// Stroke fitting: a sampled pen stroke becomes a Path of straight lines
// and runs of smooth quadratic curves. The stroke is cut at corners; each
// stretch between two corners becomes one straight segment when it is
// straight enough (and lines are allowed), otherwise a chain of quadratic
// pieces joined with continuous tangents. Tolerances scale with a unit
// length from the caller (a screen distance in document units), and most
// are clamped to a fraction of the stretch they apply to.
#pragma once

#include <cstdint>

#include "model/geometry/curve.h"
#include "model/geometry/path.h"
#include "model/geometry/point.h"
#include "model/geometry/point_buffer.h"

namespace penmoor {

// A packed tolerance: bits 16-31 a factor f in 1/256 of the unit, bits
// 0-7 a lower bound and bits 8-15 an upper bound, both in 1/256 of a
// reference length. 0x300FF00 is 3 units, at most 255/256 of the
// reference.
using PackedTolerance = uint32_t;

struct StrokeFitParams {
  PackedTolerance lineTolerance;   // 0 = never make straight segments
  PackedTolerance curveTolerance;  // target deviation of a curve piece
  PackedTolerance cornerReach;     // arc length each side of a turn test
  int32_t cornerAngle;             // 16.16 degrees; a sharper turn is a corner
  PackedTolerance maxPieceLength;  // longest arc length of one piece
  int32_t maxGap;                  // document units; 0 = no limit
};

// Clears path and fills it from the samples; returns 0. unit scales
// lineTolerance and cornerReach, pixelUnit curveTolerance and
// maxPieceLength. An append error (a full path, no memory) ends the
// fitting with what was appended so far.
int FitStrokeToPath(Path& path, const StrokeFitParams& params, int32_t unit, int32_t pixelUnit,
                    const PointBuffer& points);

// d = (f * unit) >> 8, then clamped to [lo, hi] * reference / 256 when
// reference is non-zero (the upper bound wins when they cross); the
// result saturates to int32. reference is wide because it may be the arc
// length of a long stretch of map coordinates.
int32_t ScaleTolerance(PackedTolerance packed, int32_t unit, int64_t reference);

// arc[0] = 0, arc[i] = arc[i - 1] + Point::Distance(samples[i - 1],
// samples[i]). 64-bit, since 8000 steps across map coordinates (up to
// +-2^30) overflow int32.
void ComputeArcLengths(const Point* samples, int n, int64_t* arc);

// Turning angle at samples[0] (0..180 degrees, 16.16), measured reach
// arc length back and forward. samples and arc point at sample i; up to
// backCount samples before it and forwardCount after it may be read.
int32_t TurnAngleAt(const Point* samples, const int64_t* arc, int backCount, int forwardCount,
                    int32_t reach);

// The corner sample indices in order, first 0 and last n - 1 (n >= 2):
// every inner sample next to a step longer than maxGap (0 = no limit) or
// turning by more than cornerAngle. Returns their count.
int FindCorners(const Point* samples, const int64_t* arc, int n, int32_t cornerAngle,
                int32_t maxGap, int32_t reach, uint16_t* corners);

// Replaces each cluster of corners (neighbours within reach, the whole
// cluster within 3 reach) by its middle member, then moves the first kept
// corner to 0 and replaces the last cluster by n - 1. Returns the new
// count (at least 2).
int MergeCornerClusters(const int64_t* arc, int n, int32_t reach, uint16_t* corners, int count);

// out = the segment first-last; true when every sample lies within tol.
bool PointsFitLine(const Point* samples, int n, Curve& out, int32_t tol);

// Fits the pieces of one corner-free stretch and appends their control
// points; 0 or the first append error.
int FitCurvesToPoints(const Point* samples, const int64_t* arc, int n, int32_t tol,
                      int32_t maxPieceLength, Path& path);

// One least-squares quadratic with fixed ends (the start moved onto the
// previous piece's tangent when prevControl is given); returns its
// deviation from the samples.
int32_t FitCurveToPoints(const Point* samples, int n, Curve& out, const Point* prevControl);

}  // namespace penmoor
