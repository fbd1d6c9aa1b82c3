// Ragged lines: the path is walked in short steps whose midpoints are
// jittered, and the strokes are smooth quadratics through the midpoints
// of the jittered points. A pattern of words decides run lengths, gaps
// and widths:
//
//   bits 8-10  gate g: the word applies only if NextSquared(128) >= 16 g
//   bits 12-14 width factor f: the run is f/8 as wide as the line
//   bits 16-18 gap variation     bits 20-22 gap length index into L
//   bits 24-26 run variation     bits 28-30 run length index into L
#include "model/geometry/random16.h"
#include "model/geometry/units.h"
#include "render/renderer/curve_points.h"
#include "render/renderer/path_walker.h"
#include "render/renderer/renderer.h"
#include "render/renderer/segment_stroker.h"
#include "render/renderer/styled_lines.h"

namespace penmoor {
namespace {

// Run and gap lengths in quarter line widths, except runs of index below
// 2, which are in units of 5 twips (dots). 8000 makes a run that never
// ends.
inline constexpr int32_t kLengths[8] = {0, 1, 4, 6, 16, 32, 64, 8000};
inline constexpr int32_t kShortLengthUnit = 5;

struct RaggedPattern {
  const uint32_t* words;
  int count;
};

inline constexpr uint32_t kSolid[] = {0x70000000};
inline constexpr uint32_t kSimple[] = {0x63440000};
inline constexpr uint32_t kRandom[] = {0x66440000};
inline constexpr uint32_t kDotted[] = {0x63310000, 0x10310000, 0x00447200};
inline constexpr uint32_t kRandomDotted[] = {0x66310000, 0x10310000, 0x00447200};
inline constexpr uint32_t kTripleDotted[] = {0x63320000, 0x10227100, 0x10227100, 0x10327100};
inline constexpr uint32_t kRandomTripleDotted[] = {0x66320000, 0x10227100, 0x27227200, 0x10327100};
inline constexpr RaggedPattern kPatterns[] = {
    {kSolid, 1},
    {kSimple, 1},
    {kRandom, 1},
    {kDotted, 3},
    {kRandomDotted, 3},
    {kTripleDotted, 4},
    {kRandomTripleDotted, 4},
};

inline constexpr int32_t kWaveHeightFactors[4] = {0, 1, 2, 4};
inline constexpr int32_t kWaveLengthFactors[4] = {1, 2, 4, 6};
// Twips. Patterns are sized by the width, within these bounds.
inline constexpr int32_t kMinPatternWidth = 20;
inline constexpr int32_t kMaxPatternWidth = 200;
// Steps shorter than this stay straight: jitter would only kink them.
inline constexpr int32_t kMinJitteredStep = 20;
// A gap is the line's width plus at most this much.
inline constexpr int32_t kMaxGapExtra = 5;
inline constexpr int32_t kGateRange = 128;
inline constexpr int32_t kGateUnit = 16;
inline constexpr int32_t kWidthFactorDenominator = 8;

uint32_t Field(uint32_t word, int shift) { return (word >> shift) & 7; }

class RaggedWalk {
 public:
  RaggedWalk(CRenderer& renderer, const Path& path, const LineStyle& line)
      : stroker_(renderer, line), lineWidth_(line.width) {
    walker_.Init(path);
    Random16::SeedFromPoint(rng_, walker_.Position());
    width_ = Clamp(kMinPatternWidth, line.width, kMaxPatternWidth);
    pattern_ = kPatterns[Clamp(0, line.params[0], 6)];
    const int32_t amplitude = kWaveHeightFactors[Clamp(0, line.params[1], 3)] * width_ / 2;
    wave_ = kWaveLengthFactors[Clamp(0, line.params[2], 3)] * width_;
    maxJitter_ = std::min(3 * wave_ / 4, amplitude);
  }

  void Run() {
    while (!walker_.atEnd) {
      if (run_ <= wave_) {
        StartRun();
        if (walker_.atEnd) break;  // the gap reached the end
      }
      Step();
    }
    if (open_) {
      segment_.end = walker_.Position();
      stroker_.AddCurve(segment_);
    }
    stroker_.Finish();
  }

 private:
  int32_t RunLength(uint32_t index) const {
    return index < 2 ? kLengths[index] * kShortLengthUnit : GapLength(index);
  }
  int32_t GapLength(uint32_t index) const { return kLengths[index] * width_ / 4; }

  // Reads words until one gives a run; the gaps of words without a run
  // add up before it.
  void StartRun() {
    run_ = 0;
    uint32_t startingWord = 0;
    int32_t startingGap = 0;
    while (run_ == 0) {
      const uint32_t word = pattern_.words[nextWord_];
      nextWord_ = (nextWord_ + 1) % pattern_.count;
      const uint32_t gate = Field(word, 8);
      if (gate != 0 && Random16::NextSquared(rng_, kGateRange) < int32_t(kGateUnit * gate)) {
        continue;
      }
      const int32_t run = RunLength(Field(word, 28));
      run_ += run + Random16::NextSquared(rng_, int32_t(Field(word, 24)) * run / 8);
      const int32_t gap = GapLength(Field(word, 20));
      const int32_t wordGap = gap + Random16::NextSquared(rng_, int32_t(Field(word, 16)) * gap / 8);
      if (run_ == 0) {
        pendingGap_ += wordGap;
      } else {
        startingWord = word;
        startingGap = wordGap;
      }
    }
    if (open_) stroker_.AddCurve(segment_);
    open_ = false;
    if (pendingGap_ != 0) walker_.Advance(lineWidth_ + std::min(pendingGap_, kMaxGapExtra));
    const uint32_t factor = Field(startingWord, 12);
    if (factor != 0) {
      stroker_.SetWidth(
          static_cast<int16_t>(lineWidth_ * int32_t(factor) / kWidthFactorDenominator));
    } else if (stroker_.Width() != lineWidth_) {
      stroker_.SetWidth(lineWidth_);
    }
    pendingGap_ = startingGap;
  }

  void Step() {
    const int32_t step = std::min(wave_, run_);
    const int32_t jitter = run_ < wave_ ? std::min(maxJitter_, 3 * run_ / 4) : maxJitter_;
    run_ -= step;
    const Point a = walker_.Position();
    walker_.Advance(step);
    const Point b = walker_.Position();
    Point m = Midpoint(a, b);
    if (step >= kMinJitteredStep) Random16::JitterPoint(rng_, m, jitter);
    if (!open_) {
      Curve::Set(a, m, b, segment_);
      open_ = true;
      return;
    }
    const Point joint = Midpoint(segment_.control, m);
    segment_.end = joint;
    stroker_.AddCurve(segment_);
    Curve::Set(joint, m, b, segment_);
  }

  PathWalker walker_;
  Random16 rng_;
  SegmentStroker stroker_;
  int16_t lineWidth_;
  int32_t width_;
  RaggedPattern pattern_;
  int32_t wave_;
  int32_t maxJitter_;
  int nextWord_ = 0;
  int32_t run_ = 0;         // what is left of the current run
  int32_t pendingGap_ = 0;  // skipped before the next run
  bool open_ = false;
  Curve segment_{};  // the curve the next step ends
};

}  // namespace

void StrokeRaggedLine(CRenderer& renderer, const Path& path, const LineStyle& line) {
  RaggedWalk(renderer, path, line).Run();
}

}  // namespace penmoor
