/*
 * Carries the assistance levels between the profile, the dialog and the tolerances. Loading and
 * applying dialog choices both hold each level to its table first and derive the tolerances
 * afterwards, so code that sets a level directly must call ComputeTolerances itself. Saving stores
 * the levels and the snap switch but no tolerances, as these can be worked out again from the
 * levels.
 */
#include "shell/app/settings_assistant.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "shell/app/settings_keys.h"

namespace penmoor {
namespace {

constexpr std::string_view kConnect = "Connect";
constexpr std::string_view kGrid = "Grid";
constexpr std::string_view kCurve = "Curve";
constexpr std::string_view kLine = "Line";
constexpr std::string_view kShape = "Shape";
constexpr std::string_view kTap = "Tap";
constexpr std::string_view kEnabled = "Enabled";

// Tolerances by level. The packed curve tolerances carry the fitting
// error and the corner thresholds of stroke fitting in one word each.
constexpr std::array<int32_t, kMaxLevel + 1> kConnectFactors{1, 3, 6, 10};
constexpr std::array<int32_t, kMaxLevel + 1> kConnectReaches{0, 4, 10, 16};
// The last step jumps from 16 to 100, a full inch of screen.
constexpr std::array<int32_t, kMaxGridLevel + 1> kGridFactors{0, 4, 10, 16, 100};
constexpr std::array<int32_t, kMaxLevel + 1> kCurveTolerances{0x80FF00, 0x100FF00, 0x300FF00,
                                                              0x600FF00};
constexpr std::array<int32_t, kMaxLevel + 1> kLineTolerances{0, 0x400100A, 0xA002010, 0xF004020};
constexpr std::array<int32_t, kMaxLevel + 1> kShapeTolerances{0, 0x800200A, 0x14004010, 0x1E004020};
struct TapSizes {
  int32_t small, medium, large;
};
// Level 0 repeats the row of level 1, so that the level itself can serve as the index although
// loading and choosing hold tap to 1..3.
constexpr std::array<TapSizes, kMaxLevel + 1> kTapSizes{
    {{1, 2, 4}, {1, 2, 4}, {2, 4, 7}, {4, 8, 10}}};

// A level beyond its table means "as much as there is": the last entry.
template <typename T, std::size_t N>
const T& Entry(const std::array<T, N>& table, int32_t level) {
  // The clamp works on signed values before the cast, so -1 gives the first entry instead of
  // wrapping to a huge index; 7 in a table of four gives entry 3.
  return table[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int32_t>(N) - 1))];
}

// Narrowing to int8_t is lossless only while min and max fit that type; the callers here stay
// within 0..4.
int8_t HoldLevel(int32_t level, int32_t min, int32_t max) {
  return static_cast<int8_t>(std::clamp(level, min, max));
}

}  // namespace

// The range is that of the grid, the longest table. A stored 4 for "Curve" therefore passes here
// and is cut to 3 by Load.
int32_t LoadAssistantSetting(const Profile& profile, std::string_view name) {
  return std::clamp(profile.GetProfileInt(kAssistantSection, name, kDefaultAssistantLevel), 0,
                    kMaxStoredAssistantLevel);
}

// Writes the value as given; the range is applied on reading.
void SaveAssistantSetting(Profile& profile, std::string_view name, int32_t value) {
  profile.WriteProfileInt(kAssistantSection, name, value);
}

void AssistantSettings::Load(const Profile& profile) {
  connect = HoldLevel(LoadAssistantSetting(profile, kConnect), 0, kMaxLevel);
  grid = HoldLevel(LoadAssistantSetting(profile, kGrid), 0, kMaxGridLevel);
  curve = HoldLevel(LoadAssistantSetting(profile, kCurve), 0, kMaxLevel);
  line = HoldLevel(LoadAssistantSetting(profile, kLine), 0, kMaxLevel);
  shape = HoldLevel(LoadAssistantSetting(profile, kShape), 0, kMaxLevel);
  // A stored 0 becomes 1, since the dialog has no entry for level 0.
  tap = HoldLevel(LoadAssistantSetting(profile, kTap), kMinTapLevel, kMaxLevel);
  // The switch shares the reader of the levels: a missing entry gives the default 2 and so means
  // on, while a negative one is clamped to 0 and means off.
  snapEnabled = LoadAssistantSetting(profile, kEnabled) != 0 ? 1 : 0;
  ComputeTolerances();
}

void AssistantSettings::Save(Profile& profile) const {
  SaveAssistantSetting(profile, kConnect, connect);
  SaveAssistantSetting(profile, kGrid, grid);
  SaveAssistantSetting(profile, kCurve, curve);
  SaveAssistantSetting(profile, kLine, line);
  SaveAssistantSetting(profile, kShape, shape);
  SaveAssistantSetting(profile, kTap, tap);
  SaveAssistantSetting(profile, kEnabled, snapEnabled != 0 ? 1 : 0);
}

// Depends on the levels alone and may be repeated freely. The snap switch is not consulted, so the
// factors keep their values while snapping is off.
void AssistantSettings::ComputeTolerances() {
  connectFactor = Entry(kConnectFactors, connect);
  connectReach = Entry(kConnectReaches, connect);
  gridFactor = Entry(kGridFactors, grid);
  rotateSnapFactor = kRotateSnapFactor;
  curveTolerance = Entry(kCurveTolerances, curve);
  lineTolerance = Entry(kLineTolerances, line);
  shapeTolerance = Entry(kShapeTolerances, shape);
  tapSmall = Entry(kTapSizes, tap).small;
  tapMedium = Entry(kTapSizes, tap).medium;
  tapLarge = Entry(kTapSizes, tap).large;
}

AssistantChoices ChoicesOf(const AssistantSettings& s) {
  // Positional, in the field order of AssistantChoices, where curve comes before grid. Tap levels
  // 1..3 become list indexes 0..2.
  return {s.connect, s.curve, s.grid, s.line, s.shape, s.tap - kMinTapLevel};
}

void ApplyChoices(AssistantSettings& s, const AssistantChoices& choices) {
  s.connect = HoldLevel(choices.connect, 0, kMaxLevel);
  s.curve = HoldLevel(choices.curve, 0, kMaxLevel);
  s.grid = HoldLevel(choices.grid, 0, kMaxGridLevel);
  s.line = HoldLevel(choices.line, 0, kMaxLevel);
  s.shape = HoldLevel(choices.shape, 0, kMaxLevel);
  // Undoes the shift of ChoicesOf before clamping: index 2 gives level 3, and index -1 gives 0,
  // held to 1.
  s.tap = HoldLevel(choices.tapIndex + kMinTapLevel, kMinTapLevel, kMaxLevel);
  s.ComputeTolerances();
}

void ToggleSnap(AssistantSettings& s) {
  s.snapEnabled = s.snapEnabled != 0 ? 0 : 1;
  s.ComputeTolerances();
}

}  // namespace penmoor
