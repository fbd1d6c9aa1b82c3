// The string-table entries of the framework's own questions and dialog
// titles. A program may register other texts for these ids.
#pragma once

#include <cstdint>

namespace penmoor {

enum FrameworkString : uint32_t {
  kStrAskToSave = 61440,   // "%1" is the document's title
  kStrOpenTitle = 61441,
  kStrSaveAsTitle = 61442,
  kStrAllFilter = 61443,
  kStrRecentFile = 61444,  // the File menu's place for recent files, while none
};

// Registers the framework's texts and the status-bar prompts of its
// commands; the program's own, registered after, take precedence.
void RegisterFrameworkStrings();

}  // namespace penmoor
