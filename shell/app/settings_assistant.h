// AssistantSettings: the user's drawing-assistance levels (how eagerly
// strokes are smoothed and recognised, how far snapping reaches, how
// exact a click must be), the snap switch, and the tolerances the tools
// derive from them.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/settings/profile.h"

namespace penmoor {

// Levels index the tolerance tables: grid has five steps ("Always Snap"
// last), the others four; tap's dialog offers levels 1..3 only.
inline constexpr int32_t kMaxStoredAssistantLevel = 4;
inline constexpr int32_t kDefaultAssistantLevel = 2;
inline constexpr int32_t kMaxGridLevel = 4;
inline constexpr int32_t kMaxLevel = 3;
inline constexpr int32_t kMinTapLevel = 1;
// Reach of rotation snapping, in 1/100 inch of screen.
inline constexpr int32_t kRotateSnapFactor = 10;

struct AssistantSettings {
  int8_t connect = kDefaultAssistantLevel;
  int8_t grid = kDefaultAssistantLevel;
  int8_t curve = kDefaultAssistantLevel;
  int8_t line = kDefaultAssistantLevel;
  int8_t shape = kDefaultAssistantLevel;
  int8_t tap = kDefaultAssistantLevel;
  int32_t snapEnabled = 1;

  // Derived by ComputeTolerances. Factors and reaches are in 1/100 inch
  // of screen; the three curve tolerances are the packed tolerances of
  // stroke fitting and recognition; tap sizes are click tolerances.
  int32_t connectFactor = 0;
  int32_t connectReach = 0;
  int32_t gridFactor = 0;
  int32_t rotateSnapFactor = kRotateSnapFactor;
  int32_t curveTolerance = 0;
  int32_t lineTolerance = 0;
  int32_t shapeTolerance = 0;
  int32_t tapSmall = 0;
  int32_t tapMedium = 0;
  int32_t tapLarge = 0;

  // Reads the levels and the snap switch, holds each level to its table,
  // and derives the tolerances.
  void Load(const Profile& profile);
  void Save(Profile& profile) const;
  void ComputeTolerances();
};

// One value of section "Assistant", default 2, held to 0..4.
int32_t LoadAssistantSetting(const Profile& profile, std::string_view name);
void SaveAssistantSetting(Profile& profile, std::string_view name, int32_t value);

// What the Assistant dialog shows and returns: tap is shown as a list
// index, one below its level.
struct AssistantChoices {
  int32_t connect = 0;
  int32_t curve = 0;
  int32_t grid = 0;
  int32_t line = 0;
  int32_t shape = 0;
  int32_t tapIndex = 0;
};

AssistantChoices ChoicesOf(const AssistantSettings& settings);
// Stores confirmed choices (held to the tables) and derives the tolerances.
void ApplyChoices(AssistantSettings& settings, const AssistantChoices& choices);
// The Snap command and button.
void ToggleSnap(AssistantSettings& settings);

}  // namespace penmoor
