// The texts of the text, line and About dialogs, in the string table
// under their ids, with the option panels' texts they share.
#pragma once

#include <cstdint>

namespace penmoor {

inline constexpr uint32_t kStrHairline = 61216;  // from the panels' texts
inline constexpr uint32_t kStrAboutNotice = 61260;
inline constexpr uint32_t kStrAboutNoticeMore = 61261;
inline constexpr uint32_t kStrFontSizeRange = 61424;
inline constexpr uint32_t kStrLetterSpacingRange = 61425;
inline constexpr uint32_t kStrSampleText = 61426;
inline constexpr uint32_t kStrLineThicknessRange = 61427;

void RegisterDialogStrings();

}  // namespace penmoor
