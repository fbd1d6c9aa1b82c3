// Reading and writing one profile value of the settings table: integers
// come back inside their range, whatever the file holds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/settings/profile.h"
#include "shell/app/settings_keys.h"

namespace penmoor {

int32_t ReadSetting(const Profile& profile, const IntSetting& setting);
std::string ReadSetting(const Profile& profile, const StringSetting& setting);
void WriteSetting(Profile& profile, const IntSetting& setting, int32_t value);
void WriteSetting(Profile& profile, const StringSetting& setting, const std::string& value);

// Holds a value to its range, as a read does.
int32_t HoldToRange(const IntSetting& setting, int32_t value);

}  // namespace penmoor
