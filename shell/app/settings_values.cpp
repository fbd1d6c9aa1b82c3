/*
 * Moves single settings between the profile and the program, with the table entry supplying
 * section, entry and default. Integer reads pass through HoldToRange, while writes store the value
 * as given, so an out-of-range number is corrected on the next read.
 */
#include "shell/app/settings_values.h"

#include <algorithm>

namespace penmoor {

int32_t HoldToRange(const IntSetting& setting, int32_t value) {
  // A switch ignores min and max: -1 or 7 becomes 1.
  if (setting.isSwitch) return value != 0 ? 1 : 0;
  return std::clamp(value, setting.min, setting.max);
}

int32_t ReadSetting(const Profile& profile, const IntSetting& setting) {
  return HoldToRange(setting,
                     profile.GetProfileInt(setting.section, setting.entry, setting.defaultValue));
}

std::string ReadSetting(const Profile& profile, const StringSetting& setting) {
  return profile.GetProfileString(setting.section, setting.entry, setting.defaultValue);
}

void WriteSetting(Profile& profile, const IntSetting& setting, int32_t value) {
  profile.WriteProfileInt(setting.section, setting.entry, value);
}

void WriteSetting(Profile& profile, const StringSetting& setting, const std::string& value) {
  profile.WriteProfileString(setting.section, setting.entry, value);
}

}  // namespace penmoor
