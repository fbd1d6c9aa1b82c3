// The dialogs of the setup dialog library, by id.
#pragma once

namespace penmoor {

// The ids must stay distinct: FillDialogOutputs switches on them, and scripts name a dialog by its
// number.
inline constexpr int kQuitDialog = 200;
inline constexpr int kDestinationDialog = 300;
inline constexpr int kSetupTypeDialog = 1800;
inline constexpr int kCustomDialog = 2000;
inline constexpr int kLessonsDialog = 1200;
inline constexpr int kClipArtDialog = 1100;

inline constexpr int kCannotGoOnInfo = 400;
inline constexpr int kFinishedInfo = 700;
inline constexpr int kSettingsDriveFullInfo = 3200;
inline constexpr int kSpaceConfirmInfo = 3300;
inline constexpr int kDestinationFullInfo = 6300;
inline constexpr int kNotWritableInfo = 6400;

inline constexpr int kRegisteringNote = 3100;

// The list dialogs make this many boxes and read as many items from the symbol lists.
inline constexpr int kLessonCount = 7;
inline constexpr int kClipArtCount = 16;
// kComponentNames has this size, so a higher count needs a new name there.
inline constexpr int kComponentCount = 5;

}  // namespace penmoor
