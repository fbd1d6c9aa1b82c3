// The editor's string table: ids of the texts the shell loads, and the
// call that registers all of them.
#pragma once

#include <cstdint>

namespace penmoor {

enum EditorString : uint32_t {
  kStrAppTitle = 2,
  kStrDrawingDocStrings = 3,
  kStrServerDocStrings = 4,
  kStrOleInitFailed = 100,
  kStrImportNotUnderstood = 109,
  kStrOpenAsMotifryTitle = 110,
  kStrNoLessons = 118,
  kStrBitmapTooLarge = 133,
  kStrDrawingBarTitle = 32804,
  kStrStandardBarTitle = 32805,
  kStrIndicatorCaps = 59137,
  kStrIndicatorNum = 59138,
  kStrImportTitle = 61252,
  kStrExportTitle = 61254,
  kStrNoMemory = 61411,
  kStrNoMemoryForPage = 61412,
  kStrPageLoadFailed = 61413,
  kStrOperationFailed = 61416,
  kStrMotifryFolderMissing = 61422,
  kStrLessonsFolderMissing = 61423,
  kStrHelpPageMissing = 61428,
  kStrLessonsFolder = 61434,
  kStrMotifryFolder = 61438,
  kStrNoMotifry = 61439,
};

// With the status-bar prompts of the editor's commands.
void RegisterEditorStrings();
// The editor's text for id, for resources built before the table is.
const char* EditorStringText(EditorString id);

}  // namespace penmoor
